/*
 * Implements the cell table dataset on top of the history dataset. Comparison and cloning chain to
 * CHistoryData first. Parsing and archive I/O handle the table fields before the history. Version
 * 2 texts and layout 2 archives add the average, overdrive and two analog noise flags. In every
 * layout each cell carries a scrambling code up to 511, a value, a maximum, a name and a selected
 * flag. ParseData skips the history for live data, while WriteSpecific and ReadSpecific always
 * include it.
 */
#include "data/UtabData.h"

#include "config/ArchiveReader.h"
#include "config/ArchiveWriter.h"
#include "data/DatasetElements.h"
#include "data/DatasetLabels.h"
#include "data/DatasetParameterTable.h"
#include "data/DatasetTypes.h"
#include "data/FieldCursor.h"
#include "data/RecordStrings.h"
#include "data/TabData.h"

#include <algorithm>

namespace zev {
namespace {

// This is the largest scrambling code ParseData accepts; ParseImport checks the same 511 as a
// literal.
constexpr int kMaxScramblingCode = 511;

} // namespace

bool CUtabData::IsEqual(const CDatasetData& other) const
{
    // The inherited and history state are compared before the table fields.
    if (!CHistoryData::IsEqual(other))
        return false;
    const auto& o = static_cast<const CUtabData&>(other);
    return m_total == o.m_total && m_totalMax == o.m_totalMax && m_analog == o.m_analog
        && m_analogNoise == o.m_analogNoise && m_analogMax == o.m_analogMax && m_analogMaxNoise == o.m_analogMaxNoise
        && m_cells == o.m_cells;
}

std::unique_ptr<CDatasetData> CUtabData::Clone() const
{
    return std::unique_ptr<CDatasetData>(new CUtabData(*this));
}

int CUtabData::ExportRowCount() const
{
    // For example, 20 history rows, 6 UTAB parameters and 4 cells give 20 + 6 + 4 + 12 = 42 rows.
    return HistoryExportRows() + ParameterCountOfType(TypeUtab) + int(m_cells.size()) + 12;
}

bool CUtabData::HasValueAbove(double threshold) const
{
    return std::any_of(m_cells.begin(), m_cells.end(),
                       [threshold](const UtabCellRecord& c) { return c.value > threshold; });
}

int CUtabData::TypeMask() const
{
    return TypeUtab;
}

bool CUtabData::HistoryIsLinear() const
{
    // Whether the history is linear is decided from the device firmware text in the parameters.
    return IsLinearHistoryFirmware(m_parameters.Text(label::DeviceFirmware));
}

bool CUtabData::ParseData(FieldCursor& fields, bool liveOnly)
{
    if (m_version >= 2) {
        if (!fields.NextKeyword(AverageFlagElement(), m_averageFlag)
            || !fields.NextKeyword(OverdriveFlagElement(), m_overdriveFlag) || !fields.NextFloat(m_total)
            || !fields.NextFloat(m_totalMax) || !fields.NextFloat(m_analog)
            || !fields.NextKeyword(NoiseFlagElement(), m_analogNoise) || !fields.NextFloat(m_analogMax)
            || !fields.NextKeyword(NoiseFlagElement(), m_analogMaxNoise))
            return false;
    } else {
        if (liveOnly) {
            m_averageFlag = flag::Ok;
            m_overdriveFlag = flag::Ok;
        }
        m_analogNoise = flag::NoiseUnchecked;
        m_analogMaxNoise = flag::NoiseUnchecked;
        if (!fields.NextFloat(m_total) || !fields.NextFloat(m_totalMax) || !fields.NextFloat(m_analog)
            || !fields.NextFloat(m_analogMax))
            return false;
    }
    std::int64_t count = 0;
    // Each cell takes 5 fields: code, value, maximum, name and selected flag.
    if (!fields.NextCount(count) || !FieldsHold(fields, count, 5, false))
        return false;
    m_cells.resize(std::size_t(count));
    for (UtabCellRecord& cell : m_cells) {
        std::int64_t code = 0;
        // The code is range-checked as a 64-bit count and only narrowed to int16 after the whole
        // cell has parsed.
        if (!fields.NextCount(code) || code > kMaxScramblingCode || !fields.NextFloat(cell.value)
            || !fields.NextFloat(cell.maximum) || !fields.NextText(cell.cellName)
            || cell.cellName.size() > kRecordNameMaxLength || !fields.NextKeyword(SelectedElement(), cell.selected))
            return false;
        cell.scramblingCode = std::int16_t(code);
    }
    // For live data the history is not parsed and keeps its previous content.
    if (liveOnly)
        return true;
    return ParseHistory(fields);
}

void CUtabData::WriteSpecific(ArchiveWriter& archive) const
{
    // There is no spatial average count here, unlike SpecData and TabData. The order must match
    // ReadSpecific's layout 2 branch.
    archive.WriteInt32(m_averageFlag);
    archive.WriteInt32(m_overdriveFlag);
    archive.WriteFloat(m_total);
    archive.WriteFloat(m_totalMax);
    archive.WriteFloat(m_analog);
    archive.WriteInt32(m_analogNoise);
    archive.WriteFloat(m_analogMax);
    archive.WriteInt32(m_analogMaxNoise);
    archive.WriteUInt32(std::uint32_t(m_cells.size()));
    for (const UtabCellRecord& cell : m_cells) {
        archive.WriteInt16(cell.scramblingCode);
        archive.WriteFloat(cell.value);
        archive.WriteFloat(cell.maximum);
        WriteRecordString(archive, cell.cellName);
        archive.WriteInt32(cell.selected);
    }
    WriteHistory(archive);
}

void CUtabData::ReadSpecific(ArchiveReader& archive, std::uint32_t layout)
{
    // Old layouts store no analog noise flags, so both stay at 0.
    m_analogNoise = 0;
    m_analogMaxNoise = 0;
    if (layout >= 2) {
        m_averageFlag = ReadFlag(archive, 2);
        m_overdriveFlag = ReadFlag(archive, 3);
        m_total = archive.ReadFloat();
        m_totalMax = archive.ReadFloat();
        m_analog = archive.ReadFloat();
        m_analogNoise = ReadFlag(archive, 3);
        m_analogMax = archive.ReadFloat();
        m_analogMaxNoise = ReadFlag(archive, 3);
    } else {
        m_total = archive.ReadFloat();
        m_totalMax = archive.ReadFloat();
        m_analog = archive.ReadFloat();
        m_analogMax = archive.ReadFloat();
    }
    // A cell takes at least code, two values, a name length and the flag.
    m_cells.resize(std::size_t(ReadItemCount(archive, 15)));
    for (UtabCellRecord& cell : m_cells) {
        cell.scramblingCode = archive.ReadInt16();
        cell.value = archive.ReadFloat();
        cell.maximum = archive.ReadFloat();
        cell.cellName = ReadRecordString(archive);
        cell.selected = ReadFlag(archive, 2);
    }
    // The history follows the cells, matching the order in WriteSpecific.
    ReadHistory(archive);
}

} // namespace zev
