#pragma once

#include "data/DatasetData.h"

#include <vector>

namespace zev {

struct HistoryRecord {
    float time = 0.0f; // seconds
    float value = 0.0f;
    std::int32_t averageFlag = 0;
    std::int32_t overdriveFlag = 0;
    std::int32_t noiseFlag = 0; // VAL only

    bool operator==(const HistoryRecord&) const = default;
};

// Base of the contents that carry a history of values over time (VAL, UTAB).
class CHistoryData : public CDatasetData {
public:
    bool IsEqual(const CDatasetData& other) const override;
    bool HasHistory() const override { return true; }
    // Whether history records carry a noise flag.
    virtual bool RecordsHaveNoise() const = 0;

    const std::vector<HistoryRecord>& History() const { return m_history; }
    std::vector<HistoryRecord>& History() { return m_history; }

    // Rows of the history in the export: parameters, records and 2.
    int HistoryExportRows() const;

protected:
    CHistoryData() = default;
    CHistoryData(const CHistoryData&) = default;

    // m, then m groups (time, value, AV, OV[, noise]); exactly that many fields.
    bool ParseHistory(FieldCursor& fields);
    void WriteHistory(ArchiveWriter& archive) const;
    // The history block of the export and its import.
    void WriteHistoryText(ExportRowSink& out) const;
    bool ParseHistoryImport(ImportRows& rows);
    void ReadHistory(ArchiveReader& archive);

    // Older instruments stored history values in linear form; a content that
    // says so gets them converted into its unit while its history is read.
    virtual bool HistoryIsLinear() const { return false; }

private:
    void CorrectLinearHistory();

    std::vector<HistoryRecord> m_history;
};

} // namespace zev
