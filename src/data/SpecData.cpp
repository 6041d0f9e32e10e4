/*
 * Implements comparison, cloning, text parsing and the binary archive round trip for the spectrum
 * dataset. ParseData reads an optional version 2 header, then the resolution, a count and that
 * many floats. The header holds the spatial averages and two flags. WriteSpecific always writes
 * every field. ReadSpecific reads the header fields only for layout 2 or later, so the two must
 * keep the same order.
 */
#include "data/SpecData.h"

#include "config/ArchiveReader.h"
#include "config/ArchiveWriter.h"
#include "data/DatasetElements.h"
#include "data/DatasetParameterTable.h"
#include "data/DatasetTypes.h"
#include "data/FieldCursor.h"
#include "data/SpatialAverages.h"

#include <algorithm>

namespace zev {

bool CSpecData::IsEqual(const CDatasetData& other) const
{
    if (!CDatasetData::IsEqual(other))
        return false;
    const auto& o = static_cast<const CSpecData&>(other);
    return m_spatialAverages == o.m_spatialAverages && m_resolution == o.m_resolution && m_values == o.m_values;
}

std::unique_ptr<CDatasetData> CSpecData::Clone() const
{
    return std::unique_ptr<CDatasetData>(new CSpecData(*this));
}

int CSpecData::ExportRowCount() const
{
    // The row count is the SPEC parameter rows, plus one row per value, plus 7 fixed rows. For
    // example, 10 SPEC parameters and 100 values give 117 rows.
    return ParameterCountOfType(TypeSpec) + int(m_values.size()) + 7;
}

bool CSpecData::HasValueAbove(double threshold) const
{
    // Stops at the first value above the threshold, and gives false for an empty spectrum.
    return std::any_of(m_values.begin(), m_values.end(), [threshold](float v) { return v > threshold; });
}

int CSpecData::TypeMask() const
{
    return TypeSpec;
}

bool CSpecData::ParseData(FieldCursor& fields, bool liveOnly)
{
    // Version 2 texts carry spatial averages and the average and overdrive flags before the
    // resolution. Older texts carry neither. For live data the flags become Ok; otherwise they
    // keep their previous values.
    if (m_version >= 2) {
        if (!ParseSpatialAverages(fields, m_spatialAverages)
            || !fields.NextKeyword(AverageFlagElement(), m_averageFlag)
            || !fields.NextKeyword(OverdriveFlagElement(), m_overdriveFlag))
            return false;
    } else if (liveOnly) {
        m_averageFlag = flag::Ok;
        m_overdriveFlag = flag::Ok;
    }
    std::int64_t count = 0;
    // The count goes through FieldsHold, with one field per item, before the vector is resized
    // from it.
    if (!fields.NextNumber(m_resolution) || !fields.NextCount(count) || !FieldsHold(fields, count, 1, true))
        return false;
    // If a float fails, the method returns false with the vector already resized and only partly
    // filled.
    m_values.resize(std::size_t(count));
    for (float& value : m_values) {
        if (!fields.NextFloat(value))
            return false;
    }
    return true;
}

void CSpecData::WriteSpecific(ArchiveWriter& archive) const
{
    // The fields are written in the order ReadSpecific reads them in its layout 2 branch.
    archive.WriteInt32(m_spatialAverages);
    archive.WriteInt32(m_averageFlag);
    archive.WriteInt32(m_overdriveFlag);
    archive.WriteDouble(m_resolution);
    archive.WriteUInt32(std::uint32_t(m_values.size()));
    for (float value : m_values)
        archive.WriteFloat(value);
}

void CSpecData::ReadSpecific(ArchiveReader& archive, std::uint32_t layout)
{
    // Layouts before 2 lack the spatial averages and flags, and those members then keep their
    // current values.
    if (layout >= 2) {
        m_spatialAverages = archive.ReadInt32();
        m_averageFlag = ReadFlag(archive, 2);
        m_overdriveFlag = ReadFlag(archive, 3);
    }
    m_resolution = archive.ReadDouble();
    // 4 is the byte size of one float, the least a value can take in the archive.
    m_values.resize(std::size_t(ReadItemCount(archive, 4)));
    for (float& value : m_values)
        value = archive.ReadFloat();
}

} // namespace zev
