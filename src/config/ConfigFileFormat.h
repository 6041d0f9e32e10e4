#pragma once

#include "config/ConfigItem.h"

#include <QByteArray>

#include <cstdint>
#include <functional>

namespace zev {

class ArchiveReader;

// The configuration and library file layout:
//   version word 0x92FD7A04, then per table (antennas, cables, standards,
//   service tables, cell-name tables, setups) a 32-bit count and the
//   objects' records, then one checksum byte: the XOR of all bytes before it.
// Older files (0x92FD7A03 and files without a version word) hold object
// lists of the legacy classes and are read only.

inline constexpr std::uint32_t kConfigFileVersion = 0x92FD7A04u;
inline constexpr std::uint32_t kLegacyVersion3 = 0x92FD7A03u;
inline constexpr std::uint32_t kLegacyVersion2 = 0x92FD7A02u; // files without a version word
inline constexpr int kUnlimitedTable = -1;

struct LoadedConfigFile {
    std::uint32_t version = kConfigFileVersion;
    ConfigTables tables;
};

// XOR of the first `length` bytes.
std::uint8_t XorChecksum(const QByteArray& data, qsizetype length);

// Reads a file of any layout. `tableLimit` (or kUnlimitedTable) bounds every
// table; `verifiesChecksum(version)` says whether the last byte must match.
// Throws ArchiveError; the objects are returned without the name rules.
LoadedConfigFile ReadConfigFile(const QByteArray& data, int tableLimit,
                                const std::function<bool(std::uint32_t)>& verifiesChecksum);

// The current layout with its checksum.
QByteArray WriteConfigFile(const ConfigTables& tables);

// One table's records in the current layout: a 32-bit count, then records.
void WriteTableRecords(ArchiveWriter& archive, const std::vector<const ConfigItem*>& items);
ConfigTable ReadTableRecords(ArchiveReader& archive, ConfigTableType type, int tableLimit);

} // namespace zev
