/*
 * Declares the list dataset type and its record. The records are kept in a vector whose order
 * gives each value's time, and the accessors expose that vector for direct editing.
 */
#pragma once

#include "data/DatasetData.h"

#include <vector>

namespace zev {

// Holds one list entry: the measured value and its three flag keywords as numbers. The defaulted
// == compares all four members, and CListData::IsEqual relies on it through vector comparison.
struct ListRecord {
    float value = 0.0f;
    std::int32_t averageFlag = 0;
    std::int32_t overdriveFlag = 0;
    std::int32_t noiseFlag = 0;

    bool operator==(const ListRecord&) const = default;
};

// A recorded list of values: record i belongs to the time i x resolution.
class CListData : public CDatasetData {
public:
    CListData() = default;

    bool IsEqual(const CDatasetData& other) const override;
    std::unique_ptr<CDatasetData> Clone() const override;
    int ExportRowCount() const override;
    bool HasValueAbove(double threshold) const override;
    int TypeMask() const override;
    bool ParseData(FieldCursor& fields, bool liveOnly) override;
    bool ParseImport(int version, ImportRows& rows) override;
    void WriteText(ExportRowSink& out) const override;

    double Resolution() const { return m_resolution; }
    void SetResolution(double seconds) { m_resolution = seconds; }
    const std::vector<ListRecord>& Records() const { return m_records; }
    std::vector<ListRecord>& Records() { return m_records; }

protected:
    void WriteSpecific(ArchiveWriter& archive) const override;
    void ReadSpecific(ArchiveReader& archive, std::uint32_t layout) override;

private:
    // Resolution is in seconds: with a resolution of 0.5, record 3 lies at 1.5 s.
    double m_resolution = 0.0;
    std::vector<ListRecord> m_records;
};

} // namespace zev
