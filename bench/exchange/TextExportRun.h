#pragma once

// The spectrum and the timed text export the export benchmarks share.
#include "../BestTime.h"
#include "core/Prompt.h"
#include "data/Database.h"
#include "data/DatasetLabels.h"
#include "data/SpecData.h"
#include "data/exchange/DatasetExporter.h"

namespace zev::bench {

// A SPEC content of `values` levels rising in steps of `step` dB, restarting
// every `period` points.
inline CSpecData ExportSpectrum(int values, int period, double step)
{
    CSpecData spec;
    spec.CreateDefaultParameters();
    spec.Parameter(label::Fmin)->SetFromText(QStringLiteral("935212500"));
    spec.Parameter(label::DeviceSerial)->SetFromText(QStringLiteral("BENCH-1"));
    spec.SetResolution(12500.0);
    for (int i = 0; i < values; ++i)
        spec.Values().push_back(float(-80.0 + (i % period) * step));
    return spec;
}

// The best time of `repetitions` text exports of the selected datasets;
// `ok` turns false when one fails.
inline double TextExportMilliseconds(Database& db, const QString& path, int repetitions, bool& ok)
{
    FixedAnswerPrompt prompt(PromptAnswer::Yes);
    const ExportOptions options{false, QStringLiteral(","), QStringLiteral("."), QString(), QString(), false};
    return BestMilliseconds(repetitions, [&] {
        DatasetExporter exporter(options, db, prompt);
        ok = exporter.ExportText(path) && ok;
    });
}

} // namespace zev::bench
