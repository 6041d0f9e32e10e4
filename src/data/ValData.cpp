/*
 * Implements the single-value dataset on top of the history dataset. It holds one float with a
 * noise flag, and version 2 texts and layout 2 archives add spatial averages and the average and
 * overdrive flags. ParseData reads the history only for data that is not live. WriteSpecific
 * writes the full layout followed by the history, and ReadSpecific reads the history back after
 * the layout-dependent fields.
 */
#include "data/ValData.h"

#include "config/ArchiveReader.h"
#include "config/ArchiveWriter.h"
#include "data/DatasetElements.h"
#include "data/DatasetParameterTable.h"
#include "data/DatasetTypes.h"
#include "data/FieldCursor.h"
#include "data/SpatialAverages.h"

namespace zev {

bool CValData::IsEqual(const CDatasetData& other) const
{
    if (!CHistoryData::IsEqual(other))
        return false;
    const auto& o = static_cast<const CValData&>(other);
    return m_spatialAverages == o.m_spatialAverages && m_value == o.m_value && m_valueNoise == o.m_valueNoise;
}

std::unique_ptr<CDatasetData> CValData::Clone() const
{
    return std::unique_ptr<CDatasetData>(new CValData(*this));
}

int CValData::ExportRowCount() const
{
    // For example, 30 history rows and 5 VAL parameters give 30 + 5 + 4 = 39 rows.
    return HistoryExportRows() + ParameterCountOfType(TypeVal) + 4;
}

bool CValData::HasValueAbove(double threshold) const
{
    // The single value decides on its own; there is no list to scan.
    return m_value > threshold;
}

int CValData::TypeMask() const
{
    return TypeVal;
}

bool CValData::ParseData(FieldCursor& fields, bool liveOnly)
{
    if (m_version >= 2) {
        if (!ParseSpatialAverages(fields, m_spatialAverages)
            || !fields.NextKeyword(AverageFlagElement(), m_averageFlag)
            || !fields.NextKeyword(OverdriveFlagElement(), m_overdriveFlag) || !fields.NextFloat(m_value)
            || !fields.NextKeyword(NoiseFlagElement(), m_valueNoise))
            return false;
    } else {
        if (liveOnly) {
            m_averageFlag = flag::Ok;
            m_overdriveFlag = flag::Ok;
        }
        // Old texts have no noise field, so the value is marked unchecked.
        m_valueNoise = flag::NoiseUnchecked;
        if (!fields.NextFloat(m_value))
            return false;
    }
    if (liveOnly)
        return true;
    // The history is parsed only for data that is not live; live data keeps its previous history.
    return ParseHistory(fields);
}

void CValData::WriteSpecific(ArchiveWriter& archive) const
{
    archive.WriteInt32(m_spatialAverages);
    archive.WriteInt32(m_averageFlag);
    archive.WriteInt32(m_overdriveFlag);
    archive.WriteFloat(m_value);
    archive.WriteInt32(m_valueNoise);
    WriteHistory(archive);
}

void CValData::ReadSpecific(ArchiveReader& archive, std::uint32_t layout)
{
    // The flag is reset first, so old layouts, which store no noise flag, read as 0. The spatial
    // averages and the two flags keep their values in that case.
    m_valueNoise = 0;
    if (layout >= 2) {
        m_spatialAverages = archive.ReadInt32();
        m_averageFlag = ReadFlag(archive, 2);
        m_overdriveFlag = ReadFlag(archive, 3);
        m_value = archive.ReadFloat();
        m_valueNoise = ReadFlag(archive, 3);
    } else {
        m_value = archive.ReadFloat();
    }
    ReadHistory(archive);
}

} // namespace zev
