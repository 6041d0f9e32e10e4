#pragma once

#include "survey/SurveyModel.h"

namespace zev {

// The summary rows of all measurements, grouped by the unit of their
// totals, since only totals of one unit compare: units with an exposure
// quotient first, then in the instrument's order of units. Within a unit the
// measured totals come first, highest first and ranked from 1 (the first
// marked highest); totals below the noise threshold follow unranked, as
// their true level is not known. Ties keep the datasets' order.
std::vector<SurveySummaryRow> RankSummary(const std::vector<SurveyDataset>& datasets);

} // namespace zev
