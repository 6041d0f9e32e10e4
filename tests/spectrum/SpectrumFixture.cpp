/*
 * Builds a version 3 SPEC dataset in memory: default parameters first, then Fmin, Fmax, RBW, unit
 * and threshold set from text, then the resolution and the levels.
 */
#include "SpectrumFixture.h"

#include "data/DatasetLabels.h"

namespace zev::test {

std::unique_ptr<CSpecData> MakeSpectrum(const std::vector<float>& levels, double fmin, double resolution,
                                        const QString& unit, double rbw, double threshold)
{
    auto spec = std::make_unique<CSpecData>();
    spec->SetVersion(3);
    spec->CreateDefaultParameters();
    // Fmax is the last point's frequency: 17 points from 900 MHz at 100 kHz give 901.6 MHz, and an
    // empty vector gives Fmax = Fmin.
    const double fmax = fmin + double(levels.empty() ? 0 : levels.size() - 1) * resolution;
    spec->Parameter(label::Fmin)->SetFromText(QString::number(fmin, 'f', 3));
    spec->Parameter(label::Fmax)->SetFromText(QString::number(fmax, 'f', 3));
    spec->Parameter(label::Rbw)->SetFromText(QString::number(rbw, 'g', 17));
    spec->Parameter(label::Unit)->SetFromText(unit);
    spec->Parameter(label::Threshold)->SetFromText(QString::number(threshold));
    spec->SetResolution(resolution);
    spec->Values() = levels;
    return spec;
}

} // namespace zev::test
