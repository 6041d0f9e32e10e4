#pragma once

#include "data/readout/DatasetReadout.h"

#include <QString>

namespace zev {

// What a finished job on the instrument's datasets did, in a few words for
// the status bar ("5 datasets read"); empty when it did nothing worth saying.
// A read-out that was stopped or failed still names the datasets it kept.
QString DeviceDatasetDoneText(DeviceDatasetTask task, const DatasetReadout& job);

} // namespace zev
