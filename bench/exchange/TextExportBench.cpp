// Text export of 20 spectra of 20,000 values each, against writing the same
// bytes to a file with one buffered write. Prints the throughput ratio.
#include "../BestTime.h"
#include "core/Prompt.h"
#include "data/Database.h"
#include "data/DatasetHeader.h"
#include "data/DatasetLabels.h"
#include "data/DatasetText.h"
#include "data/SpecData.h"
#include "data/exchange/DatasetExporter.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int kDatasets = 20;
constexpr int kValues = 20000;
constexpr int kRepetitions = 5;

// One spectrum is added as 20 datasets that differ only in their minute. Every sub-dataset of each
// one is selected, and so is the device, so the export covers all of them.
void Fill(zev::Database& db)
{
    zev::CSpecData spec;
    spec.CreateDefaultParameters();
    spec.Parameter(zev::label::Fmin)->SetFromText(QStringLiteral("100000"));
    spec.Parameter(zev::label::DeviceSerial)->SetFromText(QStringLiteral("BENCH-1"));
    spec.SetResolution(25000.0);
    for (int i = 0; i < kValues; ++i)
        spec.Values().push_back(float(-80.0 + (i % 1000) * 0.0137));
    for (int d = 0; d < kDatasets; ++d) {
        auto header = std::make_unique<zev::CDatasetHeader>();
        // The minute is padded to two digits, so d = 5 gives "10:05:00", and every dataset gets
        // its own time.
        zev::ParseHeaderLine(*header, QStringLiteral("SPEC,MAN,01.02.07,10:%1:00").arg(d, 2, 10, QLatin1Char('0')), false);
        zev::DatasetNode& node = db.AddDataset(QStringLiteral("BENCH-1"), std::move(header), spec);
        node.header->SetAllSubsSelected(true);
    }
    db.Tree().FindDevice(QStringLiteral("BENCH-1"))->selected = true;
}

} // namespace

int main()
{
    QTemporaryDir dir;
    zev::Database db;
    db.CreateDatabase(dir.filePath(QStringLiteral("bench.zvd")));
    Fill(db);

    zev::FixedAnswerPrompt prompt(zev::PromptAnswer::Yes);
    const zev::ExportOptions options{false, QStringLiteral(","), QStringLiteral("."), QString(), QString(), false};
    const QString exportPath = dir.filePath(QStringLiteral("export.csv"));
    bool ok = true;
    // Each repetition builds a new exporter and overwrites the same file. Because of `&& ok`, one
    // failed run keeps ok false even if later runs succeed.
    const double exportMs = zev::bench::BestMilliseconds(kRepetitions, [&] {
        zev::DatasetExporter exporter(options, db, prompt);
        ok = exporter.ExportText(exportPath) && ok;
    });

    // The last export's output is read back so that the reference write handles exactly the same
    // bytes.
    QFile produced(exportPath);
    produced.open(QIODevice::ReadOnly);
    const QByteArray bytes = produced.readAll();
    const QString copyPath = dir.filePath(QStringLiteral("copy.csv"));
    const double writeMs = zev::bench::BestMilliseconds(kRepetitions, [&] {
        QFile copy(copyPath);
        // Truncate makes each repetition write into an empty file, as the export does.
        copy.open(QIODevice::WriteOnly | QIODevice::Truncate);
        copy.write(bytes);
    });

    // Megabytes are decimal (1e6 bytes); for example, 10 MB written in 50 ms gives 200 MB/s.
    const double megabytes = double(bytes.size()) / 1e6;
    std::printf("text export: %d datasets x %d values, %.1f MB, %s\n", kDatasets, kValues, megabytes,
                ok ? "ok" : "FAILED");
    std::printf("export %.1f ms (%.1f MB/s), one buffered write %.1f ms (%.1f MB/s)\n", exportMs,
                megabytes / (exportMs / 1000.0), writeMs, megabytes / (writeMs / 1000.0));
    // Dividing write time by export time gives export throughput over write throughput: 1.0 means
    // the export keeps pace with one plain write, and 0.25 means it is four times slower.
    std::printf("ratio export/write throughput: %.3f\n", writeMs / exportMs);
    return ok ? 0 : 1;
}
