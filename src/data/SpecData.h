/*
 * Declares the spectrum dataset, which holds a spatial average count, a frequency resolution and a
 * list of float values. It overrides the dataset hooks for comparing, cloning, text parsing,
 * export and archive I/O. No frequency is stored per value. The value index, with the Fmin
 * parameter and the resolution, gives each value's frequency.
 */
#pragma once

#include "data/DatasetData.h"

#include <vector>

namespace zev {

// A spectrum: value i belongs to the frequency Fmin + i x resolution.
class CSpecData : public CDatasetData {
public:
    CSpecData() = default;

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
    double Resolution() const { return m_resolution; }
    void SetResolution(double hertz) { m_resolution = hertz; }
    const std::vector<float>& Values() const { return m_values; }
    std::vector<float>& Values() { return m_values; }

protected:
    void WriteSpecific(ArchiveWriter& archive) const override;
    void ReadSpecific(ArchiveReader& archive, std::uint32_t layout) override;

private:
    std::int32_t m_spatialAverages = 0;
    double m_resolution = 0.0;
    std::vector<float> m_values;
};

} // namespace zev
