/*
 * Presents the datasets of the selected devices as a flat table for Qt views, one Row per dataset
 * holding the device serial, the dataset node and the chosen sub-dataset index from 0. Rebuild
 * fills the rows from the tree in selection order and carries each row's chosen sub-dataset
 * across, keyed by the node pointer. setData changes that choice through the Sub cell and emits
 * subChanged. data, CellText and SortValue read the node's header on every call, so the nodes must
 * stay alive while the rows point at them. sort reorders the rows in place and moves persistent
 * indexes by node, so view selections follow their datasets.
 */
#include "database/DatasetGridModel.h"

#include "data/DatabaseTree.h"
#include "data/DatasetHeader.h"
#include "database/DeviceSelection.h"

#include <QCoreApplication>
#include <QDateTime>

#include <algorithm>
#include <unordered_map>

namespace zev {
namespace {

// Maps a column number to its translated header title; numbers outside the Column enum,
// ColumnCount included, give an empty string.
QString ColumnTitle(int column)
{
    switch (column) {
    case DatasetGridModel::Index:
        return QCoreApplication::translate("zev", "Index");
    case DatasetGridModel::Sub:
        return QCoreApplication::translate("zev", "Sub");
    case DatasetGridModel::Num:
        return QCoreApplication::translate("zev", "Num");
    case DatasetGridModel::Device:
        return QCoreApplication::translate("zev", "Device");
    case DatasetGridModel::Type:
        return QCoreApplication::translate("zev", "Type");
    case DatasetGridModel::Store:
        return QCoreApplication::translate("zev", "Store");
    case DatasetGridModel::DateTime:
        return QCoreApplication::translate("zev", "Date/Time");
    case DatasetGridModel::Comment:
        return QCoreApplication::translate("zev", "Comment");
    default:
        return QString();
    }
}

} // namespace

DatasetGridModel::DatasetGridModel(QObject* parent) : QAbstractTableModel(parent) {}

void DatasetGridModel::Rebuild(DatabaseTree& tree, const DeviceSelection& selection)
{
    // A rebuild keeps the sub-dataset chosen in every row still listed, so
    // the grid goes on naming the sub-dataset the display shows.
    std::unordered_map<const DatasetNode*, int> chosen;
    // Only non-zero choices are remembered, since 0 is what a row gets anyway when nothing is
    // kept.
    for (const Row& row : m_rows) {
        if (row.sub > 0)
            chosen[row.dataset] = row.sub;
    }
    beginResetModel();
    m_rows.clear();
    // Serials the tree no longer has are skipped, so the selection can name more devices than the
    // grid has rows for.
    for (const QString& serial : selection.Serials()) {
        DeviceNode* device = tree.FindDevice(serial);
        if (device == nullptr)
            continue;
        for (const auto& dataset : device->datasets) {
            const auto kept = chosen.find(dataset.get());
            // A kept choice is used only while it is still below the header's SubCount; e.g. a
            // remembered 3 with SubCount 3 falls back to 0.
            const int sub = kept != chosen.end() && kept->second < dataset->header->SubCount() ? kept->second : 0;
            m_rows.push_back({serial, dataset.get(), sub});
        }
    }
    endResetModel();
}

void DatasetGridModel::Clear()
{
    beginResetModel();
    m_rows.clear();
    endResetModel();
}

DatasetNode* DatasetGridModel::DatasetAt(int row) const
{
    // Out-of-range rows, negative ones included, give nullptr instead of touching m_rows; SubAt
    // does the same with 0 and RowOf with -1.
    return row >= 0 && row < int(m_rows.size()) ? m_rows[std::size_t(row)].dataset : nullptr;
}

int DatasetGridModel::SubAt(int row) const
{
    return row >= 0 && row < int(m_rows.size()) ? m_rows[std::size_t(row)].sub : 0;
}

int DatasetGridModel::RowOf(const DatasetNode* node) const
{
    // A linear scan by node pointer; sort calls it once per persistent index, after m_rows has
    // been reordered.
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        if (m_rows[i].dataset == node)
            return int(i);
    }
    return -1;
}

int DatasetGridModel::rowCount(const QModelIndex& parent) const
{
    // Only the invisible root has children in a table model, so any valid parent has no rows or
    // columns.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int DatasetGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant DatasetGridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= int(m_rows.size()))
        return QVariant();
    const Row& row = m_rows[std::size_t(index.row())];
    const CDatasetHeader& header = *row.dataset->header;
    // SortRole is answered for every column: SortValue gives typed keys for Sub, Num and Date/Time
    // and an invalid QVariant for the rest.
    if (role == SortRole)
        return SortValue(row, index.column());
    // The editor works in the 1-based numbers the user sees: a stored sub of 0 is edited as 1, and
    // setData subtracts the 1 again.
    if (role == Qt::EditRole && index.column() == Sub)
        return row.sub + 1;
    // The tooltip gives the allowed range, e.g. "1 - 4" for a header with SubCount 4.
    if (role == Qt::ToolTipRole && index.column() == Sub)
        return QStringLiteral("1 - %1").arg(header.SubCount());
    if (role != Qt::DisplayRole)
        return QVariant();
    // Index is the row's current position plus one, so it renumbers after a sort instead of
    // travelling with the dataset.
    if (index.column() == Index)
        return index.row() + 1;
    if (index.column() == Sub)
        return row.sub + 1;
    // Num shows the header's DisplayedSubCount, while the Sub cell is bounded by SubCount in
    // setData and flags.
    if (index.column() == Num)
        return header.DisplayedSubCount();
    return CellText(row, index.column());
}

QString DatasetGridModel::CellText(const Row& row, int column) const
{
    // Gives the text of the string columns; Index, Sub and Num are answered in data before this is
    // reached and fall to the empty default here.
    const CDatasetHeader& header = *row.dataset->header;
    switch (column) {
    case Device:
        return row.serial;
    case Type:
        return header.TypeKeyword();
    case Store:
        return header.StoreModeKeyword();
    case DateTime:
        // The text is formatted for display only, while SortValue hands out the header's date and
        // time itself, so sorting goes by time and not by text.
        return FormatDatasetDateTime(header.DateTime());
    case Comment:
        return header.Comment();
    default:
        return QString();
    }
}

QVariant DatasetGridModel::SortValue(const Row& row, int column) const
{
    // An invalid result tells sort to fall back to CellText with a locale-aware compare.
    const CDatasetHeader& header = *row.dataset->header;
    switch (column) {
    case Sub:
        return row.sub + 1;
    case Num:
        return header.DisplayedSubCount();
    case DateTime:
        return header.DateTime();
    default:
        return QVariant();
    }
}

bool DatasetGridModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // Only the Sub column in EditRole is writable; anything else is refused with false.
    if (!index.isValid() || index.column() != Sub || role != Qt::EditRole || index.row() >= int(m_rows.size()))
        return false;
    Row& row = m_rows[std::size_t(index.row())];
    bool ok = false;
    const int shown = value.toInt(&ok);
    // Non-numbers and numbers outside 1..SubCount are refused, e.g. 5 when SubCount is 4.
    if (!ok || shown < 1 || shown > row.dataset->header->SubCount())
        return false;
    // Choosing the current sub-dataset again counts as success, but neither dataChanged nor
    // subChanged goes out.
    if (shown - 1 == row.sub)
        return true;
    row.sub = shown - 1;
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    // Both signals go out only after row.sub holds the new 0-based index, so listeners calling
    // SubAt(row) read the new choice.
    emit subChanged(index.row());
    return true;
}

Qt::ItemFlags DatasetGridModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Sub is editable only when the dataset has more than one sub-dataset; with one there is
    // nothing to choose.
    if (index.column() == Sub && m_rows[std::size_t(index.row())].dataset->header->SubCount() > 1)
        flags |= Qt::ItemIsEditable;
    return flags;
}

QVariant DatasetGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers and roles other than display are left to the base class.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    return ColumnTitle(section);
}

void DatasetGridModel::sort(int column, Qt::SortOrder order)
{
    // Index has no sort, because its values are the row positions themselves.
    if (column < 0 || column >= ColumnCount || column == Index)
        return;
    // Views turn their selections into persistent indexes on layoutAboutToBeChanged, so the list
    // is read only after it is emitted.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList before = persistentIndexList();
    // Each persistent index is remembered by its dataset node, because row numbers change with the
    // sort but node pointers do not.
    std::vector<DatasetNode*> nodesBefore;
    for (const QModelIndex& index : before)
        nodesBefore.push_back(DatasetAt(index.row()));
    // The keys are worked out once per row, not once per comparison.
    struct Keyed {
        QVariant value;
        QString text;
        Row row;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(m_rows.size());
    for (const Row& row : m_rows) {
        QVariant value = SortValue(row, column);
        // Text is worked out only for rows whose column has no typed key, since the comparator
        // uses one or the other.
        keyed.push_back({value, value.isValid() ? QString() : CellText(row, column), row});
    }
    const auto less = [](const Keyed& a, const Keyed& b) {
        // The validity of a.value decides how to compare; SortValue's validity depends on the
        // column alone, so a and b always agree.
        if (a.value.isValid())
            return QVariant::compare(a.value, b.value) == QPartialOrdering::Less;
        return QString::localeAwareCompare(a.text, b.text) < 0;
    };
    // stable_sort keeps ties in their current order, so sorting by one column after another keeps
    // the earlier order among equal keys; descending swaps the arguments instead of reversing the
    // result, so ties keep their order there too.
    if (order == Qt::AscendingOrder)
        std::stable_sort(keyed.begin(), keyed.end(), less);
    else
        std::stable_sort(keyed.begin(), keyed.end(), [&less](const Keyed& a, const Keyed& b) { return less(b, a); });
    // The set of rows is unchanged, only their order, so the vector keeps its size.
    for (std::size_t i = 0; i < keyed.size(); ++i)
        m_rows[i] = keyed[i].row;
    QModelIndexList after;
    for (qsizetype i = 0; i < before.size(); ++i)
        after << index(RowOf(nodesBefore[std::size_t(i)]), before[i].column());
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

} // namespace zev
