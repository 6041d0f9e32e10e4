// The object commands of the configuration editor on the document tables.
#include "config/ConfigTableCommands.h"

#include "config/ArchiveError.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>
#include <new>

namespace zev {

bool CanAddNewItem(const CAbstractConfigDoc& document, ConfigTableType type)
{
    // Setups can never be added through this command, and a read-only document accepts no new
    // objects.
    if (type == ConfigTableType::Setups || document.IsReadOnly())
        return false;
    const int limit = document.TableLimit();
    return limit == CAbstractConfigDoc::kNoTableLimit || document.ItemCount(type) < limit;
}

int AddNewItem(CAbstractConfigDoc& document, ConfigTableType type)
{
    // There is no limit check here, so callers ask CanAddNewItem first. The new object's row is
    // the table's last row.
    document.AddItem(CreateConfigItem(type));
    document.SetModified(true);
    return document.ItemCount(type) - 1;
}

QList<int> MoveBlock(CAbstractConfigDoc& document, ConfigTableType type, QList<int> rows, bool up)
{
    // Sorting and removing duplicates makes first and last the bounds of the selection. Bad or
    // edge-touching selections are returned sorted but unmoved.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    const int count = document.ItemCount(type);
    if (rows.isEmpty() || rows.first() < 0 || rows.last() >= count)
        return rows;
    if ((up && rows.first() == 0) || (!up && rows.last() == count - 1))
        return rows;
    // Clones are taken before the rows are removed in descending order, so earlier indices stay
    // valid. The rows then return as one contiguous block. For example, moving {1,3} up puts the
    // clones at rows 0 and 1, and the old row 0 becomes row 2.
    std::vector<std::unique_ptr<ConfigItem>> clones;
    for (int row : rows)
        clones.push_back(document.Item(type, row)->Clone());
    const int first = rows.first();
    for (auto it = rows.rbegin(); it != rows.rend(); ++it)
        document.RemoveItem(type, *it);
    // The target is clamped to the shortened table. Moving {2,3} down in five rows leaves three,
    // so the block goes in at 3 and 4.
    const int target = std::clamp(up ? first - 1 : first + 1, 0, document.ItemCount(type));
    QList<int> moved;
    for (int i = 0; i < int(clones.size()); ++i)
        moved << target + i;
    document.InsertItems(type, target, std::move(clones));
    document.SetModified(true);
    return moved;
}

void DeleteRows(CAbstractConfigDoc& document, ConfigTableType type, QList<int> rows)
{
    // Descending order means removing a row never shifts a row still waiting to be removed.
    // Out-of-range rows are skipped.
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    for (int row : rows) {
        if (row >= 0 && row < document.ItemCount(type))
            document.RemoveItem(type, row);
    }
    if (!rows.isEmpty())
        document.SetModified(true);
}

AppendResult AppendClones(CAbstractConfigDoc& document, ConfigTableType type,
                          const std::vector<const ConfigItem*>& items)
{
    AppendResult result;
    for (const ConfigItem* item : items) {
        // Null objects and objects of another table are skipped without counting as added.
        if (item == nullptr || item->TableType() != type)
            continue;
        const int limit = document.TableLimit();
        // The limit is checked before each clone. The first object that does not fit stops the
        // loop and sets limitReached, so the objects after it are not added.
        if (limit != CAbstractConfigDoc::kNoTableLimit && document.ItemCount(type) >= limit) {
            result.limitReached = true;
            break;
        }
        document.AddItem(item->Clone());
        ++result.added;
    }
    if (result.added > 0)
        document.SetModified(true);
    return result;
}

int RemoveMovedRows(CAbstractConfigDoc& source, ConfigTableType type, QList<int> rows, int taken)
{
    // A read-only source keeps its rows, so a move from it becomes a copy.
    if (source.IsReadOnly() || taken <= 0)
        return 0;
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    rows.erase(std::remove_if(rows.begin(), rows.end(),
                              [&](int row) { return row < 0 || row >= source.ItemCount(type); }),
               rows.end());
    // Only the first `taken` valid rows in ascending order are removed. This matches AppendClones,
    // which adds objects in order and stops at the limit, when fed from SelectedItems' ascending
    // list.
    const QList<int> moved = rows.mid(0, std::min<qsizetype>(taken, rows.size()));
    DeleteRows(source, type, moved);
    return int(moved.size());
}

bool CutRows(CAbstractConfigDoc& document, ConfigTableType type, const QList<int>& rows, const CopyObjects& copy)
{
    if (document.IsReadOnly() || rows.isEmpty() || !copy)
        return false;
    const std::vector<const ConfigItem*> items = SelectedItems(document, type, rows);
    if (items.empty())
        return false;
    bool copied = false;
    // Only ArchiveError and bad_alloc count as a failed copy. In either case the rows stay,
    // because nothing is deleted until the copy succeeds. Other exceptions pass to the caller.
    try {
        copied = copy(items);
    } catch (const ArchiveError&) {
        copied = false;
    } catch (const std::bad_alloc&) {
        copied = false;
    }
    if (!copied)
        return false;
    DeleteRows(document, type, rows);
    return true;
}

QString LimitReachedMessage(int limit)
{
    return QCoreApplication::translate("zev", "Unable to insert all items.\nThe maximum limit was reached (%1).")
        .arg(limit);
}

std::vector<const ConfigItem*> SelectedItems(const CAbstractConfigDoc& document, ConfigTableType type,
                                             const QList<int>& rows)
{
    QList<int> sorted = rows;
    // Objects come back in ascending row order whatever the selection order, and rows without an
    // object are left out.
    std::sort(sorted.begin(), sorted.end());
    std::vector<const ConfigItem*> items;
    for (int row : sorted) {
        if (const ConfigItem* item = document.Item(type, row))
            items.push_back(item);
    }
    return items;
}

int ImportStandards(CAbstractConfigDoc& library, const QString& path)
{
    // A "zvl" suffix in any letter case loads a library; any other suffix loads a configuration.
    // Nothing here catches what Load throws.
    const bool isLibrary = QFileInfo(path).suffix().compare(QStringLiteral("zvl"), Qt::CaseInsensitive) == 0;
    std::unique_ptr<CAbstractConfigDoc> source;
    if (isLibrary)
        source = std::make_unique<CLibraryDoc>();
    else
        source = std::make_unique<CConfigDoc>();
    source->Load(path);
    std::vector<const ConfigItem*> standards;
    for (const auto& item : source->GetTable(ConfigTableType::Standards))
        standards.push_back(item.get());
    // Only the source's standards are taken. The table limit can stop the import part-way, and the
    // count returned is the number actually added.
    const int added = AppendClones(library, ConfigTableType::Standards, standards).added;
    // The library is marked modified and shows the standards tab even when nothing was added.
    library.SetModified(true);
    library.SetActiveTab(int(ConfigTableType::Standards));
    return added;
}

QString ImportStandardsMessage(int count)
{
    // Exactly one standard gets a singular sentence; every other count, zero included, gets the
    // plural one.
    if (count == 1)
        return QCoreApplication::translate("zev", "There was 1 standard imported and added to the current library.");
    return QCoreApplication::translate("zev", "There were %1 standards imported and added to the current library.")
        .arg(count);
}

} // namespace zev
