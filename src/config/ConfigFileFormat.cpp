/*
 * Reads and writes the configuration and library file. ReadConfigFile looks at the first 32-bit
 * word to choose a layout: the current one, an older one with a version word, or the oldest one
 * with none. It then fills one table per type, and checks the trailing XOR byte only when the
 * caller's callback asks for it for that version. WriteConfigFile always writes the current
 * layout, ending with that checksum byte.
 */
#include "config/ConfigFileFormat.h"

#include "config/ArchiveReader.h"
#include "config/ArchiveWriter.h"
#include "config/LegacyFormat.h"

namespace zev {
namespace {

// Only the low byte may differ, so 0x92FD7A03 and 0x92FD7A04 both pass. Any other first word means
// the file has no version word.
bool IsVersionWord(std::uint32_t word)
{
    return (word & 0xFFFFFF00u) == 0x92FD7A00u;
}

void VerifyChecksum(const QByteArray& data)
{
    // The stored checksum is the last byte, compared with the XOR of every byte before it. For
    // bytes 01 02 03, 01^02 = 03 matches. Empty data always fails.
    if (data.isEmpty() || XorChecksum(data, data.size() - 1) != std::uint8_t(data.back()))
        throw ArchiveError(ArchiveError::Cause::BadIndex, QStringLiteral("checksum mismatch"));
}

} // namespace

std::uint8_t XorChecksum(const QByteArray& data, qsizetype length)
{
    std::uint8_t sum = 0;
    // The loop also stops at the end of the data, so a length larger than the data is clamped.
    for (qsizetype i = 0; i < length && i < data.size(); ++i)
        sum ^= std::uint8_t(data[i]);
    return sum;
}

void WriteTableRecords(ArchiveWriter& archive, const std::vector<const ConfigItem*>& items)
{
    archive.WriteInt32(std::int32_t(items.size()));
    for (const ConfigItem* item : items)
        item->Serialize(archive);
}

ConfigTable ReadTableRecords(ArchiveReader& archive, ConfigTableType type, int tableLimit)
{
    const std::int32_t count = archive.ReadInt32();
    // A negative count, or one above a non-negative limit, is refused before any object is
    // created. kUnlimitedTable (-1) lifts only the upper bound.
    if (count < 0 || (tableLimit >= 0 && count > tableLimit))
        throw ArchiveError(ArchiveError::Cause::BadIndex, QStringLiteral("table of %1 objects").arg(count));
    ConfigTable table;
    // Objects are created one by one as their records are read, so a huge
    // count in a short file ends at the end of the data, not in an allocation.
    for (std::int32_t i = 0; i < count; ++i) {
        auto item = CreateConfigItem(type);
        item->Serialize(archive);
        table.push_back(std::move(item));
    }
    return table;
}

LoadedConfigFile ReadConfigFile(const QByteArray& data, int tableLimit,
                                const std::function<bool(std::uint32_t)>& verifiesChecksum)
{
    LoadedConfigFile file;
    ArchiveReader probe(data);
    const std::uint32_t first = probe.ReadUInt32();
    // A word that is not a version word also fails the version branch, so such files fall through
    // to the oldest layout.
    if (!IsVersionWord(first)) {
        // The oldest files have no version word: start again at offset 0.
        file.version = kLegacyVersion2;
        ArchiveReader archive(data);
        ReadLegacyTables(archive, file.version, tableLimit, file.tables);
    } else {
        file.version = first;
        if (first == kConfigFileVersion) {
            // Tables are read in kAllConfigTables order and stored at their type's index.
            // WriteConfigFile writes the array in index order, so these two orders must agree.
            for (ConfigTableType type : kAllConfigTables)
                file.tables[std::size_t(type)] = ReadTableRecords(probe, type, tableLimit);
        } else if (first == kLegacyVersion3 || first == kLegacyVersion2) {
            ReadLegacyTables(probe, first, tableLimit, file.tables);
        } else {
            throw ArchiveError(ArchiveError::Cause::BadSchema,
                               QStringLiteral("file version %1").arg(first, 8, 16, QLatin1Char('0')));
        }
    }
    // The check runs after all tables are parsed, so a structural error is reported before a
    // checksum mismatch. A file without a version word reaches the callback as kLegacyVersion2.
    if (verifiesChecksum(file.version))
        VerifyChecksum(data);
    return file;
}

QByteArray WriteConfigFile(const ConfigTables& tables)
{
    ArchiveWriter archive;
    archive.WriteUInt32(kConfigFileVersion);
    for (const ConfigTable& table : tables) {
        std::vector<const ConfigItem*> items;
        for (const auto& item : table)
            items.push_back(item.get());
        WriteTableRecords(archive, items);
    }
    QByteArray data = archive.TakeData();
    // The checksum covers every byte written so far, version word included.
    data.append(char(XorChecksum(data, data.size())));
    return data;
}

} // namespace zev
