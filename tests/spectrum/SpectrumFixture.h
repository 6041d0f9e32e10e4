#pragma once

#include "data/SpecData.h"

#include <QString>

#include <memory>
#include <vector>

namespace zev::test {

// A SPEC content with the given levels: point i at fmin + i x resolution.
std::unique_ptr<CSpecData> MakeSpectrum(const std::vector<float>& levels, double fmin, double resolution,
                                        const QString& unit = QStringLiteral("dBm"), double rbw = 1000.0,
                                        double threshold = -100.0);

} // namespace zev::test
