#pragma once

// A stored-like SPEC dataset of `points` levels over 80 MHz to about 2 GHz in
// dBm: noise around -90 dBm with seven carriers at -30 dBm, the same for
// every run (fixed seed). The input of the spectrum drawing and report
// benchmarks.
#include "data/DatasetLabels.h"
#include "data/SpecData.h"

#include <QString>

#include <memory>
#include <random>

namespace zev::bench {

inline std::unique_ptr<CSpecData> MakeSpectrum(std::size_t points)
{
    auto spec = std::make_unique<CSpecData>();
    spec->SetVersion(3);
    spec->CreateDefaultParameters();
    const double fmin = 80e6;
    const double step = 2e9 / double(points);
    spec->Parameter(label::Fmin)->SetFromText(QString::number(fmin, 'f', 0));
    spec->Parameter(label::Fmax)->SetFromText(QString::number(fmin + step * double(points - 1), 'f', 0));
    spec->Parameter(label::Unit)->SetFromText(QStringLiteral("dBm"));
    spec->SetResolution(step);
    std::mt19937 random(7);
    std::normal_distribution<float> noise(-90.0f, 2.0f);
    spec->Values().resize(points);
    for (float& level : spec->Values())
        level = noise(random);
    for (std::size_t carrier = 1; carrier < 8; ++carrier)
        spec->Values()[carrier * points / 8] = -30.0f;
    return spec;
}

} // namespace zev::bench
