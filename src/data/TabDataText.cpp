// The TAB block of the export: totals, then one line per service.
#include "data/TabData.h"

#include "data/DatasetElements.h"
#include "data/DatasetLabels.h"
#include "data/ExchangeFormat.h"

#include <cmath>

namespace zev {

void CTabData::WriteText(ExportRowSink& out) const
{
    const QString unit = UnitKeyword();
    // One noise descriptor serves both totals and every service row.
    const FieldDescriptor& noise = NoiseFlagElement();
    out.Row({ExportLabel(label::SpatialAverages, unit), ExportItem::Whole(m_spatialAverages)});
    out.Row({ExportLabel(label::AverageFlag, unit), KeywordText(AverageFlagElement(), m_averageFlag)});
    out.Row({ExportLabel(label::OverdriveFlag, unit), KeywordText(OverdriveFlagElement(), m_overdriveFlag)});
    out.Row({ExportLabel(label::TotalValue, unit), ExportItem::Real(m_total)});
    out.Row({ExportLabel(label::TotalNoiseFlag, unit), KeywordText(noise, m_totalNoise)});
    out.Row({ExportLabel(label::OthersValue, unit), ExportItem::Real(m_others)});
    out.Row({ExportLabel(label::OthersNoiseFlag, unit), KeywordText(noise, m_othersNoise)});
    out.EmptyRow();
    // This is the column header row. ParseImport locates it by its first label only.
    out.Row({ExportLabel(label::ServiceValue, unit), ExportLabel(label::ServiceNoiseFlag, unit),
             ExportLabel(label::ServiceName, unit), ExportLabel(label::LowerFrequency, unit),
             ExportLabel(label::UpperFrequency, unit)});
    for (const TabServiceRecord& service : m_services)
        out.Row({ExportItem::Real(service.value), KeywordText(noise, service.noiseFlag), service.serviceName,
                 ExportItem::Frequency(service.lowerFrequency), ExportItem::Frequency(service.upperFrequency)});
}

bool CTabData::ParseImport(int version, ImportRows& rows)
{
    const ExchangeFormat& format = rows.Format();
    const FieldDescriptor& noise = NoiseFlagElement();
    QString savg, average, overdrive, total, totalNoise, others, othersNoise;
    QStringList items;
    // The header rows must come in WriteText's order, each under its expected label. The first
    // failing step rejects the import, and the members parsed before it stay overwritten.
    if (!ParseImportParameters(version, rows) || !rows.NextValue(label::SpatialAverages, savg)
        || !ParseWholeItem(savg, 0, 999999, m_spatialAverages) || !rows.NextValue(label::AverageFlag, average)
        || !ParseKeywordItem(AverageFlagElement(), average, m_averageFlag)
        || !rows.NextValue(label::OverdriveFlag, overdrive)
        || !ParseKeywordItem(OverdriveFlagElement(), overdrive, m_overdriveFlag)
        || !rows.NextValue(label::TotalValue, total) || !ParseFloatItem(format, total, m_total)
        || !rows.NextValue(label::TotalNoiseFlag, totalNoise) || !ParseKeywordItem(noise, totalNoise, m_totalNoise)
        || !rows.NextValue(label::OthersValue, others) || !ParseFloatItem(format, others, m_others)
        || !rows.NextValue(label::OthersNoiseFlag, othersNoise)
        || !ParseKeywordItem(noise, othersNoise, m_othersNoise) || !rows.NextEmpty()
        || !rows.NextLabelled(ExportLabel(label::ServiceValue, QString()), items))
        return false;
    // Services from an earlier parse are dropped before the records are appended.
    m_services.clear();
    while (rows.NextRecord(items)) {
        // Five items is the least a record can have: value, flag, name and two frequencies.
        if (items.size() < 5)
            return false;
        TabServiceRecord service;
        // A name holding the separator spans several items between the flag
        // and the two frequencies.
        service.serviceName = items.mid(2, items.size() - 4).join(format.separator);
        const qsizetype last = items.size() - 1;
        // The length is checked after rejoining, so the separators count toward the 15 characters.
        if (service.serviceName.size() > kRecordNameMaxLength || !ParseFloatItem(format, items[0], service.value)
            || !ParseKeywordItem(noise, items[1], service.noiseFlag)
            || !format.ParseNumber(items[last - 1], service.lowerFrequency)
            || !format.ParseNumber(items[last], service.upperFrequency))
            return false;
        m_services.push_back(service);
    }
    // Anything other than empty lines after the last service makes the import fail.
    return rows.OnlyEmptyLinesLeft();
}

} // namespace zev
