/*
 * Declares the service table dataset and its per-service record. CTabData keeps a spatial average
 * count, a total and an others value, each with a noise flag, and a list of service records. Each
 * record holds a value, a noise flag, a name, and a lower and an upper frequency. Records compare
 * field by field through the defaulted operator==, which CTabData::IsEqual applies to the whole
 * list.
 */
#pragma once

#include "data/DatasetData.h"

#include <vector>

namespace zev {

struct TabServiceRecord {
    float value = 0.0f;
    // This is the keyword index of the noise flag. ParseData sets it to NoiseUnchecked for
    // old-layout texts.
    std::int32_t noiseFlag = 0;
    QString serviceName; // at most 15 characters
    double lowerFrequency = 0.0;
    double upperFrequency = 0.0;

    // All five fields are compared, names included, so IsEqual treats a renamed service as a
    // change.
    bool operator==(const TabServiceRecord&) const = default;
};

// A service table: totals and one value per service band.
class CTabData : public CDatasetData {
public:
    CTabData() = default;

    bool IsEqual(const CDatasetData& other) const override;
    std::unique_ptr<CDatasetData> Clone() const override;
    int ExportRowCount() const override;
    bool HasValueAbove(double threshold) const override;
    int TypeMask() const override;
    bool ParseData(FieldCursor& fields, bool liveOnly) override;
    bool ParseImport(int version, ImportRows& rows) override;
    void WriteText(ExportRowSink& out) const override;

    std::int32_t SpatialAverages() const { return m_spatialAverages; }
    void SetSpatialAverages(std::int32_t count) { m_spatialAverages = count; }
    float Total() const { return m_total; }
    void SetTotal(float value) { m_total = value; }
    std::int32_t TotalNoiseFlag() const { return m_totalNoise; }
    void SetTotalNoiseFlag(std::int32_t flag) { m_totalNoise = flag; }
    float Others() const { return m_others; }
    void SetOthers(float value) { m_others = value; }
    std::int32_t OthersNoiseFlag() const { return m_othersNoise; }
    void SetOthersNoiseFlag(std::int32_t flag) { m_othersNoise = flag; }
    const std::vector<TabServiceRecord>& Services() const { return m_services; }
    std::vector<TabServiceRecord>& Services() { return m_services; }

protected:
    void WriteSpecific(ArchiveWriter& archive) const override;
    void ReadSpecific(ArchiveReader& archive, std::uint32_t layout) override;

private:
    std::int32_t m_spatialAverages = 0;
    float m_total = 0.0f;
    std::int32_t m_totalNoise = 0;
    float m_others = 0.0f;
    std::int32_t m_othersNoise = 0;
    std::vector<TabServiceRecord> m_services;
};

// Record names (service, cell) are text of at most 15 characters.
constexpr int kRecordNameMaxLength = 15;

} // namespace zev
