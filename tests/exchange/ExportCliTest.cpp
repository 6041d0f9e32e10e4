// zevpc-cli db export / db import on databases built with the store.
#include "CliRun.h"
#include "ExchangeFixtures.h"

#include "data/Database.h"
#include "data/DatasetTypes.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

namespace zev::test {
namespace {

using Result = CliResult;

// The same with every file of the tool limited to maxFileBytes: a write past
// the limit fails as it does on a full disk.
Result CliWithFileLimit(const QStringList& arguments, rlim_t maxFileBytes)
{
    test::Cli cli;
    cli.childSetup = [maxFileBytes] {
        ::signal(SIGXFSZ, SIG_IGN); // the write fails instead of ending the process
        // Sets the soft and the hard limit to the same value, so the tool cannot raise its own
        // limit.
        const rlimit limit{maxFileBytes, maxFileBytes};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    };
    return cli.Run(arguments);
}

class ExportCliTest : public ::testing::Test {
protected:
    // Each test gets a new temporary directory holding a database of three single-sub datasets:
    // B's SPEC, then A's VAL and A's LIST.
    void SetUp() override
    {
        Database db;
        db.CreateDatabase(Path("db.zvd"));
        AddSample(db, "B", TypeSpec);
        AddSample(db, "A", TypeVal);
        AddSample(db, "A", TypeList);
        db.SaveIndex();
    }
    QString Path(const QString& name) const { return dir.filePath(name); }
    QString Text(const QString& name) const { return QString::fromLatin1(ReadBytes(Path(name))); }

    QTemporaryDir dir;
};

TEST_F(ExportCliTest, ExportsChosenRowsInTheChosenFormat)
{
    // Rows as db list counts them: B's SPEC is row 1, A's LIST row 3.
    const Result r = RunCli({"db", "export", Path("db.zvd"), Path("out.csv"), "--separator", "semicolon", "--decimal",
                          "comma", "--date-format", "YYYY-MM-DD", "--index", "1", "3"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QStringList lines = Text("out.csv").split('\n');
    // Only the two chosen rows are exported, and LIST comes before SPEC.
    EXPECT_EQ(lines.filter("Dataset Type;"), QStringList({"Dataset Type;LIST", "Dataset Type;SPEC"}));
    // The header date 12.03.07 comes out in the chosen YYYY-MM-DD form.
    EXPECT_TRUE(lines.contains("Date;2007-03-12"));
    // The sample level −10.5 is written with a comma for the decimal point and a semicolon between
    // columns.
    EXPECT_TRUE(lines.contains("100000;-10,5"));
}

TEST_F(ExportCliTest, SeparateFilesKeepExistingFilesWithoutYes)
{
    WriteBytes(Path("out1.csv"), "keep");
    // Without --yes, the existing out1.csv is left as it is, the tool warns on stderr and still
    // exits 0, and the other files are written.
    Result r = RunCli({"db", "export", Path("db.zvd"), Path("out.csv"), "--separate-files"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(ReadBytes(Path("out1.csv")), "keep");
    EXPECT_TRUE(r.err.contains("already exists")) << r.err.toStdString();
    EXPECT_TRUE(Text("out2.csv").startsWith("Index,3,1\n"));

    // With --yes, the existing out1.csv is overwritten with a dataset's export.
    r = RunCli({"db", "export", Path("db.zvd"), Path("out.csv"), "--separate-files", "--yes"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(Text("out1.csv").startsWith("Index,2,1\n"));
}

TEST_F(ExportCliTest, ImportsTextDatabaseAndZip)
{
    ASSERT_EQ(RunCli({"db", "export", Path("db.zvd"), Path("out.txt"), "--separator", "tab"}).exitCode, 0);
    ASSERT_EQ(RunCli({"db", "zip", Path("db.zvd"), Path("db.zip")}).exitCode, 0);
    ASSERT_EQ(RunCli({"db", "create", Path("target.zvd")}).exitCode, 0);
    // Each of the three sources holds the same three datasets (the text export, the database, its
    // zip), so 9 are imported.
    const Result r = RunCli({"db", "import", Path("target.zvd"), Path("out.txt"), Path("db.zvd"), Path("db.zip"),
                          "--separator", "tab"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out.trimmed(), "9 datasets imported");
    Database target;
    target.OpenDatabase(Path("target.zvd"));
    EXPECT_EQ(target.Tree().DatasetCount(), 9);
}

// Importing the same datasets again skips those the database holds (same
// device, type, date and time) and says how many; --duplicates add adds them.
TEST_F(ExportCliTest, ASecondImportSkipsDatasetsAlreadyThereUnlessTold)
{
    ASSERT_EQ(RunCli({"db", "export", Path("db.zvd"), Path("out.csv")}).exitCode, 0);
    ASSERT_EQ(RunCli({"db", "create", Path("target.zvd")}).exitCode, 0);
    // The first import into the empty target brings in all three datasets and writes nothing to
    // stderr.
    Result r = RunCli({"db", "import", Path("target.zvd"), Path("out.csv")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out.trimmed(), "3 datasets imported");
    EXPECT_EQ(r.err, "");

    r = RunCli({"db", "import", Path("target.zvd"), Path("out.csv")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out.trimmed(), "0 datasets imported");
    EXPECT_TRUE(r.err.contains("3 of the 3 datasets to import are already in")) << r.err.toStdString();

    {
        Database db;
        db.OpenDatabase(Path("db.zvd"));
        AddSample(db, "C", TypeTab);
        db.SaveIndex();
    }
    // C's TAB is the only new dataset, so 1 of the 4 is imported and 3 are reported as already
    // there.
    r = RunCli({"db", "import", Path("target.zvd"), Path("db.zvd"), "--duplicates", "skip"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out.trimmed(), "1 datasets imported");
    EXPECT_TRUE(r.err.contains("3 of the 4 datasets to import are already in")) << r.err.toStdString();

    // Adding duplicates puts the three in again: 3 + 1 + 3 = 7 datasets in the target.
    r = RunCli({"db", "import", Path("target.zvd"), Path("out.csv"), "--duplicates", "add"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out.trimmed(), "3 datasets imported");
    Database target;
    target.OpenDatabase(Path("target.zvd"));
    EXPECT_EQ(target.Tree().DatasetCount(), 7);

    r = RunCli({"db", "import", Path("target.zvd"), Path("out.csv"), "--duplicates", "maybe"});
    // An unknown --duplicates value is a usage error, exit code 2, the same as bad export
    // arguments. A failed run exits 1.
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(r.err.contains("--duplicates is skip or add")) << r.err.toStdString();
    EXPECT_TRUE(RunCli({"db", "import", "--help"}).out.contains("--duplicates skip|add"));
}

TEST_F(ExportCliTest, AnExportThatFailsPartWayLeavesNoCutOffFile)
{
    {
        // About 60 KB of text for device C, the last one exported.
        Database db;
        db.OpenDatabase(Path("db.zvd"));
        // Sixty copies make C's dataset far larger than the 16 KiB file limit used below, so each
        // export fails while writing C.
        AddSample(db, "C", TypeSpec, 60);
        db.SaveIndex();
    }
    struct Case {
        const char* name;
        QByteArray old;       // the file before the export, empty for none
        bool separateFiles;   // the three small datasets then get files of their own
    };
    const Case cases[] = {{"new.csv", {}, false}, {"old.csv", "old content\n", false}, {"split.csv", {}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.old.isEmpty())
            WriteBytes(Path(c.name), c.old);
        QStringList arguments{"db", "export", Path("db.zvd"), Path(c.name)};
        if (c.separateFiles)
            arguments << "--separate-files";
        // Each case expects exit code 1 and a write error. A new file must leave nothing behind,
        // an existing file must keep its old bytes, and separate files must keep the files written
        // before C.
        const Result r = CliWithFileLimit(arguments, 16 * 1024);
        EXPECT_EQ(r.exitCode, 1) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains("Unable to write file \"")) << r.err.toStdString();
        // completeBaseName drops the extension, so the pattern "split*" also matches split1.csv
        // and split2.csv.
        const QString stem = QFileInfo(c.name).completeBaseName();
        QStringList left = QDir(dir.path()).entryList({stem + "*"}, QDir::Files);
        if (c.separateFiles) {
            // The files of the datasets before the failing one are whole.
            EXPECT_EQ(left, QStringList({"split.csv", "split1.csv", "split2.csv"}));
            // A whole file ends with a blank line, so "\n\n" shows that split2.csv was not cut
            // off.
            EXPECT_TRUE(Text("split2.csv").endsWith("\n\n")) << Text("split2.csv").right(40).toStdString();
        } else if (c.old.isEmpty()) {
            EXPECT_EQ(left, QStringList());
        } else {
            EXPECT_EQ(left, QStringList({c.name}));
            EXPECT_EQ(ReadBytes(Path(c.name)), c.old);
        }
    }
}

TEST_F(ExportCliTest, XlsxAndBadArguments)
{
    EXPECT_EQ(RunCli({"db", "export", Path("db.zvd"), Path("out.xlsx"), "--xlsx"}).exitCode, 0);
    // An .xlsx file is a zip archive, so it starts with the "PK" signature.
    EXPECT_TRUE(ReadBytes(Path("out.xlsx")).startsWith("PK"));
    EXPECT_EQ(RunCli({"db", "export", Path("db.zvd"), Path("x.csv"), "--separator", "pipe"}).exitCode, 2);
    // With three datasets, row 9 is out of range and counts as a usage error (exit 2). The missing
    // import file below is a run-time failure (exit 1).
    EXPECT_EQ(RunCli({"db", "export", Path("db.zvd"), Path("x.csv"), "--index", "9"}).exitCode, 2);
    const Result r = RunCli({"db", "import", Path("db.zvd"), Path("missing.csv")});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains("Unable to open CSV file")) << r.err.toStdString();
}

} // namespace
} // namespace zev::test
