// The VAL block of the export: flags, the value, then the history.
#include "data/ValData.h"

#include "data/DatasetElements.h"
#include "data/DatasetLabels.h"
#include "data/ExchangeFormat.h"

namespace zev {

// Writes five labelled rows, each label built with the unit keyword, in the order ParseImport
// reads them back. The average and overdrive flags come from the base class, and the history rows
// follow the noise flag.
void CValData::WriteText(ExportRowSink& out) const
{
    const QString unit = UnitKeyword();
    out.Row({ExportLabel(label::SpatialAverages, unit), ExportItem::Whole(m_spatialAverages)});
    out.Row({ExportLabel(label::AverageFlag, unit), KeywordText(AverageFlagElement(), m_averageFlag)});
    out.Row({ExportLabel(label::OverdriveFlag, unit), KeywordText(OverdriveFlagElement(), m_overdriveFlag)});
    out.Row({ExportLabel(label::ValValue, unit), ExportItem::Real(m_value)});
    out.Row({ExportLabel(label::ValueNoiseFlag, unit), KeywordText(NoiseFlagElement(), m_valueNoise)});
    WriteHistoryText(out);
}

// Each label is read and parsed in strict order, and the && chain stops at the first missing row
// or bad item. Fields already parsed keep their new values after a failure, and the value is
// parsed with the format the rows carry.
bool CValData::ParseImport(int version, ImportRows& rows)
{
    QString savg, average, overdrive, value, noise;
    return ParseImportParameters(version, rows) && rows.NextValue(label::SpatialAverages, savg)
           && ParseWholeItem(savg, 0, 999999, m_spatialAverages) && rows.NextValue(label::AverageFlag, average)
           && ParseKeywordItem(AverageFlagElement(), average, m_averageFlag)
           && rows.NextValue(label::OverdriveFlag, overdrive)
           && ParseKeywordItem(OverdriveFlagElement(), overdrive, m_overdriveFlag)
           && rows.NextValue(label::ValValue, value) && ParseFloatItem(rows.Format(), value, m_value)
           && rows.NextValue(label::ValueNoiseFlag, noise) && ParseKeywordItem(NoiseFlagElement(), noise, m_valueNoise)
           && ParseHistoryImport(rows);
}

} // namespace zev
