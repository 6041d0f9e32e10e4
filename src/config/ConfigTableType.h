#pragma once

#include <QString>

#include <array>

namespace zev {

// The six kinds of configuration object, in the order used by files, editor
// tabs and transfers.
enum class ConfigTableType : int {
    Antennas = 0,
    Cables = 1,
    Standards = 2,
    ServiceTables = 3,
    CellNameTables = 4,
    Setups = 5,
};

inline constexpr int kConfigTableCount = 6;

inline constexpr std::array<ConfigTableType, kConfigTableCount> kAllConfigTables = {
    ConfigTableType::Antennas,      ConfigTableType::Cables,         ConfigTableType::Standards,
    ConfigTableType::ServiceTables, ConfigTableType::CellNameTables, ConfigTableType::Setups,
};

// "1. Antennas" ... "6. Setups".
QString TableTabTitle(ConfigTableType type);
// The table key used by the command-line tools ("antennas", ...).
QString TableKey(ConfigTableType type);
bool TableFromKey(const QString& key, ConfigTableType& type);

} // namespace zev
