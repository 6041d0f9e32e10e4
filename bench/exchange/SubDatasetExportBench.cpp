// Text export of one dataset with 50 sub-datasets against 50 datasets of one
// sub-dataset each, the same spectra in both. Reading a dataset file once per
// export keeps the ratio near 1; reading it once per sub-dataset makes the
// many-sub dataset grow with the square of its sub-dataset count.
#include "TextExportRun.h"
#include "data/DatasetHeader.h"
#include "data/DatasetText.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int kSubs = 50;
constexpr int kValues = 4000;
constexpr int kRepetitions = 5;

// `datasets` datasets of `subs` sub-datasets each, all selected.
void Fill(zev::Database& db, int datasets, int subs)
{
    const zev::CSpecData spec = zev::bench::ExportSpectrum(kValues, 1000, 0.0137);
    for (int d = 0; d < datasets; ++d) {
        auto header = std::make_unique<zev::CDatasetHeader>();
        zev::ParseHeaderLine(*header, QStringLiteral("SPEC,MAN,01.02.07,10:%1:00").arg(d, 2, 10, QLatin1Char('0')), false);
        header->SetSubCount(subs);
        zev::DatasetNode& node = db.AddDataset(QStringLiteral("BENCH-1"), std::move(header), spec);
        for (int s = 1; s < subs; ++s)
            db.AppendSubDataset(node, spec);
        node.header->SetAllSubsSelected(true);
    }
    db.Tree().FindDevice(QStringLiteral("BENCH-1"))->selected = true;
}

} // namespace

int main()
{
    QTemporaryDir dir;
    zev::Database many;
    many.CreateDatabase(dir.filePath(QStringLiteral("many.zvd")));
    Fill(many, 1, kSubs);
    zev::Database single;
    single.CreateDatabase(dir.filePath(QStringLiteral("single.zvd")));
    Fill(single, kSubs, 1);

    bool ok = true;
    using zev::bench::TextExportMilliseconds;
    const double manyMs = TextExportMilliseconds(many, dir.filePath(QStringLiteral("many.csv")), kRepetitions, ok);
    const double singleMs =
        TextExportMilliseconds(single, dir.filePath(QStringLiteral("single.csv")), kRepetitions, ok);
    std::printf("text export of %d sub-datasets of %d values: one dataset %.1f ms, %d datasets %.1f ms, %s\n", kSubs,
                kValues, manyMs, kSubs, singleMs, ok ? "ok" : "FAILED");
    std::printf("ratio time per sub-dataset, %d-sub dataset / 1-sub datasets: %.3f\n", kSubs, manyMs / singleMs);
    return ok ? 0 : 1;
}
