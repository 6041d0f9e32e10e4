// The UTAB block of the export: flags and totals, one line per cell, then
// the history.
#include "data/UtabData.h"

#include "data/DatasetElements.h"
#include "data/DatasetLabels.h"
#include "data/ExchangeFormat.h"
#include "data/TabData.h"

namespace zev {

void CUtabData::WriteText(ExportRowSink& out) const
{
    const QString unit = UnitKeyword();
    // One noise descriptor serves both analog noise rows.
    const FieldDescriptor& noise = NoiseFlagElement();
    out.Row({ExportLabel(label::AverageFlag, unit), KeywordText(AverageFlagElement(), m_averageFlag)});
    out.Row({ExportLabel(label::OverdriveFlag, unit), KeywordText(OverdriveFlagElement(), m_overdriveFlag)});
    out.Row({ExportLabel(label::UtabTotal, unit), ExportItem::Real(m_total)});
    out.Row({ExportLabel(label::UtabTotalMax, unit), ExportItem::Real(m_totalMax)});
    out.Row({ExportLabel(label::UtabAnalog, unit), ExportItem::Real(m_analog)});
    out.Row({ExportLabel(label::AnalogNoiseFlag, unit), KeywordText(noise, m_analogNoise)});
    out.Row({ExportLabel(label::UtabAnalogMax, unit), ExportItem::Real(m_analogMax)});
    out.Row({ExportLabel(label::AnalogMaxNoiseFlag, unit), KeywordText(noise, m_analogMaxNoise)});
    out.EmptyRow();
    // This is the column header row. ParseImport locates it by its first label, the scrambling
    // code.
    out.Row({ExportLabel(label::ScramblingCode, unit), ExportLabel(label::CellValue, unit),
             ExportLabel(label::CellMaxValue, unit), ExportLabel(label::CellName, unit),
             ExportLabel(label::CellSelected, unit)});
    for (const UtabCellRecord& cell : m_cells)
        out.Row({ExportItem::Whole(cell.scramblingCode), ExportItem::Real(cell.value), ExportItem::Real(cell.maximum),
                 cell.cellName, KeywordText(SelectedElement(), cell.selected)});
    // The history block follows the cell rows, and ParseImport reads it last as well.
    WriteHistoryText(out);
}

bool CUtabData::ParseImport(int version, ImportRows& rows)
{
    const ExchangeFormat& format = rows.Format();
    const FieldDescriptor& noise = NoiseFlagElement();
    QString average, overdrive, total, totalMax, analog, analogNoise, analogMax, analogMaxNoise;
    QStringList items;
    // The header rows must follow WriteText's order. Unlike the SPEC and TAB imports, no spatial
    // average row is expected.
    if (!ParseImportParameters(version, rows) || !rows.NextValue(label::AverageFlag, average)
        || !ParseKeywordItem(AverageFlagElement(), average, m_averageFlag)
        || !rows.NextValue(label::OverdriveFlag, overdrive)
        || !ParseKeywordItem(OverdriveFlagElement(), overdrive, m_overdriveFlag)
        || !rows.NextValue(label::UtabTotal, total) || !ParseFloatItem(format, total, m_total)
        || !rows.NextValue(label::UtabTotalMax, totalMax) || !ParseFloatItem(format, totalMax, m_totalMax)
        || !rows.NextValue(label::UtabAnalog, analog) || !ParseFloatItem(format, analog, m_analog)
        || !rows.NextValue(label::AnalogNoiseFlag, analogNoise) || !ParseKeywordItem(noise, analogNoise, m_analogNoise)
        || !rows.NextValue(label::UtabAnalogMax, analogMax) || !ParseFloatItem(format, analogMax, m_analogMax)
        || !rows.NextValue(label::AnalogMaxNoiseFlag, analogMaxNoise)
        || !ParseKeywordItem(noise, analogMaxNoise, m_analogMaxNoise) || !rows.NextEmpty()
        || !rows.NextLabelled(ExportLabel(label::ScramblingCode, QString()), items))
        return false;
    m_cells.clear();
    while (rows.NextRecord(items)) {
        // Five items is the least a cell can have: code, value, maximum, name and selected flag.
        if (items.size() < 5)
            return false;
        UtabCellRecord cell;
        std::int32_t code = 0;
        const qsizetype last = items.size() - 1;
        // Items 3 through last-1 form the name. For example, 7 items give mid(3, 3), so items 3..5
        // are joined by the separator and item 6 is the selected flag.
        cell.cellName = items.mid(3, items.size() - 4).join(format.separator);
        // The code must be a whole number in 0..511, the same bound as kMaxScramblingCode in
        // ParseData.
        if (cell.cellName.size() > kRecordNameMaxLength || !ParseWholeItem(items[0], 0, 511, code)
            || !ParseFloatItem(format, items[1], cell.value) || !ParseFloatItem(format, items[2], cell.maximum)
            || !ParseKeywordItem(SelectedElement(), items[last], cell.selected))
            return false;
        cell.scramblingCode = std::int16_t(code);
        m_cells.push_back(cell);
    }
    // Unlike the SPEC and TAB imports, the rows after the cells must hold the history, not only
    // empty lines.
    return ParseHistoryImport(rows);
}

} // namespace zev
