#pragma once

#include "survey/SurveyModel.h"

namespace zev {

// The summary rows of all measurements, highest total exposure first:
// measurements with an exposure quotient by it, descending; after them the
// others, whose totals compare only within one quantity, grouped by unit
// quantity and descending by their linear value. Ties keep the datasets'
// order. The first row is marked highest.
std::vector<SurveySummaryRow> RankSummary(const std::vector<SurveyDataset>& datasets);

} // namespace zev
