// zevpc-cli db report: a database of every dataset type as one PDF, read
// back with pdftotext.
#include "CliRun.h"
#include "DatasetFixtures.h"
#include "PdfText.h"

#include "data/Database.h"
#include "data/DatasetData.h"
#include "data/DatasetText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace zev;
namespace fx = zev::fixture;

namespace {

// Splits on commas only, with no trimming; an empty text gives a single empty field.
QStringList Fields(const char* text)
{
    return QString::fromLatin1(text).split(QLatin1Char(','));
}

// Version-3 data of each type; the SPEC holds peaks of 1.5 and 3 dBm.
struct TypeData {
    // One of the fixture's dataset type constants.
    int type;
    // The comma-separated body fields for version 3 of that type.
    const char* fields;
};
// The order here is the order the datasets are added in. The first test expects their sections in
// this order, and the skipping test relies on row 2 being TAB.
const TypeData kAllTypes[] = {
    {fx::Spec, "2,AV,OK,50,7,-9,1.5,-9,-9,3,-9,-9"},
    {fx::Tab, "1,OK,OV,10.5,LOW,3.5,OK,2,1,OK,GSM,9e8,9.6e8,2,UNCHECKED,UMTS,2.1e9,2.2e9"},
    {fx::List, "0.5,2,1.5,AV,OV,LOW,2.5,OK,OK,OK"},
    {fx::Val, "4,OK,OK,7.5,LOW,2,0,1,AV,OK,OK,1,2,OK,OV,LOW"},
    {fx::Utab, "AV,OV,1,2,3,OK,4,LOW,2,12,1.5,2.5,CellA,Yes,511,3,4,CellB,No,1,0.5,0.0005,OK,OK"},
};

class ReportCliTest : public ::testing::Test {
protected:
    // Builds one database in the temporary folder. Each type's body is parsed at version 3 and
    // given a header of its keyword, C_ALL and a fixed date and time. All of them are added under
    // "A-1", and the index is saved before any report runs.
    void SetUp() override
    {
        index = dir.filePath(QStringLiteral("survey.zvd"));
        Database db;
        db.CreateDatabase(index);
        for (const TypeData& data : kAllTypes) {
            auto content = ParseDatasetBody(fx::Body(data.type, 3, Fields(data.fields)), 3);
            // An ASSERT here ends only SetUp; gtest then skips the test body.
            ASSERT_NE(content, nullptr) << fx::Keyword(data.type);
            auto header = std::make_unique<CDatasetHeader>();
            ASSERT_TRUE(ParseHeaderLine(
                *header, QStringLiteral("%1,C_ALL,12.03.07,10:20:30").arg(QLatin1String(fx::Keyword(data.type))),
                false));
            db.AddDataset(QStringLiteral("A-1"), std::move(header), *content);
        }
        db.SaveIndex();
        // The dataset files are kept in AllDatasets order so a test can damage one row's file.
        for (DatasetNode* node : db.AllDatasets())
            files << node->filePath;
    }

    // Extra options go after the --pdf pair.
    test::CliResult Report(const QString& pdf, const QStringList& more = {})
    {
        return cli.Run(QStringList{QStringLiteral("db"), QStringLiteral("report"), index, QStringLiteral("--pdf"), pdf}
                       + more);
    }

    // The folder and everything written into it go away with the fixture.
    QTemporaryDir dir;
    QString index;
    QStringList files;
    test::Cli cli;
};

} // namespace

TEST_F(ReportCliTest, EveryTypeGetsItsSectionsOnPagesOfItsOwn)
{
    const QString pdf = dir.filePath(QStringLiteral("all.pdf"));
    const test::CliResult result = Report(pdf);
    ASSERT_EQ(result.exitCode, 0) << qPrintable(result.err);
    // Five datasets need at least one page each.
    const int pages = test::PdfPageCount(pdf);
    ASSERT_GE(pages, 5);

    // The pages of each dataset, found by its general heading: its section
    // headings in order and values of each section, worked out from the data.
    struct Expected {
        const char* general;
        const char* type;
        QStringList headings;
        QStringList values; // patterns
    };
    // The general heading is numbered one past the dataset's last section: SPEC has two sections,
    // so its general section is "3. General". The SPEC peaks of 3 and 1.5 dBm are listed highest
    // first.
    const Expected expected[] = {
        {"3. General", "SPEC", {"1. Spectrum", "2. Peak Table"},
         // Peak levels, highest first.
         {"1\\s+\\S+ MHz\\s+3.00 dBm", "2\\s+\\S+ MHz\\s+1.50 dBm"}},
        {"2. General", "TAB", {"1. Safety Evaluation"},
         {"GSM\\s+1.00 dBm\\s+900.000 MHz\\s+960.000 MHz", "UMTS\\s+2.00 dBm\\s+2100.000 MHz\\s+2200.000 MHz",
          "Others\\s+3.50 dBm", "OVERDRIVE", "Total\\s+< 10.50 dBm"}},
        {"2. General", "LIST", {"1. List"},
         {"Time Resolution: 0.5 s", "10:20:30.0\\s+< 1.50 dBm\\s+Not complete\\s+Yes",
          "10:20:30.5\\s+2.50 dBm\\s+Completed\\s+No"}},
        {"3. General", "VAL", {"1. Value", "2. History"}, {"Time:\\s+10:20:30", "Value: < 7.50 dBm", "Time \\[s\\]"}},
        {"4. General", "UTAB", {"1. Table", "2. Bar Graph", "3. History"},
         // Recorded with extrapolation by 2 and shown as recorded: the
         // stored values with the factor named.
         {"Fcent:\\s+935.200 MHz", "Extr. Fact. 2.000", "Total:\\s+1.00 dBm\\s+2.00 dBm",
          "Analog:\\s+3.00 dBm\\s+< 4.00 dBm", "1\\s+12\\s+1.50 dBm\\s+2.50 dBm\\s+CellA\\s+-1.50 dB",
          "2\\s+511\\s+3.00 dBm\\s+4.00 dBm\\s+CellB\\s+0.00 dB", "Analog\\s+4.00 dBm", "Total \\(Max\\)"}},
    };
    // The page cursor walks the PDF once across all datasets, so each dataset starts where the one
    // before it stopped.
    int page = 1;
    for (const Expected& e : expected) {
        QString text;
        // A dataset may run over several pages; its general section ends it.
        while (page <= pages && !text.contains(QLatin1String(e.general)))
            text += test::PdfText(pdf, page, page), ++page;
        // If the general heading never shows up, the cursor has run past the last page.
        ASSERT_TRUE(text.contains(QLatin1String(e.general))) << e.type << "\n" << qPrintable(text);
        // The general table may go on over further pages, up to the next
        // dataset's first section.
        static const QRegularExpression firstSection(QStringLiteral("^\\s*1\\. \\S"),
                                                     QRegularExpression::MultilineOption);
        // Pages are added until one begins with a "1. " heading. That page is read but the cursor
        // stays on it, because the loop exits before ++page; it becomes the first page of the next
        // dataset.
        for (QString more; page <= pages && !(more = test::PdfText(pdf, page, page)).contains(firstSection); ++page)
            text += more;
        EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Dataset Type\\s+%1").arg(QLatin1String(e.type)))))
            << qPrintable(text);
        // Here page - 1 is the last page taken, so its footer, "Page: N of total", must be in the
        // collected text.
        EXPECT_TRUE(text.contains(QStringLiteral("Page: %1 of %2").arg(page - 1).arg(pages))) << qPrintable(text);
        // The indexOf positions must grow, so the headings appear in order; a missing heading
        // gives -1 and fails.
        qsizetype previous = -1;
        for (const QString& heading : e.headings) {
            const qsizetype at = text.indexOf(heading);
            EXPECT_GT(at, previous) << e.type << ": " << qPrintable(heading) << "\n" << qPrintable(text);
            previous = at;
        }
        // The general section comes after the last numbered section.
        EXPECT_GT(text.indexOf(QLatin1String(e.general)), previous) << e.type;
        for (const QString& value : e.values)
            EXPECT_TRUE(text.contains(QRegularExpression(value))) << e.type << ": " << qPrintable(value) << "\n"
                                                                  << qPrintable(text);
    }
    // Every page was taken by some dataset; there is no stray page at the end.
    EXPECT_EQ(page - 1, pages);
}

// The TAB file is overwritten with junk, and rows 1, 2 and 5 are asked for. The run exits with 1
// and names row 2 as skipped, yet it still writes a PDF. That PDF holds SPEC and UTAB (whose
// general section is "4. General") and no TAB.
TEST_F(ReportCliTest, UnreadableDatasetIsReportedAndSkipped)
{
    QFile broken(files[1]);
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
    broken.write("not a dataset");
    broken.close();

    const QString pdf = dir.filePath(QStringLiteral("some.pdf"));
    const test::CliResult result = Report(pdf, {QStringLiteral("--index"), QStringLiteral("1"), QStringLiteral("2"),
                                                QStringLiteral("5")});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(result.err.contains(QLatin1String("row 2 skipped"))) << qPrintable(result.err);
    const QString text = test::PdfText(pdf);
    EXPECT_TRUE(text.contains(QLatin1String("1. Spectrum"))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QLatin1String("4. General")));
    EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("Dataset Type\\s+TAB"))));
}

// The missing parent folder is not created. When a folder already holds the PDF's name, it is left
// alone, and the "*.pdf*" listing finds no file beside it that starts with the PDF's name.
TEST_F(ReportCliTest, UnwritablePdfLeavesNoFileBehind)
{
    const QString folder = dir.filePath(QStringLiteral("missing"));
    const QString pdf = folder + QStringLiteral("/out.pdf");
    const test::CliResult result = Report(pdf);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(result.err.contains(QStringLiteral("Unable to write file \"%1\".").arg(pdf))) << qPrintable(result.err);
    EXPECT_FALSE(QFileInfo::exists(folder));

    // A folder in the PDF's place stays as it is, with nothing left beside it.
    const QString folderPdf = dir.filePath(QStringLiteral("taken.pdf"));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("taken.pdf")));
    const test::CliResult taken = Report(folderPdf);
    EXPECT_EQ(taken.exitCode, 1);
    EXPECT_TRUE(taken.err.contains(QStringLiteral("Unable to write file"))) << qPrintable(taken.err);
    EXPECT_TRUE(QFileInfo(folderPdf).isDir());
    EXPECT_TRUE(QDir(dir.path()).entryList({QStringLiteral("*.pdf*")}, QDir::Files).isEmpty());
}

// Exit code 2 covers a missing --pdf, an index past the five rows and a zero --sub. None of them
// writes the PDF.
TEST_F(ReportCliTest, BadCommandLines)
{
    const QString pdf = dir.filePath(QStringLiteral("x.pdf"));
    EXPECT_EQ(cli.Run({QStringLiteral("db"), QStringLiteral("report"), index}).exitCode, 2);
    EXPECT_EQ(Report(pdf, {QStringLiteral("--index"), QStringLiteral("9")}).exitCode, 2);
    EXPECT_EQ(Report(pdf, {QStringLiteral("--sub"), QStringLiteral("0")}).exitCode, 2);
    EXPECT_FALSE(QFileInfo::exists(pdf));
}
