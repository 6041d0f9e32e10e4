// The history block of VAL and UTAB exports.
#include "data/HistoryData.h"

#include "data/DatasetElements.h"
#include "data/DatasetLabels.h"
#include "data/ExchangeFormat.h"

namespace zev {

// Writes an empty row, a header row of labels built with the content's unit, then one row per
// record in stored order. The noise column is added to the header and to every row only when
// RecordsHaveNoise is true, so the header and the rows always have the same width, which
// ParseHistoryImport checks (5 items with noise, 4 without).
void CHistoryData::WriteHistoryText(ExportRowSink& out) const
{
    const QString unit = UnitKeyword();
    const bool noise = RecordsHaveNoise();
    out.EmptyRow();
    ExportLine header{ExportLabel(label::HistoryTime, unit), ExportLabel(label::HistoryValue, unit),
                       ExportLabel(label::HistoryAverageFlag, unit), ExportLabel(label::HistoryOverdriveFlag, unit)};
    if (noise)
        header.push_back(ExportLabel(label::HistoryNoiseFlag, unit));
    out.Row(header);
    for (const HistoryRecord& record : m_history) {
        ExportLine items{ExportItem::Real(record.time), ExportItem::Real(record.value),
                          KeywordText(AverageFlagElement(), record.averageFlag),
                          KeywordText(RecordOverdriveFlagElement(), record.overdriveFlag)};
        if (noise)
            items.push_back(KeywordText(NoiseFlagElement(), record.noiseFlag));
        out.Row(items);
    }
}

bool CHistoryData::ParseHistoryImport(ImportRows& rows)
{
    const bool noise = RecordsHaveNoise();
    QStringList items;
    // The header row must follow exactly one empty row. It is matched against the time label built
    // with an empty unit.
    if (!rows.NextEmpty() || !rows.NextLabelled(ExportLabel(label::HistoryTime, QString()), items))
        return false;
    // The history is cleared only after the header is accepted, so a missing header leaves the
    // previous history untouched.
    m_history.clear();
    while (rows.NextRecord(items)) {
        HistoryRecord record;
        // A row of the wrong width or with any unparsable item stops the import with false, and
        // the records already read stay in m_history.
        if (items.size() != (noise ? 5 : 4) || !ParseFloatItem(rows.Format(), items[0], record.time)
            || !ParseFloatItem(rows.Format(), items[1], record.value)
            || !ParseKeywordItem(AverageFlagElement(), items[2], record.averageFlag)
            || !ParseKeywordItem(RecordOverdriveFlagElement(), items[3], record.overdriveFlag)
            || (noise && !ParseKeywordItem(NoiseFlagElement(), items[4], record.noiseFlag)))
            return false;
        m_history.push_back(record);
    }
    // Anything after the records other than empty lines makes the whole import fail.
    return rows.OnlyEmptyLinesLeft();
}

} // namespace zev
