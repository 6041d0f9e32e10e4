#pragma once

#include "remote/SpectrumState.h"

#include <QJsonObject>
#include <QString>

#include <vector>

namespace zev {

class CDatasetData;

// The main values of a dataset, for the placeholder pages and the
// command-line logger: SPEC the highest peaks (the evaluated peak list when
// given, else the highest local maxima of the trace), TAB the total, VAL the
// value, UTAB the totals. Levels stay in the dataset's unit.
QJsonObject DatasetSummaryJson(const CDatasetData& dataset, const PeakList* peaks = nullptr,
                               int peakCount = 3);
// The same in one line of text, e.g. "SPEC peaks 900.000 MHz -31.20 dBm, ...".
QString DatasetSummaryLine(const CDatasetData& dataset, const PeakList* peaks = nullptr,
                           int peakCount = 3);

} // namespace zev
