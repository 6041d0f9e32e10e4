// Parsing a SPEC text of 100,000 values, against a plain strtod loop over the
// same fields.
#include "../BestTime.h"
#include "data/DatasetText.h"
#include "data/SpecData.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kValues = 100000;
constexpr int kRepetitions = 10;

} // namespace

int main()
{
    // The five leading fields come before the levels, and the fifth is the value count (100,000
    // here), so the parser expects exactly kValues levels after it.
    QStringList fields{QStringLiteral("2"), QStringLiteral("OK"), QStringLiteral("OK"), QStringLiteral("25000"),
                       QString::number(kValues)};
    // Levels repeat every 1,000 points, rising from -80.0 by 0.0137; for example, i = 1001 gives
    // -79.9863, written with four decimals.
    for (int i = 0; i < kValues; ++i)
        fields.append(QString::number(-80.0 + (i % 1000) * 0.0137, 'f', 4));
    const QString text = fields.join(QLatin1Char(','));
    const QByteArray latin = text.toLatin1();

    double sum = 0;
    // The loop converts every field, including the five leading ones, where "OK" yields 0. The
    // result is added to `sum` and printed as the checksum, so the conversions are used.
    const double strtodMs = zev::bench::BestMilliseconds(kRepetitions, [&] {
        const char* p = latin.constData();
        const char* end = p + latin.size();
        while (p < end) {
            char* next = nullptr;
            sum += std::strtod(p, &next);
            p = next;
            while (p < end && *p != ',')
                ++p;
            // This skips the comma; after the last field p becomes end + 1, which ends the loop.
            ++p;
        }
    });
    std::size_t values = 0;
    const double parseMs = zev::bench::BestMilliseconds(kRepetitions, [&] {
        zev::CSpecData spec;
        zev::ParseDatasetText(spec, text, 3, true);
        // `values` keeps the size from the last run, and the exit code checks it against kValues.
        values = spec.Values().size();
    });
    std::printf("SPEC text of %zu values, %lld characters (checksum %.1f)\n", values,
                static_cast<long long>(text.size()), sum);
    std::printf("strtod loop: %.3f ms, ParseDatasetText: %.3f ms, ratio %.1f\n", strtodMs, parseMs, parseMs / strtodMs);
    return values == kValues ? 0 : 1;
}
