/*
 * Declares the scrambling-code cell table: a per-cell record and CUtabData. CUtabData is a history
 * dataset holding a total and its maximum, an analog value and its maximum (each analog value with
 * a noise flag), and the cell list. Unlike CTabData it has no spatial average count.
 * RecordsHaveNoise returns false, as cells carry a selected flag and no noise flag.
 * HistoryIsLinear is overridden to decide from the device firmware text.
 */
#pragma once

#include "data/HistoryData.h"

#include <vector>

namespace zev {

struct UtabCellRecord {
    // Both text parsers enforce this range, but archive reads take any int16.
    std::int16_t scramblingCode = 0; // 0..511
    float value = 0.0f;
    float maximum = 0.0f;
    QString cellName; // at most 15 characters
    std::int32_t selected = 0; // index into "Yes,No"

    bool operator==(const UtabCellRecord&) const = default;
};

// A UMTS scrambling-code table with totals and a history.
class CUtabData : public CHistoryData {
public:
    CUtabData() = default;

    bool IsEqual(const CDatasetData& other) const override;
    std::unique_ptr<CDatasetData> Clone() const override;
    int ExportRowCount() const override;
    bool HasValueAbove(double threshold) const override;
    int TypeMask() const override;
    bool ParseData(FieldCursor& fields, bool liveOnly) override;
    bool ParseImport(int version, ImportRows& rows) override;
    void WriteText(ExportRowSink& out) const override;
    bool RecordsHaveNoise() const override { return false; }

    float Total() const { return m_total; }
    void SetTotal(float value) { m_total = value; }
    float TotalMax() const { return m_totalMax; }
    void SetTotalMax(float value) { m_totalMax = value; }
    float Analog() const { return m_analog; }
    void SetAnalog(float value) { m_analog = value; }
    std::int32_t AnalogNoiseFlag() const { return m_analogNoise; }
    void SetAnalogNoiseFlag(std::int32_t flag) { m_analogNoise = flag; }
    float AnalogMax() const { return m_analogMax; }
    void SetAnalogMax(float value) { m_analogMax = value; }
    std::int32_t AnalogMaxNoiseFlag() const { return m_analogMaxNoise; }
    void SetAnalogMaxNoiseFlag(std::int32_t flag) { m_analogMaxNoise = flag; }
    const std::vector<UtabCellRecord>& Cells() const { return m_cells; }
    std::vector<UtabCellRecord>& Cells() { return m_cells; }

protected:
    void WriteSpecific(ArchiveWriter& archive) const override;
    void ReadSpecific(ArchiveReader& archive, std::uint32_t layout) override;
    bool HistoryIsLinear() const override;

private:
    float m_total = 0.0f;
    float m_totalMax = 0.0f;
    float m_analog = 0.0f;
    std::int32_t m_analogNoise = 0;
    float m_analogMax = 0.0f;
    std::int32_t m_analogMaxNoise = 0;
    std::vector<UtabCellRecord> m_cells;
};

} // namespace zev
