/*
 * Implements the list dataset, which holds one value and three flags per record plus a time
 * resolution. ParseData fills the records from instrument fields, WriteSpecific and ReadSpecific
 * store them in the binary archive, and IsEqual, Clone and HasValueAbove work on the filled
 * vector. Both the instrument fields and the archive come in two layouts, and version 2 or above
 * selects the newer one. The layouts differ in field order and in whether a noise flag is present.
 */
#include "data/ListData.h"

#include "config/ArchiveReader.h"
#include "config/ArchiveWriter.h"
#include "data/DatasetElements.h"
#include "data/DatasetParameterTable.h"
#include "data/DatasetTypes.h"
#include "data/FieldCursor.h"

#include <algorithm>

namespace zev {

bool CListData::IsEqual(const CDatasetData& other) const
{
    if (!CDatasetData::IsEqual(other))
        return false;
    // This cast is reached only after the base comparison has passed, so other must really be a
    // CListData. Records are compared member by member.
    const auto& o = static_cast<const CListData&>(other);
    return m_resolution == o.m_resolution && m_records == o.m_records;
}

std::unique_ptr<CDatasetData> CListData::Clone() const
{
    return std::unique_ptr<CDatasetData>(new CListData(*this));
}

int CListData::ExportRowCount() const
{
    // For example, 10 list parameters and 5 records give 19 rows.
    return ParameterCountOfType(TypeList) + int(m_records.size()) + 4;
}

bool CListData::HasValueAbove(double threshold) const
{
    return std::any_of(m_records.begin(), m_records.end(),
                       [threshold](const ListRecord& r) { return r.value > threshold; });
}

int CListData::TypeMask() const
{
    return TypeList;
}

bool CListData::ParseData(FieldCursor& fields, bool /*liveOnly*/)
{
    const bool newLayout = m_version >= 2;
    std::int64_t count = 0;
    // FieldsHold is checked for count records of 4 fields (the value and three flags), or 3 fields
    // in the old layout, before the vector is resized to count.
    if (!fields.NextNumber(m_resolution) || !fields.NextCount(count)
        || !FieldsHold(fields, count, newLayout ? 4 : 3, true))
        return false;
    m_records.resize(std::size_t(count));
    for (ListRecord& record : m_records) {
        if (!fields.NextFloat(record.value))
            return false;
        if (newLayout) {
            if (!fields.NextKeyword(AverageFlagElement(), record.averageFlag)
                || !fields.NextKeyword(RecordOverdriveFlagElement(), record.overdriveFlag)
                || !fields.NextKeyword(NoiseFlagElement(), record.noiseFlag))
                return false;
        } else {
            // Version 1 sends the overdrive flag first and no noise flag.
            if (!fields.NextKeyword(RecordOverdriveFlagElement(), record.overdriveFlag)
                || !fields.NextKeyword(AverageFlagElement(), record.averageFlag))
                return false;
            record.noiseFlag = flag::NoiseUnchecked;
        }
    }
    return true;
}

void CListData::WriteSpecific(ArchiveWriter& archive) const
{
    archive.WriteDouble(m_resolution);
    // This always writes the new layout: a 4-byte float and three 4-byte flags, the 16 bytes per
    // record that ReadSpecific passes for layout 2.
    archive.WriteUInt32(std::uint32_t(m_records.size()));
    for (const ListRecord& record : m_records) {
        archive.WriteFloat(record.value);
        archive.WriteInt32(record.averageFlag);
        archive.WriteInt32(record.overdriveFlag);
        archive.WriteInt32(record.noiseFlag);
    }
}

void CListData::ReadSpecific(ArchiveReader& archive, std::uint32_t layout)
{
    const bool newLayout = layout >= 2;
    m_resolution = archive.ReadDouble();
    // The 16 and 12 match the record size of each layout: the float plus three or two 32-bit
    // flags.
    m_records.resize(std::size_t(ReadItemCount(archive, newLayout ? 16 : 12)));
    for (ListRecord& record : m_records) {
        record.value = archive.ReadFloat();
        if (newLayout) {
            record.averageFlag = ReadFlag(archive, 2);
            record.overdriveFlag = ReadFlag(archive, 2);
            record.noiseFlag = ReadFlag(archive, 3);
        } else {
            record.overdriveFlag = ReadFlag(archive, 2);
            record.averageFlag = ReadFlag(archive, 2);
            // Old archives hold no noise flag, so it is stored as 0 here, whereas ParseData sets
            // flag::NoiseUnchecked.
            record.noiseFlag = 0;
        }
    }
}

} // namespace zev
