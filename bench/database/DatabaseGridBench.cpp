// Opening a database of 10,000 datasets as the document and filling the
// database bar's grid model, against opening its index alone. The grid is
// filled as a view fills it: the model is rebuilt and the cells of one
// screenful are read. The goal is a ratio of at most 2.
#include "../BestTime.h"
#include "../SyntheticIndex.h"
#include "core/Notifier.h"
#include "core/Prompt.h"
#include "data/Database.h"
#include "data/DatasetText.h"
#include "data/IndexFile.h"
#include "database/DatabaseBarRows.h"
#include "database/DatabaseDoc.h"
#include "database/DatabaseFileChooser.h"
#include "database/DatasetGridModel.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int kDatasets = 10000;
constexpr int kRepetitions = 10;
constexpr int kScreenRows = 40;

class NoFiles : public zev::DatabaseFileChooser {
public:
    QString NewDatabasePath() override { return {}; }
    QString OpenDatabasePath() override { return {}; }
    QString SaveDatabaseAsPath() override { return {}; }
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString index = dir.filePath(QStringLiteral("bench.zvd"));
    WriteSyntheticIndex(index, kDatasets);
    QSettings store(dir.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
    zev::Notifier notifier;
    zev::FixedAnswerPrompt prompt(zev::PromptAnswer::Ok);
    NoFiles files;

    std::size_t opened = 0;
    const double indexMs = zev::bench::BestMilliseconds(kRepetitions, [&] {
        zev::Database db;
        db.OpenDatabase(index);
        opened = db.AllDatasets().size();
    });

    int rows = 0;
    qsizetype cells = 0;
    const double gridMs = zev::bench::BestMilliseconds(kRepetitions, [&] {
        zev::CDatabaseDoc doc(store, notifier, prompt, files);
        doc.OpenPath(index);
        zev::DatasetGridModel grid;
        grid.Rebuild(doc.Data().Tree(), doc.Devices());
        rows = grid.rowCount();
        for (int row = 0; row < std::min(rows, kScreenRows); ++row) {
            for (int column = 0; column < grid.columnCount(); ++column)
                cells += grid.data(grid.index(row, column)).toString().size();
        }
    });

    // For information: sorting the whole grid by date and time, and the rows
    // above the grid (the size row asks the file system for every dataset file).
    zev::CDatabaseDoc doc(store, notifier, prompt, files);
    doc.OpenPath(index);
    zev::DatasetGridModel grid;
    grid.Rebuild(doc.Data().Tree(), doc.Devices());
    const double sortMs = zev::bench::BestMilliseconds(kRepetitions, [&] {
        grid.sort(zev::DatasetGridModel::DateTime, Qt::AscendingOrder);
        grid.sort(zev::DatasetGridModel::DateTime, Qt::DescendingOrder);
    }) / 2.0;
    const double rowsMs =
        zev::bench::BestMilliseconds(kRepetitions, [&] { zev::MakeDatabaseBarRows(doc, doc.Devices(), true); });

    std::printf("database of %zu datasets, grid of %d rows (%lld characters on screen)\n", opened, rows,
                static_cast<long long>(cells));
    std::printf("open index: %.3f ms, open document and fill grid: %.3f ms, ratio %.2f (goal <= 2)\n", indexMs, gridMs,
                gridMs / indexMs);
    std::printf("sort by date/time: %.3f ms, bar rows: %.3f ms\n", sortMs, rowsMs);
    return rows == kDatasets ? 0 : 1;
}
