#pragma once

#include "survey/SurveyModel.h"

#include <memory>

namespace zev {

class CDatasetData;
class CDatasetHeader;

// The result of one sub-dataset (`sub` from 0) of a dataset: its values,
// table and chart by type (TAB: services with exposure quotients where the
// unit is "%"; SPEC: the highest peaks of the peak list and the band
// integral when it is switched on; LIST, VAL: value, maximum and duty
// cycle; UTAB: the totals and the cells), with date, time, store mode,
// comment, standard and service table.
SurveyMeasurement MeasureSubDataset(const CDatasetHeader& header, int sub, std::unique_ptr<CDatasetData> content);

// The exposure quotient of a value (1 = the limit) when its unit gives one:
// "%" is the exposure in percent of the limit.
std::optional<double> ExposureQuotient(double value, const QString& unitKeyword);

} // namespace zev
