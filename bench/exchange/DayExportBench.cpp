// Text export of a day-long recording (one dataset of 8,640 SPEC
// sub-datasets of 1,000 points, one every 10 s) against a dataset of 10 such
// sub-datasets, as time per sub-dataset. Reading the file once per export
// keeps the ratio near 1; finding each sub-dataset from the start of the file
// makes it grow with the recording's length.
#include "TextExportRun.h"
#include "data/DatasetHeader.h"
#include "data/DatasetText.h"

#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int kDaySubs = 8640;
constexpr int kShortSubs = 10;
constexpr int kValues = 1000;

// One selected dataset of `subs` sub-datasets.
void Fill(zev::Database& db, int subs)
{
    const zev::CSpecData spec = zev::bench::ExportSpectrum(kValues, 500, 0.0271);
    auto header = std::make_unique<zev::CDatasetHeader>();
    zev::ParseHeaderLine(*header, QStringLiteral("SPEC,MAN,01.02.07,10:00:00"), false);
    header->SetSubCount(subs);
    zev::DatasetNode& node = db.AddDataset(QStringLiteral("BENCH-1"), std::move(header), spec);
    for (int s = 1; s < subs; ++s)
        db.AppendSubDataset(node, spec);
    node.header->SetAllSubsSelected(true);
    db.Tree().FindDevice(QStringLiteral("BENCH-1"))->selected = true;
}

} // namespace

int main()
{
    QTemporaryDir dir;
    zev::Database day;
    day.CreateDatabase(dir.filePath(QStringLiteral("day.zvd")));
    Fill(day, kDaySubs);
    zev::Database shortRun;
    shortRun.CreateDatabase(dir.filePath(QStringLiteral("short.zvd")));
    Fill(shortRun, kShortSubs);

    bool ok = true;
    using zev::bench::TextExportMilliseconds;
    const double dayMs = TextExportMilliseconds(day, dir.filePath(QStringLiteral("day.csv")), 2, ok);
    const double shortMs = TextExportMilliseconds(shortRun, dir.filePath(QStringLiteral("short.csv")), 20, ok);
    const double dayPerSub = dayMs / kDaySubs;
    const double shortPerSub = shortMs / kShortSubs;
    std::printf("text export of %d values per sub-dataset: %d subs %.1f ms (%.3f ms each), "
                "%d subs %.2f ms (%.3f ms each), %s\n",
                kValues, kDaySubs, dayMs, dayPerSub, kShortSubs, shortMs, shortPerSub, ok ? "ok" : "FAILED");
    std::printf("ratio time per sub-dataset, %d / %d sub-datasets: %.2f (goal <= 1.5)\n", kDaySubs, kShortSubs,
                dayPerSub / shortPerSub);
    return ok ? 0 : 1;
}
