#include "survey/SurveySummary.h"

#include "remote/SpectrumEvaluation.h"

#include <algorithm>

namespace zev {

std::vector<SurveySummaryRow> RankSummary(const std::vector<SurveyDataset>& datasets)
{
    std::vector<SurveySummaryRow> rows;
    for (std::size_t d = 0; d < datasets.size(); ++d)
        for (std::size_t m = 0; m < datasets[d].measurements.size(); ++m)
            rows.push_back({int(d), int(m), false});
    const auto measurement = [&datasets](const SurveySummaryRow& row) -> const SurveyMeasurement& {
        return datasets[std::size_t(row.datasetIndex)].measurements[std::size_t(row.measurementIndex)];
    };
    std::stable_sort(rows.begin(), rows.end(), [&](const SurveySummaryRow& a, const SurveySummaryRow& b) {
        const SurveyMeasurement& x = measurement(a);
        const SurveyMeasurement& y = measurement(b);
        if (x.exposure.has_value() != y.exposure.has_value())
            return x.exposure.has_value();
        if (x.exposure)
            return *x.exposure > *y.exposure;
        const QString qx = QuantityOfUnit(x.unitKeyword);
        const QString qy = QuantityOfUnit(y.unitKeyword);
        if (qx != qy)
            return qx < qy;
        return x.totalLinear > y.totalLinear;
    });
    if (!rows.empty())
        rows.front().highest = true;
    return rows;
}

} // namespace zev
