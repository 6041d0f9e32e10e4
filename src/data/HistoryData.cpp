/*
 * Keeps a dataset's history records and moves them between dataset text, archive and export; text
 * parsing and archive reading both end in CorrectLinearHistory, which converts version-2 linear
 * values. Records carry a noise flag only when RecordsHaveNoise, and archive layout 1 never stores
 * one.
 */
#include "data/HistoryData.h"

#include "config/ArchiveReader.h"
#include "config/ArchiveWriter.h"
#include "data/DatasetElements.h"
#include "data/DatasetLabels.h"
#include "data/DatasetParameterTable.h"
#include "data/DatasetTypes.h"
#include "data/FieldCursor.h"
#include "data/LevelConversion.h"

namespace zev {
namespace {

constexpr std::uint32_t kHistoryLayout = 2;

} // namespace

bool CHistoryData::IsEqual(const CDatasetData& other) const
{
    return CDatasetData::IsEqual(other) && m_history == static_cast<const CHistoryData&>(other).m_history;
}

int CHistoryData::HistoryExportRows() const
{
    // One export row per parameter of this type and one per record, plus two more.
    return ParameterCountOfType(TypeMask()) + int(m_history.size()) + 2;
}

bool CHistoryData::ParseHistory(FieldCursor& fields)
{
    const bool noise = RecordsHaveNoise();
    std::int64_t count = 0;
    // The count is checked against the fields left, at five per record with noise flags and four
    // without, before the vector is resized.
    if (!fields.NextCount(count) || !FieldsHold(fields, count, noise ? 5 : 4, true))
        return false;
    m_history.resize(std::size_t(count));
    for (HistoryRecord& record : m_history) {
        if (!fields.NextFloat(record.time) || !fields.NextFloat(record.value)
            || !fields.NextKeyword(AverageFlagElement(), record.averageFlag)
            || !fields.NextKeyword(RecordOverdriveFlagElement(), record.overdriveFlag))
            return false;
        if (noise && !fields.NextKeyword(NoiseFlagElement(), record.noiseFlag))
            return false;
    }
    CorrectLinearHistory();
    return true;
}

void CHistoryData::WriteHistory(ArchiveWriter& archive) const
{
    const bool noise = RecordsHaveNoise();
    // ReadHistory reads back in this same order, with the noise flag after the overdrive flag.
    archive.WriteUInt32(kHistoryLayout);
    archive.WriteUInt32(std::uint32_t(m_history.size()));
    for (const HistoryRecord& record : m_history) {
        archive.WriteFloat(record.time);
        archive.WriteFloat(record.value);
        archive.WriteInt32(record.averageFlag);
        archive.WriteInt32(record.overdriveFlag);
        if (noise)
            archive.WriteInt32(record.noiseFlag);
    }
}

void CHistoryData::ReadHistory(ArchiveReader& archive)
{
    const std::uint32_t layout = archive.ReadUInt32();
    if (layout != 1 && layout != kHistoryLayout)
        throw ArchiveError(ArchiveError::Cause::BadSchema, QStringLiteral("history layout %1").arg(layout));
    const bool noise = RecordsHaveNoise() && layout >= 2;
    // Record sizes in bytes: two floats and two 32-bit flags make 16, and the noise flag makes 20.
    m_history.resize(std::size_t(ReadItemCount(archive, noise ? 20 : 16)));
    for (HistoryRecord& record : m_history) {
        record.time = archive.ReadFloat();
        record.value = archive.ReadFloat();
        record.averageFlag = ReadFlag(archive, 2);
        record.overdriveFlag = ReadFlag(archive, 2);
        // Layout 1 records and datasets without noise get noise flag 0.
        record.noiseFlag = noise ? ReadFlag(archive, 3) : 0;
    }
    CorrectLinearHistory();
}

void CHistoryData::CorrectLinearHistory()
{
    // Setting the newest version at the end keeps a second call from converting again.
    if (m_version != 2 || !HistoryIsLinear())
        return;
    const bool extrapolate = m_parameters.Text(label::ExtrPol) == QLatin1String("ON");
    double factor = 1.0;
    if (const auto* value = dynamic_cast<const RealValue*>(Parameter(label::ExtrPolFactor)))
        factor = value->Value();
    const QString unit = UnitKeyword();
    for (HistoryRecord& record : m_history) {
        double linear = record.value;
        if (extrapolate)
            linear *= factor;
        // With ExtrPol "ON" and factor 2, a stored 3.0 becomes 6.0 before ConvertFromLinear turns
        // it into the dataset's unit.
        record.value = float(ConvertFromLinear(linear, unit));
    }
    m_version = kNewestDatasetVersion;
}

} // namespace zev
