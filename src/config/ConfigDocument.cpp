/*
 * Implements the document that holds the six object tables. Objects enter a table through the name
 * rules: AddItem checks them against all objects in the table, and ReplaceItem first removes the
 * object being replaced. Loading clears the document, reads the file with the subclass's table
 * limit and checksum rule, and adds each object under the name rules in file order. Saving writes
 * through QSaveFile and then marks the document as current version, writable and unmodified.
 * Service mode and the partner pointers link a configuration document with a library document.
 */
#include "config/ConfigDocument.h"

#include "config/ArchiveError.h"
#include "config/ConfigFileFormat.h"
#include "config/NameRules.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

namespace zev {

DocumentFileError::DocumentFileError(QString message, QString path)
    : std::runtime_error(message.toStdString()), m_message(std::move(message)), m_path(std::move(path))
{
}

void CAbstractConfigDoc::Pair(CConfigDoc& config, CLibraryDoc& library)
{
    // Both documents get the same two pointers, so each one points to its partner and also to
    // itself.
    for (CAbstractConfigDoc* doc :
         {static_cast<CAbstractConfigDoc*>(&config), static_cast<CAbstractConfigDoc*>(&library)}) {
        doc->m_configPartner = &config;
        doc->m_libraryPartner = &library;
    }
}

void CAbstractConfigDoc::EnterServiceMode()
{
    m_serviceMode = true;
    // Sets the flag on this document and both partners, which includes this document again once
    // paired.
    if (m_configPartner != nullptr)
        static_cast<CAbstractConfigDoc*>(m_configPartner)->m_serviceMode = true;
    if (m_libraryPartner != nullptr)
        static_cast<CAbstractConfigDoc*>(m_libraryPartner)->m_serviceMode = true;
}

ConfigItem* CAbstractConfigDoc::Item(ConfigTableType type, int index) const
{
    const Table& table = GetTable(type);
    // An index out of range returns nullptr instead of failing.
    return index >= 0 && index < int(table.size()) ? table[std::size_t(index)].get() : nullptr;
}

void CAbstractConfigDoc::ApplyNameRules(ConfigItem& item) const
{
    std::vector<const ConfigItem*> others;
    // Every object now in the item's table becomes an "other". The third argument turns off the
    // "USR " prefix rule in service mode.
    for (const auto& other : GetTable(item.TableType()))
        others.push_back(other.get());
    PrepareForTable(item, others, !m_serviceMode);
}

void CAbstractConfigDoc::ApplyUniqueNameRule(ConfigItem& item) const
{
    std::vector<const ConfigItem*> others;
    for (const auto& other : GetTable(item.TableType()))
        others.push_back(other.get());
    // Always passes false, so the prefix rule never applies here, even outside service mode.
    PrepareForTable(item, others, false);
}

ConfigItem& CAbstractConfigDoc::AddItem(std::unique_ptr<ConfigItem> item)
{
    // The rules run before the push, so the new object is not compared with itself.
    ApplyNameRules(*item);
    Table& table = m_tables[std::size_t(item->TableType())];
    table.push_back(std::move(item));
    m_modified = true;
    return *table.back();
}

void CAbstractConfigDoc::InsertItems(ConfigTableType type, int position, std::vector<std::unique_ptr<ConfigItem>> items)
{
    Table& table = m_tables[std::size_t(type)];
    // No name rules are applied here. The position is clamped: -3 becomes 0, and a value past the
    // end appends.
    position = std::clamp(position, 0, int(table.size()));
    table.insert(table.begin() + position, std::make_move_iterator(items.begin()),
                 std::make_move_iterator(items.end()));
    m_modified = true;
}

ConfigItem& CAbstractConfigDoc::ReplaceItem(int index, std::unique_ptr<ConfigItem> item)
{
    Table& table = m_tables[std::size_t(item->TableType())];
    Q_ASSERT(index >= 0 && index < int(table.size()));
    // The replaced object leaves the table first, so its own name is free.
    table[std::size_t(index)].reset();
    std::vector<const ConfigItem*> others;
    for (const auto& other : table) {
        // Skips the slot cleared above, so the new object may take the old object's name.
        if (other)
            others.push_back(other.get());
    }
    PrepareForTable(*item, others, !m_serviceMode);
    table[std::size_t(index)] = std::move(item);
    m_modified = true;
    return *table[std::size_t(index)];
}

void CAbstractConfigDoc::RemoveItem(ConfigTableType type, int index)
{
    Table& table = m_tables[std::size_t(type)];
    // An index out of range is ignored and does not mark the document modified.
    if (index >= 0 && index < int(table.size())) {
        table.erase(table.begin() + index);
        m_modified = true;
    }
}

void CAbstractConfigDoc::ClearTable(ConfigTableType type)
{
    m_tables[std::size_t(type)].clear();
    m_modified = true;
}

bool CAbstractConfigDoc::IsUniqueName(ConfigTableType type, int index, const QString& name) const
{
    const Table& table = GetTable(type);
    for (int i = 0; i < int(table.size()); ++i) {
        // Skipping `index` lets an object keep its own name. An index of -1 checks the name
        // against every object.
        if (i != index && table[std::size_t(i)]->UniqueName().Text() == name)
            return false;
    }
    return true;
}

QString CAbstractConfigDoc::DisplayName() const
{
    // Example: an unsaved, modified configuration shows as "Untitled.zvc*".
    QString name = m_path.isEmpty() ? QCoreApplication::translate("zev", "Untitled") + Extension()
                                    : QFileInfo(m_path).fileName();
    if (m_modified)
        name += QLatin1Char('*');
    if (m_readOnly)
        name += QCoreApplication::translate("zev", ", read only");
    return name;
}

void CAbstractConfigDoc::Clear()
{
    for (Table& table : m_tables)
        table.clear();
    m_version = kCurrentVersion;
    m_readOnly = false;
    m_modified = false;
    m_path.clear();
}

void CAbstractConfigDoc::New()
{
    Clear();
}

void CAbstractConfigDoc::LoadFromBytes(const QByteArray& data)
{
    // Clearing first means that if ReadConfigFile throws, the document stays empty. The callback
    // lets the subclass decide, per file version, whether the checksum is checked.
    Clear();
    LoadedConfigFile file = ReadConfigFile(data, TableLimit(),
                                           [this](std::uint32_t version) { return VerifiesChecksum(version); });
    // Loaded objects enter their tables one by one under the name rules.
    for (ConfigTableType type : kAllConfigTables) {
        for (auto& item : file.tables[std::size_t(type)]) {
            // Each object is checked only against the objects added before it, so a duplicate name
            // in the file is settled in load order.
            ApplyNameRules(*item);
            m_tables[std::size_t(type)].push_back(std::move(item));
        }
    }
    m_version = file.version;
    m_modified = false;
}

QByteArray CAbstractConfigDoc::SaveToBytes() const
{
    return WriteConfigFile(m_tables);
}

void CAbstractConfigDoc::Load(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // Each access failure clears the document before throwing, which keeps the rule that a
        // failed load leaves it empty.
        Clear();
        throw DocumentFileError(QCoreApplication::translate("zev", "Failed to open document."), path);
    }
    const QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        Clear();
        throw DocumentFileError(QCoreApplication::translate("zev", "Failed to open document."), path);
    }
    file.close();
    LoadFromBytes(data);
    // The path and read-only state are set only after a successful load, so a content error leaves
    // no path.
    m_path = QFileInfo(path).absoluteFilePath();
    // Read-only when the file is marked so (no owner write permission), we
    // may not write it, or its status cannot be read.
    const QFileInfo info(path);
    // Read-only if the file is missing, not writable for this process, or lacks the owner's write
    // permission.
    m_readOnly = !info.exists() || !info.isWritable() || !info.permissions().testFlag(QFileDevice::WriteOwner);
}

void CAbstractConfigDoc::Save(const QString& path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw DocumentFileError(QCoreApplication::translate("zev", "Failed to save document."), path);
    // Nothing replaces the target until commit succeeds. Either exception leaves path, version and
    // flags as they were.
    file.write(SaveToBytes());
    if (!file.commit())
        throw DocumentFileError(QCoreApplication::translate("zev", "Failed to save document."), path);
    m_path = QFileInfo(path).absoluteFilePath();
    // The file was written in the current layout, so the document now reports the current version.
    m_version = kCurrentVersion;
    m_readOnly = false;
    m_modified = false;
}

SetupCheckContext CAbstractConfigDoc::MakeSetupCheckContext() const
{
    // The order of these five tables fixes the group index g in offeredObjects.
    static constexpr ConfigTableType kComponentTables[kSetupComponentCount] = {
        ConfigTableType::Antennas, ConfigTableType::Cables, ConfigTableType::Standards,
        ConfigTableType::ServiceTables, ConfigTableType::CellNameTables};
    SetupCheckContext context;
    for (int g = 0; g < kSetupComponentCount; ++g) {
        std::vector<const ListConfigItem*> placed;
        for (const auto& item : GetTable(kComponentTables[g])) {
            // The static_cast relies on these five tables holding only ListConfigItem objects.
            const auto* listItem = static_cast<const ListConfigItem*>(item.get());
            // Objects with a device position outside 1..20 are not offered.
            if (listItem->DevicePosition() >= 1 && listItem->DevicePosition() <= 20)
                placed.push_back(listItem);
        }
        // A stable sort keeps objects with equal positions in table order.
        std::stable_sort(placed.begin(), placed.end(), [](const ListConfigItem* a, const ListConfigItem* b) {
            return a->DevicePosition() < b->DevicePosition();
        });
        for (const ListConfigItem* item : placed)
            context.offeredObjects[std::size_t(g)].append(item->LongName().Text());
    }
    context.hasServiceTables = ItemCount(ConfigTableType::ServiceTables) > 0;
    return context;
}

} // namespace zev
