/*
 * Shared code of the configuration objects. It builds const views of the field lists over the
 * non-const virtual overloads and sets the copy rule for list objects. It also runs the
 * minimum-size check that feeds the status list, and holds the one long-name descriptor plus the
 * factory that maps a table type to a default object.
 */
#include "config/ConfigItem.h"

#include "config/AntennaItem.h"
#include "config/CableItem.h"
#include "config/CellNameTableItem.h"
#include "config/ServiceTableItem.h"
#include "config/SetupItem.h"
#include "config/StandardItem.h"

namespace zev {

QList<const FieldValue*> ConfigItem::HeadFields() const
{
    QList<const FieldValue*> fields;
    // Casting away const reuses the virtual non-const overload. The fields are only read and
    // handed back as const pointers.
    for (FieldValue* field : const_cast<ConfigItem*>(this)->HeadFields())
        fields.append(field);
    return fields;
}

ListConfigItem::ListConfigItem(const ListConfigItem& other)
    : ConfigItem(other), m_longName(other.m_longName), m_devicePosition(0)
{
}

QList<const FieldValue*> ListConfigItem::EntryFields(int row, int list) const
{
    QList<const FieldValue*> fields;
    for (FieldValue* field : const_cast<ListConfigItem*>(this)->EntryFields(row, list))
        fields.append(field);
    return fields;
}

bool ListConfigItem::CheckMinSize(std::vector<MinSizeRow>& rows) const
{
    bool transferable = true;
    for (int list = 0; list < ListCount(); ++list) {
        // Each list shorter than MinEntries adds its own row. An object with two lists, where only
        // the second is too short, adds one row labelled StatusLabel(1) and returns false.
        if (EntryCount(list) < MinEntries()) {
            rows.push_back({StatusLabel(list), m_longName.Text(), EntryCount(list), MinEntries(), QString()});
            transferable = false;
        }
    }
    return transferable;
}

const FieldDescriptor& LongNameDescriptor()
{
    // A function-local static is built once, on the first call, and every list object then refers
    // to this same descriptor.
    static const FieldDescriptor d = FieldDescriptor::MakeText(QStringLiteral("Long Name"), 35);
    return d;
}

std::unique_ptr<ConfigItem> CreateConfigItem(ConfigTableType type)
{
    switch (type) {
    case ConfigTableType::Antennas: return std::make_unique<AntennaItem>();
    case ConfigTableType::Cables: return std::make_unique<CableItem>();
    case ConfigTableType::Standards: return std::make_unique<StandardItem>();
    case ConfigTableType::ServiceTables: return std::make_unique<ServiceTableItem>();
    case ConfigTableType::CellNameTables: return std::make_unique<CellNameTableItem>();
    case ConfigTableType::Setups: return std::make_unique<SetupItem>();
    }
    // Reached only with a value outside the enumerators listed above.
    return nullptr;
}

} // namespace zev
