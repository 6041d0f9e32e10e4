/*
 * Implements comparison, cloning, text parsing and the binary archive round trip for the service
 * table dataset. Version 2 texts and layout 2 archives add spatial averages, the average and
 * overdrive flags, and noise flags on both totals and on each service. Older forms carry only the
 * two totals and, per service, a value, a name and two frequencies. WriteSpecific always writes
 * the full layout, so ReadSpecific's layout 2 branch must read the same fields in the same order.
 */
#include "data/TabData.h"

#include "config/ArchiveReader.h"
#include "config/ArchiveWriter.h"
#include "data/DatasetElements.h"
#include "data/DatasetParameterTable.h"
#include "data/DatasetTypes.h"
#include "data/FieldCursor.h"
#include "data/RecordStrings.h"
#include "data/SpatialAverages.h"

#include <algorithm>

namespace zev {

bool CTabData::IsEqual(const CDatasetData& other) const
{
    if (!CDatasetData::IsEqual(other))
        return false;
    const auto& o = static_cast<const CTabData&>(other);
    return m_spatialAverages == o.m_spatialAverages && m_total == o.m_total && m_totalNoise == o.m_totalNoise
        && m_others == o.m_others && m_othersNoise == o.m_othersNoise && m_services == o.m_services;
}

std::unique_ptr<CDatasetData> CTabData::Clone() const
{
    return std::unique_ptr<CDatasetData>(new CTabData(*this));
}

int CTabData::ExportRowCount() const
{
    // For example, 8 TAB parameters and 3 services give 8 + 3 + 6 = 17 rows.
    return ParameterCountOfType(TypeTab) + int(m_services.size()) + 6;
}

bool CTabData::HasValueAbove(double threshold) const
{
    return std::any_of(m_services.begin(), m_services.end(),
                       [threshold](const TabServiceRecord& s) { return s.value > threshold; });
}

int CTabData::TypeMask() const
{
    return TypeTab;
}

bool CTabData::ParseData(FieldCursor& fields, bool liveOnly)
{
    const bool newLayout = m_version >= 2;
    if (newLayout) {
        if (!ParseSpatialAverages(fields, m_spatialAverages)
            || !fields.NextKeyword(AverageFlagElement(), m_averageFlag)
            || !fields.NextKeyword(OverdriveFlagElement(), m_overdriveFlag)
            || !fields.NextFloat(m_total) || !fields.NextKeyword(NoiseFlagElement(), m_totalNoise)
            || !fields.NextFloat(m_others) || !fields.NextKeyword(NoiseFlagElement(), m_othersNoise))
            return false;
    } else {
        // Old texts carry no flags. For live data the average and overdrive flags become Ok, and
        // both total noise flags are marked unchecked.
        if (liveOnly) {
            m_averageFlag = flag::Ok;
            m_overdriveFlag = flag::Ok;
        }
        m_totalNoise = flag::NoiseUnchecked;
        m_othersNoise = flag::NoiseUnchecked;
        if (!fields.NextFloat(m_total) || !fields.NextFloat(m_others))
            return false;
    }
    std::int64_t count = 0;
    // A service takes 5 fields in the new layout (value, noise flag, name and two frequencies) and
    // 4 in the old one.
    if (!fields.NextCount(count) || !FieldsHold(fields, count, newLayout ? 5 : 4, true))
        return false;
    m_services.resize(std::size_t(count));
    for (TabServiceRecord& service : m_services) {
        // The flag is set first, so old-layout services, which have no flag field, read as
        // unchecked.
        service.noiseFlag = flag::NoiseUnchecked;
        if (!fields.NextFloat(service.value))
            return false;
        if (newLayout && !fields.NextKeyword(NoiseFlagElement(), service.noiseFlag))
            return false;
        // A name longer than kRecordNameMaxLength (15) characters rejects the whole text.
        if (!fields.NextText(service.serviceName) || service.serviceName.size() > kRecordNameMaxLength
            || !fields.NextNumber(service.lowerFrequency) || !fields.NextNumber(service.upperFrequency))
            return false;
    }
    return true;
}

void CTabData::WriteSpecific(ArchiveWriter& archive) const
{
    archive.WriteInt32(m_spatialAverages);
    archive.WriteInt32(m_averageFlag);
    archive.WriteInt32(m_overdriveFlag);
    archive.WriteFloat(m_total);
    archive.WriteInt32(m_totalNoise);
    archive.WriteFloat(m_others);
    archive.WriteInt32(m_othersNoise);
    archive.WriteUInt32(std::uint32_t(m_services.size()));
    for (const TabServiceRecord& service : m_services) {
        archive.WriteFloat(service.value);
        archive.WriteInt32(service.noiseFlag);
        // WriteRecordString pairs with ReadRecordString in ReadSpecific.
        WriteRecordString(archive, service.serviceName);
        archive.WriteDouble(service.lowerFrequency);
        archive.WriteDouble(service.upperFrequency);
    }
}

void CTabData::ReadSpecific(ArchiveReader& archive, std::uint32_t layout)
{
    const bool newLayout = layout >= 2;
    // Old layouts store no noise flags, so both stay at 0.
    m_totalNoise = 0;
    m_othersNoise = 0;
    if (newLayout) {
        m_spatialAverages = archive.ReadInt32();
        m_averageFlag = ReadFlag(archive, 2);
        m_overdriveFlag = ReadFlag(archive, 3);
        m_total = archive.ReadFloat();
        m_totalNoise = ReadFlag(archive, 3);
        m_others = archive.ReadFloat();
        m_othersNoise = ReadFlag(archive, 3);
    } else {
        m_total = archive.ReadFloat();
        m_others = archive.ReadFloat();
    }
    // A service takes at least value, name length and two frequencies.
    m_services.resize(std::size_t(ReadItemCount(archive, newLayout ? 25 : 21)));
    for (TabServiceRecord& service : m_services) {
        service.value = archive.ReadFloat();
        // Old-layout services have no flag in the archive and get 0.
        service.noiseFlag = newLayout ? ReadFlag(archive, 3) : 0;
        service.serviceName = ReadRecordString(archive);
        service.lowerFrequency = archive.ReadDouble();
        service.upperFrequency = archive.ReadDouble();
    }
}

} // namespace zev
