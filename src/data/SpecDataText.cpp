// The SPEC block of the export: flags, resolution, then frequency and value
// per line.
#include "data/SpecData.h"

#include "config/FieldValue.h"
#include "data/DatasetElements.h"
#include "data/DatasetLabels.h"
#include "data/ExchangeFormat.h"

#include <cmath>

namespace zev {

void CSpecData::WriteText(ExportRowSink& out) const
{
    const QString unit = UnitKeyword();
    out.Row({ExportLabel(label::SpatialAverages, unit), ExportItem::Whole(m_spatialAverages)});
    out.Row({ExportLabel(label::AverageFlag, unit), KeywordText(AverageFlagElement(), m_averageFlag)});
    out.Row({ExportLabel(label::OverdriveFlag, unit), KeywordText(OverdriveFlagElement(), m_overdriveFlag)});
    out.Row({ExportLabel(label::FrequencyResolution, unit), ExportItem::Frequency(m_resolution)});
    out.EmptyRow();
    out.Row({ExportLabel(label::SpecFrequency, unit), ExportLabel(label::SpecValue, unit)});
    // Fmin comes from the dataset parameters, and without it the frequencies start at 0. For
    // example, Fmin 100 and resolution 0.5 put value 3 at 101.5.
    const auto* fmin = static_cast<const FrequencyValue*>(Parameter(label::Fmin));
    const double start = fmin != nullptr ? fmin->Value() : 0.0;
    for (std::size_t i = 0; i < m_values.size(); ++i)
        out.Row({ExportItem::Frequency(start + double(i) * m_resolution), ExportItem::Real(m_values[i])});
}

bool CSpecData::ParseImport(int version, ImportRows& rows)
{
    const ExchangeFormat& format = rows.Format();
    QString savg, average, overdrive, resolution;
    QStringList items;
    // The header rows must come in the order WriteText writes them. The spatial averages must lie
    // in 0..999999, the same limit ParseSpatialAverages applies. A non-finite resolution rejects
    // the import.
    if (!ParseImportParameters(version, rows) || !rows.NextValue(label::SpatialAverages, savg)
        || !ParseWholeItem(savg, 0, 999999, m_spatialAverages) || !rows.NextValue(label::AverageFlag, average)
        || !ParseKeywordItem(AverageFlagElement(), average, m_averageFlag)
        || !rows.NextValue(label::OverdriveFlag, overdrive)
        || !ParseKeywordItem(OverdriveFlagElement(), overdrive, m_overdriveFlag)
        || !rows.NextValue(label::FrequencyResolution, resolution) || !format.ParseNumber(resolution, m_resolution)
        || !std::isfinite(m_resolution) || !rows.NextEmpty()
        || !rows.NextLabelled(ExportLabel(label::SpecFrequency, QString()), items))
        return false;
    // Values from an earlier parse are dropped before the records are appended.
    m_values.clear();
    // The frequency column follows from Fmin and the resolution.
    while (rows.NextRecord(items)) {
        float value = 0.0f;
        // Each record must hold exactly two items. Only the second is parsed; the first is never
        // read.
        if (items.size() != 2 || !ParseFloatItem(format, items[1], value))
            return false;
        m_values.push_back(value);
    }
    // Anything other than empty lines after the last record makes the import fail.
    return rows.OnlyEmptyLinesLeft();
}

} // namespace zev
