// Opening an index of 10,000 datasets, against reading the same file's bytes.
#include "../BestTime.h"
#include "../SyntheticIndex.h"
#include "data/Database.h"
#include "data/DatasetText.h"
#include "data/IndexFile.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// main exits with 1 unless the opened database lists exactly this many datasets, so this count and
// the one passed to WriteSyntheticIndex must stay equal.
constexpr int kDatasets = 10000;
constexpr int kRepetitions = 20;

} // namespace

int main()
{
    QTemporaryDir dir;
    const QString index = dir.filePath(QStringLiteral("bench.zvd"));
    WriteSyntheticIndex(index, kDatasets);
    qint64 bytes = 0;
    // Reading the raw bytes is the floor that the open time is divided by, so a ratio of 1.0 would
    // mean that parsing the index costs nothing beyond the file read.
    const double readMs = zev::bench::BestMilliseconds(kRepetitions, [&] {
        QFile file(index);
        file.open(QIODevice::ReadOnly);
        bytes = file.readAll().size();
    });
    std::size_t datasets = 0;
    // Each repetition opens a new Database so that nothing from an earlier open is reused;
    // `datasets` keeps the count from the last run for the exit check.
    const double openMs = zev::bench::BestMilliseconds(kRepetitions, [&] {
        zev::Database db;
        db.OpenDatabase(index);
        datasets = db.AllDatasets().size();
    });
    std::printf("index of %zu datasets, %lld bytes\n", datasets, static_cast<long long>(bytes));
    std::printf("read bytes: %.3f ms, open index: %.3f ms, ratio %.1f\n", readMs, openMs, openMs / readMs);
    return datasets == kDatasets ? 0 : 1;
}
