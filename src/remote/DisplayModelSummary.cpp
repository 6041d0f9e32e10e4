/*
 * Builds a short summary of a dataset, both as JSON and as a one-line text. DatasetSummaryJson
 * records the type and unit, then adds fields that depend on the concrete dataset class: the point
 * count and highest peaks for spectra, totals for table types and the value for single values.
 * DatasetSummaryLine builds that JSON and formats the line from whichever keys it contains.
 */
#include "remote/DisplayModelSummary.h"

#include "config/FieldValue.h"
#include "data/DatasetLabels.h"
#include "data/DatasetTypes.h"
#include "data/SpecData.h"
#include "data/TabData.h"
#include "data/UtabData.h"
#include "data/ValData.h"

#include <QJsonArray>

#include <algorithm>

namespace zev {
namespace {

// Highest local maxima of the trace (a plateau counts once, at its start).
std::vector<SpectrumPeak> TracePeaks(const CSpecData& spec, int count)
{
    std::vector<SpectrumPeak> peaks;
    const auto* fmin = dynamic_cast<const FrequencyValue*>(spec.Parameter(label::Fmin));
    const double start = fmin ? fmin->Value() : 0.0;
    const std::vector<float>& values = spec.Values();
    const size_t n = values.size();
    // Example: the values 1, 3, 3, 2, 5 give a peak at index 1 (the plateau 3, 3 counted at its
    // start) and one at index 4 (the last point, higher than its neighbour); after sorting, the
    // level-5 peak comes first.
    for (size_t i = 0; i < n; ++i) {
        const bool risesTo = i == 0 || values[i] > values[i - 1];
        size_t j = i;
        while (j + 1 < n && values[j + 1] == values[i])
            ++j;
        const bool fallsAfter = j + 1 == n || values[j + 1] < values[i];
        // A trace of one point has no neighbours and gives no peak.
        if (risesTo && fallsAfter && n > 1)
            peaks.push_back({start + double(i) * spec.Resolution(), values[i], QString()});
        // Skips the rest of the plateau so it is not tested again.
        i = j;
    }
    // The sort is stable, so peaks of equal level stay in frequency order.
    std::stable_sort(peaks.begin(), peaks.end(),
                     [](const SpectrumPeak& a, const SpectrumPeak& b) { return a.level > b.level; });
    if (int(peaks.size()) > count)
        peaks.resize(size_t(count));
    return peaks;
}

} // namespace

QJsonObject DatasetSummaryJson(const CDatasetData& dataset, const PeakList* peaks, int peakCount)
{
    QJsonObject json;
    json[QStringLiteral("type")] = KeywordOfType(dataset.TypeMask());
    json[QStringLiteral("unit")] = dataset.UnitKeyword();
    if (const auto* spec = dynamic_cast<const CSpecData*>(&dataset)) {
        std::vector<SpectrumPeak> top;
        // Peaks already found for the display are preferred; the trace is searched here only when
        // there are none.
        if (peaks && !peaks->empty()) {
            top = peaks->Highest(std::size_t(std::max(peakCount, 0)));
        } else {
            top = TracePeaks(*spec, peakCount);
        }
        QJsonArray list;
        for (const SpectrumPeak& peak : top)
            list.append(QJsonObject{{QStringLiteral("frequency"), peak.frequency}, {QStringLiteral("level"), peak.level}});
        json[QStringLiteral("points")] = int(spec->Values().size());
        json[QStringLiteral("peaks")] = list;
    } else if (const auto* tab = dynamic_cast<const CTabData*>(&dataset)) {
        json[QStringLiteral("total")] = double(tab->Total());
    } else if (const auto* val = dynamic_cast<const CValData*>(&dataset)) {
        json[QStringLiteral("value")] = double(val->Value());
    } else if (const auto* utab = dynamic_cast<const CUtabData*>(&dataset)) {
        json[QStringLiteral("total")] = double(utab->Total());
        json[QStringLiteral("totalMax")] = double(utab->TotalMax());
        json[QStringLiteral("cells")] = int(utab->Cells().size());
    }
    return json;
}

QString DatasetSummaryLine(const CDatasetData& dataset, const PeakList* peaks, int peakCount)
{
    const QJsonObject json = DatasetSummaryJson(dataset, peaks, peakCount);
    const QString unit = json.value(QStringLiteral("unit")).toString();
    auto level = [&unit](double value) { return QString::number(value, 'f', 2) + QLatin1Char(' ') + unit; };
    QString line = json.value(QStringLiteral("type")).toString();
    // The keys tell the types apart: a UTAB summary has both total and totalMax, so totalMax is
    // tested before total.
    if (json.contains(QStringLiteral("peaks"))) {
        QStringList parts;
        for (const QJsonValue& peak : json.value(QStringLiteral("peaks")).toArray()) {
            const QJsonObject p = peak.toObject();
            // Frequencies are divided by 1e6 and shown with three decimals, and levels with two:
            // 945000000 and -30.5 give "945.000 MHz -30.50" followed by the unit.
            parts << QStringLiteral("%1 MHz %2")
                         .arg(p.value(QStringLiteral("frequency")).toDouble() / 1e6, 0, 'f', 3)
                         .arg(level(p.value(QStringLiteral("level")).toDouble()));
        }
        // A spectrum without peaks still says so with "none".
        line += QStringLiteral(" peaks ") + (parts.isEmpty() ? QStringLiteral("none") : parts.join(QStringLiteral(", ")));
    } else if (json.contains(QStringLiteral("totalMax"))) {
        line += QStringLiteral(" total %1, total max %2, %3 cells")
                    .arg(level(json.value(QStringLiteral("total")).toDouble()),
                         level(json.value(QStringLiteral("totalMax")).toDouble()))
                    .arg(json.value(QStringLiteral("cells")).toInt());
    } else if (json.contains(QStringLiteral("total"))) {
        line += QStringLiteral(" total ") + level(json.value(QStringLiteral("total")).toDouble());
    } else if (json.contains(QStringLiteral("value"))) {
        line += QStringLiteral(" value ") + level(json.value(QStringLiteral("value")).toDouble());
    }
    return line;
}

} // namespace zev
