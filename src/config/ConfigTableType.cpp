/*
 * Maps each table type to its tab title and command-line key through one table indexed by the
 * enum's integer value, and maps a key back to its type by searching that table in enum order.
 */
#include "config/ConfigTableType.h"

namespace zev {
namespace {

struct TableNames {
    const char* tabTitle;
    const char* key;
};

// Rows must stay in enum order because both lookups index this array by the type's integer value;
// the type passed in must be one of the six enumerators.
constexpr std::array<TableNames, kConfigTableCount> kNames = {{
    {"1. Antennas", "antennas"},
    {"2. Cables", "cables"},
    {"3. Standards", "standards"},
    {"4. Service Tables", "serviceTables"},
    {"5. Cell Name Tables", "cellNameTables"},
    {"6. Setups", "setups"},
}};

} // namespace

QString TableTabTitle(ConfigTableType type)
{
    return QString::fromLatin1(kNames[std::size_t(type)].tabTitle);
}

QString TableKey(ConfigTableType type)
{
    return QString::fromLatin1(kNames[std::size_t(type)].key);
}

bool TableFromKey(const QString& key, ConfigTableType& type)
{
    // The key comparison is case-sensitive. When no key matches, `type` is left untouched and
    // false is returned.
    for (ConfigTableType t : kAllConfigTables) {
        if (key == QLatin1String(kNames[std::size_t(t)].key)) {
            type = t;
            return true;
        }
    }
    return false;
}

} // namespace zev
