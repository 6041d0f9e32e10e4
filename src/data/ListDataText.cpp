// The LIST block of the export: the time resolution, then one line per record.
#include "data/ListData.h"

#include "data/DatasetElements.h"
#include "data/DatasetLabels.h"
#include "data/ExchangeFormat.h"

#include <cmath>

namespace zev {

// Writes the resolution row, an empty row and a header of four labels, then one row per record
// with the value and the three flags as keyword text. ParseImport reads exactly this sequence
// back.
void CListData::WriteText(ExportRowSink& out) const
{
    const QString unit = UnitKeyword();
    out.Row({ExportLabel(label::TimeResolution, unit), ExportItem::Frequency(m_resolution)});
    out.EmptyRow();
    out.Row({ExportLabel(label::ListValue, unit), ExportLabel(label::ListAverageFlag, unit),
             ExportLabel(label::ListOverdriveFlag, unit), ExportLabel(label::ListNoiseFlag, unit)});
    for (const ListRecord& record : m_records)
        out.Row({ExportItem::Real(record.value), KeywordText(AverageFlagElement(), record.averageFlag),
                 KeywordText(RecordOverdriveFlagElement(), record.overdriveFlag),
                 KeywordText(NoiseFlagElement(), record.noiseFlag)});
}

bool CListData::ParseImport(int version, ImportRows& rows)
{
    const ExchangeFormat& format = rows.Format();
    QString resolution;
    QStringList items;
    // The resolution must parse and be finite, so an import with an infinite or NaN resolution is
    // refused.
    if (!ParseImportParameters(version, rows) || !rows.NextValue(label::TimeResolution, resolution)
        || !format.ParseNumber(resolution, m_resolution) || !std::isfinite(m_resolution) || !rows.NextEmpty()
        || !rows.NextLabelled(ExportLabel(label::ListValue, QString()), items))
        return false;
    // Earlier records are dropped only once the header has parsed. If a later record is bad, the
    // function returns false and keeps the records read so far.
    m_records.clear();
    while (rows.NextRecord(items)) {
        ListRecord record;
        if (items.size() != 4 || !ParseFloatItem(format, items[0], record.value)
            || !ParseKeywordItem(AverageFlagElement(), items[1], record.averageFlag)
            || !ParseKeywordItem(RecordOverdriveFlagElement(), items[2], record.overdriveFlag)
            || !ParseKeywordItem(NoiseFlagElement(), items[3], record.noiseFlag))
            return false;
        m_records.push_back(record);
    }
    // Trailing empty lines are allowed; any other content after the records fails the import.
    return rows.OnlyEmptyLinesLeft();
}

} // namespace zev
