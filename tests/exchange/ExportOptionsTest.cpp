/*
 * Tests ExportOptions: saving to and loading from QSettings under "Export Format Parameters", and
 * resolving empty choices from a QLocale into an ExchangeFormat. It also checks the choice lists
 * and file-name checks shown in the export dialogs. ExportJob must run an export on a worker
 * thread, deliver Progress and Finished to the main thread, and stop when cancelled. The file has
 * its own main with a QCoreApplication, because the job's signals and the QEventLoop used to wait
 * for it need one.
 */
#include "ExchangeFixtures.h"

#include "ScriptedPrompt.h"
#include "TestSettings.h"
#include "core/Prompt.h"
#include "data/Database.h"
#include "data/DatasetTypes.h"
#include "data/exchange/DatasetExporter.h"
#include "data/exchange/ExportChoices.h"
#include "data/exchange/ExportJob.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

namespace zev::test {
namespace {

TEST(ExportOptionsTest, StoredFormsAndDefaults)
{
    TestSettings settings;
    QSettings& store = settings.Store();
    // An empty store gives no spreadsheet, a single file and an empty separator, which means the
    // locale's separator.
    ExportOptions defaults = ExportOptions::Load(store);
    EXPECT_FALSE(defaults.toSpreadsheet);
    EXPECT_FALSE(defaults.multipleFiles);
    EXPECT_TRUE(defaults.columnSeparator.isEmpty());

    // The fields are, in order: spreadsheet, separator, decimal point, date format, time format,
    // multiple files. The booleans are saved as 1.
    const ExportOptions chosen{true, "\t", ",", "YY-MM-DD", "HH:MM:SS", true};
    chosen.Save(store);
    EXPECT_EQ(store.value("Export Format Parameters/Export To Excel").toInt(), 1);
    EXPECT_EQ(store.value("Export Format Parameters/Multiple Files").toInt(), 1);
    EXPECT_EQ(store.value("Export Format Parameters/Column Separator").toString(), "\t");
    EXPECT_EQ(store.value("Export Format Parameters/Date Format").toString(), "YY-MM-DD");
    const ExportOptions loaded = ExportOptions::Load(store);
    EXPECT_TRUE(loaded.toSpreadsheet);
    EXPECT_TRUE(loaded.multipleFiles);
    EXPECT_EQ(loaded.columnSeparator, "\t");
    EXPECT_EQ(loaded.decimalPoint, ",");
    EXPECT_EQ(loaded.dateFormat, "YY-MM-DD");
}

TEST(ExportOptionsTest, EffectiveValuesFollowTheLocale)
{
    struct Case {
        QLocale locale;
        const char* separator;
        const char* decimal;
    };
    for (const Case& c : {Case{QLocale::c(), ",", "."}, Case{QLocale(QLocale::German, QLocale::Germany), ";", ","}}) {
        // Empty options take the separator and the decimal point from the locale (C: "," and ".";
        // German: ";" and ","). The date format is MM/DD/YYYY for both locales.
        const ExchangeFormat format = ExportOptions{}.Effective(c.locale);
        EXPECT_EQ(format.separator, c.separator);
        EXPECT_EQ(format.decimalPoint, c.decimal);
        EXPECT_EQ(format.dateFormat, "MM/DD/YYYY");
    }
    // Explicit choices win over the locale.
    const ExchangeFormat chosen = ExportOptions{false, ";", ".", "DD.MM.YY", "", false}.Effective(QLocale::c());
    EXPECT_EQ(chosen.separator, ";");
    EXPECT_EQ(chosen.dateFormat, "DD.MM.YY");
}

TEST(ExportOptionsTest, ChoiceListsAndFileNames)
{
    const QLocale german(QLocale::German, QLocale::Germany);
    const auto separators = SeparatorChoices(german);
    ASSERT_EQ(separators.size(), 4u);
    // The first entry has an empty value, meaning "use the locale", and its text shows what that
    // resolves to.
    EXPECT_EQ(separators[0].text, "System setting (;)");
    EXPECT_EQ(separators[0].value, "");
    EXPECT_EQ(separators[3].value, "\t");
    EXPECT_EQ(DecimalPointChoices(german)[0].text, "System setting (,)");
    const auto dates = DateTimeChoices();
    ASSERT_EQ(dates.size(), 7u);
    EXPECT_EQ(dates[0].text, "Default setting (MM/DD/YYYY HH:MM:SS)");
    EXPECT_EQ(dates[3].text, "DD.MM.YYYY HH:MM:SS");
    // The shown text includes the time, but the stored value is only the date part.
    EXPECT_EQ(dates[3].value, "DD.MM.YYYY");
    // The name checks ignore case and path, and accept neither ".xls" extension.
    EXPECT_TRUE(IsTextExportName("a/out.CSV"));
    EXPECT_TRUE(IsTextExportName("out.txt"));
    EXPECT_FALSE(IsTextExportName("out.xls"));
    EXPECT_TRUE(IsSheetExportName("out.xlsx"));
    EXPECT_FALSE(IsSheetExportName("out.xls"));
    EXPECT_TRUE(IsZipName("db.ZIP"));
}

TEST(ExportJobTest, ReportsQueuedProgressFromItsWorkerThread)
{
    QTemporaryDir dir;
    Database db;
    db.CreateDatabase(dir.filePath("db.zvd"));
    AddSample(db, "A", TypeSpec, 2);
    FixedAnswerPrompt prompt(PromptAnswer::Yes);
    ExportJob job(ExportOptions{false, ",", ".", "", "", false}, db, prompt, dir.filePath("out.csv"));
    std::vector<int> codes;
    bool onMainThread = true;
    bool success = false;
    QEventLoop loop;
    // Progress is emitted on the worker thread and connected with the default connection. The
    // lambda records whether every call ran on the application's thread, which a queued delivery
    // gives.
    QObject::connect(&job, &ExportJob::Progress, [&](int code, int, const QString&) {
        codes.push_back(code);
        onMainThread = onMainThread && QThread::currentThread() == QCoreApplication::instance()->thread();
    });
    QObject::connect(&job, &ExportJob::Finished, [&](bool ok, const QString&) {
        success = ok;
        loop.quit();
    });
    job.Start();
    // A guard: after a minute the job is cancelled and the loop ends, so a hung job fails the test
    // instead of blocking it.
    QTimer::singleShot(60000, &loop, [&] {
        ADD_FAILURE() << "the export job did not finish within a minute";
        job.Cancel();
        loop.quit();
    });
    loop.exec();
    EXPECT_TRUE(success);
    EXPECT_TRUE(onMainThread);
    // One dataset of two sub-datasets gives one start, one next dataset and a write for each
    // sub-dataset.
    EXPECT_EQ(codes, (std::vector<int>{ExportStarted, ExportNextDataset, ExportSubWritten, ExportSubWritten}));
    EXPECT_TRUE(ReadBytes(dir.filePath("out.csv")).startsWith("Index,1,1\n"));
}

TEST(ExportJobTest, CancelStopsTheWorkerBeforeTheNextSubDataset)
{
    QTemporaryDir dir;
    Database db;
    db.CreateDatabase(dir.filePath("db.zvd"));
    AddSample(db, "A", TypeSpec);
    AddSample(db, "B", TypeVal, 2);
    // With separate files the second dataset goes to out1.csv, which already exists, so writing it
    // asks the prompt.
    WriteBytes(dir.filePath("out1.csv"), "old");
    // The job is cancelled while the worker waits for the answer.
    ScriptedPrompt prompt;
    prompt.answer = PromptAnswer::Yes;
    ExportJob job(ExportOptions{false, ",", ".", "", "", true}, db, prompt, dir.filePath("out.csv"));
    // Cancels while the worker waits for the answer. The job must stop even though the answer is
    // Yes.
    prompt.during = [&](const QString&) { job.Cancel(); };
    std::vector<int> codes;
    bool success = true;
    QEventLoop loop;
    QObject::connect(&job, &ExportJob::Progress, [&](int code, int, const QString&) { codes.push_back(code); });
    QObject::connect(&job, &ExportJob::Finished, [&](bool ok, const QString&) {
        success = ok;
        loop.quit();
    });
    job.Start();
    QTimer::singleShot(60000, &loop, [&] {
        ADD_FAILURE() << "the export job did not finish within a minute";
        job.Cancel();
        loop.quit();
    });
    loop.exec();
    EXPECT_FALSE(success);
    // The first dataset is written whole, the second is started but aborted, and Finished reports
    // failure.
    EXPECT_EQ(codes, (std::vector<int>{ExportStarted, ExportNextDataset, ExportSubWritten, ExportNextDataset,
                                       ExportAborted}));
    EXPECT_TRUE(ReadBytes(dir.filePath("out.csv")).startsWith("Index,1,1\n"));
    // The existing out1.csv keeps its old bytes.
    EXPECT_FALSE(ReadBytes(dir.filePath("out1.csv")).contains("Index"));
}

} // namespace
} // namespace zev::test

int main(int argc, char** argv)
{
    // A QCoreApplication must exist for the event loops and for the queued signals of ExportJob.
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
