/*
 * Declares a dataset kind that adds one float value to the history kept by CHistoryData, along
 * with a spatial-average count and a noise flag. Its overrides cover comparison, cloning, parsing,
 * text import and export, and archive reading and writing; the accessors set the three fields
 * directly.
 */
#pragma once

#include "data/HistoryData.h"

namespace zev {

// A single value with its history over time.
class CValData : public CHistoryData {
public:
    CValData() = default;

    bool IsEqual(const CDatasetData& other) const override;
    std::unique_ptr<CDatasetData> Clone() const override;
    int ExportRowCount() const override;
    bool HasValueAbove(double threshold) const override;
    int TypeMask() const override;
    bool ParseData(FieldCursor& fields, bool liveOnly) override;
    bool ParseImport(int version, ImportRows& rows) override;
    void WriteText(ExportRowSink& out) const override;
    bool RecordsHaveNoise() const override { return true; }

    std::int32_t SpatialAverages() const { return m_spatialAverages; }
    void SetSpatialAverages(std::int32_t count) { m_spatialAverages = count; }
    float Value() const { return m_value; }
    void SetValue(float value) { m_value = value; }
    std::int32_t ValueNoiseFlag() const { return m_valueNoise; }
    void SetValueNoiseFlag(std::int32_t flag) { m_valueNoise = flag; }

protected:
    void WriteSpecific(ArchiveWriter& archive) const override;
    void ReadSpecific(ArchiveReader& archive, std::uint32_t layout) override;

private:
    // Text import accepts 0 to 999999 here, but SetSpatialAverages takes any value without
    // checking.
    std::int32_t m_spatialAverages = 0;
    float m_value = 0.0f;
    std::int32_t m_valueNoise = 0;
};

} // namespace zev
