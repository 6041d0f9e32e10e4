/*
 * Orders and ranks the summary rows. Every measurement of every dataset gets a row, and a stable
 * sort groups the rows by unit. Within a unit it puts measured totals before those below noise,
 * highest linear total first, and a final pass numbers the ranks per unit.
 */
#include "survey/SurveySummary.h"

#include "survey/SurveyMeasurements.h"

#include <QStringList>

#include <algorithm>

namespace zev {
namespace {

// The instrument's units in its own order.
const QStringList kUnitOrder =
    QStringLiteral("dBm,dBV,dBmV,dBuV,dBV/m,dBmV/m,dBuV/m,dBA/m,V/m,A/m,W/m^2,W/cm^2,%,A").split(QLatin1Char(','));

// Where a unit's group stands: units with an exposure quotient first.
int GroupOrder(const QString& unit)
{
    const qsizetype index = kUnitOrder.indexOf(unit);
    const int place = index < 0 ? int(kUnitOrder.size()) : int(index);
    // A unit with an exposure quotient gets a negative place, so it sorts before all others while
    // keeping the list's order among such units. With 14 listed units, such a unit at index 8 gets
    // 8 - 14 - 1 = -7. An unlisted unit takes place 14.
    return ExposureQuotient(0.0, unit).has_value() ? place - int(kUnitOrder.size()) - 1 : place;
}

} // namespace

std::vector<SurveySummaryRow> RankSummary(const std::vector<SurveyDataset>& datasets)
{
    std::vector<SurveySummaryRow> rows;
    for (std::size_t d = 0; d < datasets.size(); ++d)
        for (std::size_t m = 0; m < datasets[d].measurements.size(); ++m)
            rows.push_back({int(d), int(m), false, 0});
    const auto measurement = [&datasets](const SurveySummaryRow& row) -> const SurveyMeasurement& {
        return datasets[std::size_t(row.datasetIndex)].measurements[std::size_t(row.measurementIndex)];
    };
    std::stable_sort(rows.begin(), rows.end(), [&](const SurveySummaryRow& a, const SurveySummaryRow& b) {
        const SurveyMeasurement& x = measurement(a);
        const SurveyMeasurement& y = measurement(b);
        if (x.unitKeyword != y.unitKeyword) {
            const int gx = GroupOrder(x.unitKeyword);
            const int gy = GroupOrder(y.unitKeyword);
            // Only unlisted units of the same kind share a place, and then their keywords decide.
            return gx != gy ? gx < gy : x.unitKeyword < y.unitKeyword;
        }
        if (x.totalBelowNoise != y.totalBelowNoise)
            return !x.totalBelowNoise;
        return x.totalLinear > y.totalLinear;
    });
    int rank = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const SurveyMeasurement& m = measurement(rows[i]);
        // The rank restarts at each unit group. Rows below noise sit last in their group and keep
        // rank 0.
        if (i == 0 || measurement(rows[i - 1]).unitKeyword != m.unitKeyword)
            rank = 0;
        if (m.totalBelowNoise)
            continue;
        rows[i].rank = ++rank;
        rows[i].highest = rank == 1;
    }
    return rows;
}

} // namespace zev
