/*
 * Covers spreadsheet export by reading each written workbook back with Python's openpyxl in a
 * separate process and comparing cells. ReadWorkbook turns a workbook into JSON sheet names and
 * rows, and DateCell builds the form a date cell takes there. The tests check several things: one
 * sheet per selected sub-dataset, named by dataset and sub number; which values become number,
 * text, date or time cells; that failure or cancel leaves no workbook; and that an existing
 * workbook is replaced only by a complete new one. Every exporter here gets the fixture's prompt,
 * which answers Yes.
 */
#include "ExchangeFixtures.h"

#include "core/Prompt.h"
#include "data/Database.h"
#include "data/DatasetLabels.h"
#include "data/DatasetText.h"
#include "data/DatasetTypes.h"
#include "data/SpecData.h"
#include "data/TabData.h"
#include "data/exchange/DatasetExporter.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace zev::test {
namespace {

// The workbook as an independent reader sees it: sheet names in order, each
// with its rows of cells: null for an empty cell, a string for a text cell,
// a number for a number cell, {"date": ISO date, "format": number format}
// for a date cell and {"time": ISO time, "format": number format} for a time
// cell.
QJsonObject ReadWorkbook(const QString& path)
{
    // Cells with a type other than text, number, date or time come back as {"unexpected": type},
    // so any such cell fails the comparisons.
    const char* script = R"(
import datetime, json, sys, openpyxl
def cell(c):
    if isinstance(c.value, datetime.datetime):
        return {"date": c.value.date().isoformat(), "format": c.number_format}
    if isinstance(c.value, datetime.time):
        return {"time": c.value.isoformat(), "format": c.number_format}
    if c.value is not None and c.data_type not in ("s", "n"):
        return {"unexpected": c.data_type}
    return c.value
book = openpyxl.load_workbook(sys.argv[1])
print(json.dumps({"names": book.sheetnames,
                  "sheets": {ws.title: [[cell(c) for c in row] for row in ws.iter_rows()]
                             for ws in book.worksheets}}))
)";
    // The system interpreter carries the distribution's openpyxl package.
    const QString interpreter = QFileInfo::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3")
                                                                                      : QStringLiteral("python3");
    QProcess python;
    // The script runs with "-c" and gets the workbook path as its first argument, sys.argv[1].
    python.start(interpreter, {QStringLiteral("-c"), QString::fromUtf8(script), path});
    // Waits at most 60000 ms for the reader.
    EXPECT_TRUE(python.waitForFinished(60000)) << "the workbook reader did not finish within a minute";
    // If the reader fails, its output is not JSON and the object is empty, which the next line
    // reports together with the reader's error output.
    const QJsonObject book = QJsonDocument::fromJson(python.readAllStandardOutput()).object();
    EXPECT_FALSE(book.isEmpty()) << "openpyxl could not read the workbook: " << python.readAllStandardError().toStdString();
    return book;
}

QJsonObject DateCell(const char* isoDate, const char* format)
{
    // The format is the number format string that openpyxl reports for the cell.
    return QJsonObject{{"date", isoDate}, {"format", format}};
}

class SheetExportTest : public ::testing::Test {
protected:
    void SetUp() override { db.CreateDatabase(dir.filePath("db.zvd")); }
    QTemporaryDir dir;
    Database db;
    FixedAnswerPrompt prompt{PromptAnswer::Yes};
};

TEST_F(SheetExportTest, OneWorksheetPerSubDatasetWithTheBlockRows)
{
    DatasetNode& spec = AddSample(db, "A-0042", TypeSpec, 2);
    AddSample(db, "A-0042", TypeVal);
    // Sub 0 is not selected, so sheet "1,1" holds the spec's second sub and "2,1" the VAL dataset.
    spec.header->SetSubSelected(0, false);
    // Separator ignored; decimal point and date format applied.
    const ExportOptions options{true, ";", ",", "DD.MM.YYYY", "HH:MM:SS", false};
    DatasetExporter exporter(options, db, prompt);
    const QString path = dir.filePath("out.xlsx");
    ASSERT_TRUE(exporter.ExportSheet(path)) << exporter.ErrorText().toStdString();

    const QJsonObject book = ReadWorkbook(path);
    // Sheet names number datasets and subs from 1 over what is written, not over what is stored.
    EXPECT_EQ(book["names"].toArray(), QJsonArray({"1,1", "2,1"}));
    const QJsonArray rows = book["sheets"].toObject()["1,1"].toArray();
    // Numbers are number cells: the decimal point is the spreadsheet's own.
    EXPECT_EQ(rows[0].toArray(), QJsonArray({"Dataset Version", 3}));
    EXPECT_EQ(rows[1].toArray(), QJsonArray({"Dataset Type", "SPEC"}));
    // The date format "DD.MM.YYYY" becomes the cell number format "dd.mm.yyyy" on a real date
    // cell.
    EXPECT_EQ(rows[3].toArray(), QJsonArray({"Date", DateCell("2007-03-12", "dd.mm.yyyy")}));
    EXPECT_EQ(rows[4].toArray(), QJsonArray({"Time", QJsonObject{{"time", "10:20:30"}, {"format", "hh:mm:ss"}}}));
    EXPECT_TRUE(rows.contains(QJsonArray({"Threshold [dB\u00B5V/m]", -50.5})));
    // An empty parameter becomes an empty cell, which openpyxl reads as null.
    EXPECT_TRUE(rows.contains(QJsonArray({"Cable Name", QJsonValue()})));
    EXPECT_TRUE(rows.contains(QJsonArray({"Device Calibration Date", DateCell("2006-02-01", "dd.mm.yyyy")})));
    EXPECT_TRUE(rows.contains(QJsonArray({"Standard Name", "ICNIRP"})));
    EXPECT_TRUE(rows.contains(QJsonArray({"Frequency [Hz]", "Value [dB\u00B5V/m]"})));
    // The last spec record, 100100 Hz and -30.25, written as two number cells.
    EXPECT_EQ(rows.last().toArray(), QJsonArray({100100, -30.25}));
    const QJsonArray val = book["sheets"].toObject()["2,1"].toArray();
    EXPECT_EQ(val.last().toArray(), QJsonArray({0.5, 11.5, "OK", "OV", "OK"}));
}

TEST_F(SheetExportTest, NumberCellsHoldTheExactValuesOfTheirElements)
{
    auto spec = SampleContent(TypeSpec);
    spec->Parameter(label::Fmin)->SetFromText("935212500");
    static_cast<CSpecData&>(*spec).SetResolution(12500.0);
    static_cast<CSpecData&>(*spec).Values() = {0.96f, -80.1234f, 123.4567f};
    auto tab = SampleContent(TypeTab);
    TabServiceRecord& service = static_cast<CTabData&>(*tab).Services()[0];
    service.lowerFrequency = 2140001000.0;
    service.upperFrequency = 2140002000.0;
    // The name "900" stays a text cell although it reads as a number.
    service.serviceName = "900"; // a name that reads as a number stays a text
    for (const auto* content : {spec.get(), tab.get()}) {
        auto header = std::make_unique<CDatasetHeader>();
        ASSERT_TRUE(ParseHeaderLine(*header, KeywordOfType(content->TypeMask()) + ",C_ALL,12.03.07,10:20:30", false));
        db.AddDataset("A", std::move(header), *content).header->SetAllSubsSelected(true);
    }
    db.Tree().FindDevice("A")->selected = true;
    // An empty separator is accepted because sheet export has no use for it.
    DatasetExporter exporter(ExportOptions{true, "", ",", "YYYY-MM-DD", "", false}, db, prompt);
    const QString path = dir.filePath("exact.xlsx");
    ASSERT_TRUE(exporter.ExportSheet(path)) << exporter.ErrorText().toStdString();

    const QJsonObject sheets = ReadWorkbook(path)["sheets"].toObject();
    const QJsonArray specRows = sheets["1,1"].toArray();
    EXPECT_TRUE(specRows.contains(QJsonArray({"Fmin [Hz]", 935212500})));
    EXPECT_TRUE(specRows.contains(QJsonArray({"Frequency Resolution [Hz]", 12500})));
    EXPECT_TRUE(specRows.contains(QJsonArray({"Date", DateCell("2007-03-12", "yyyy-mm-dd")})));
    const qsizetype last = specRows.size() - 1;
    // The three records start at Fmin and step by the 12500 Hz resolution: 935212500, 935225000
    // and 935237500, each held exactly.
    EXPECT_EQ(specRows[last - 2].toArray(), QJsonArray({935212500, 0.96}));
    EXPECT_EQ(specRows[last - 1].toArray(), QJsonArray({935225000, -80.1234}));
    EXPECT_EQ(specRows[last].toArray(), QJsonArray({935237500, 123.4567}));
    const QJsonArray tabRows = sheets["2,1"].toArray();
    // The TAB service row keeps -12.5 and both frequencies as numbers, with the flag and name as
    // text.
    EXPECT_TRUE(tabRows.contains(QJsonArray({-12.5, "OK", "900", 2140001000, 2140002000})));
}

// Keyword parameters that stand for numbers are number cells in every
// dataset type that carries them; keywords of words stay texts.
TEST_F(SheetExportTest, NumberKeywordsAreNumberCells)
{
    for (int type : {TypeSpec, TypeTab, TypeList, TypeVal, TypeUtab})
        AddSample(db, "A", type);
    auto list = SampleContent(TypeList);
    // A fractional average time checks that number cells keep fractions and are not rounded to
    // whole seconds.
    ASSERT_TRUE(list->Parameter(label::ListAverageTime)->SetFromText("0.96"));
    auto header = std::make_unique<CDatasetHeader>();
    ASSERT_TRUE(ParseHeaderLine(*header, "LIST,C_ALL,12.03.07,10:20:30", false));
    db.AddDataset("A", std::move(header), *list).header->SetAllSubsSelected(true);
    db.Tree().FindDevice("A")->selected = true;
    DatasetExporter exporter(ExportOptions{true, "", ",", "", "", false}, db, prompt);
    const QString path = dir.filePath("keywords.xlsx");
    ASSERT_TRUE(exporter.ExportSheet(path)) << exporter.ErrorText().toStdString();

    const QStringList numeric{"Average Time", "Number of Averages", "Y-Scale Range", "Noise Threshold Factor",
                              "Observation Time"};
    QSet<QString> seen;
    bool fractionSeen = false;
    const QJsonObject sheets = ReadWorkbook(path)["sheets"].toObject();
    for (const QJsonValue sheet : sheets) {
        for (const QJsonValue row : sheet.toArray()) {
            const QJsonArray cells = row.toArray();
            const QString label = cells.first().toString();
            // Drops a unit suffix such as " [s]", so "Average Time [s]" is matched as "Average
            // Time".
            const QString stem = label.section(QStringLiteral(" ["), 0, 0);
            if (numeric.contains(stem)) {
                EXPECT_TRUE(cells[1].isDouble()) << label.toStdString() << " is no number cell";
                seen.insert(stem);
                // Exact comparison: the cell must hold 0.96 as written into the list.
                fractionSeen = fractionSeen || cells[1].toDouble() == 0.96;
            }
            if (label == QLatin1String("Noise Threshold") || label == QLatin1String("Average Type")) {
                EXPECT_TRUE(cells[1].isString()) << label.toStdString();
            }
        }
    }
    // Each numeric keyword must turn up at least once across all sheets, so none goes untested.
    EXPECT_EQ(seen, QSet<QString>(numeric.begin(), numeric.end()));
    EXPECT_TRUE(fractionSeen) << "the list's average time 0.96 s";
}

TEST_F(SheetExportTest, UnwritableTargetFailsAndCancelLeavesNoWorkbook)
{
    AddSample(db, "A", TypeSpec, 2);
    DatasetExporter exporter(ExportOptions{true, "", ".", "", "", false}, db, prompt);
    // The subdirectory "missing" does not exist, so the workbook cannot be written.
    EXPECT_FALSE(exporter.ExportSheet(dir.filePath("missing/out.xlsx")));
    EXPECT_TRUE(exporter.ErrorText().startsWith("Unable to write file")) << exporter.ErrorText().toStdString();

    std::atomic_bool cancel{false};
    exporter.SetCancelFlag(&cancel);
    // Two subs: cancel is raised after the first one is written, so the export stops half way.
    exporter.SetProgress([&](int code, int, const QString&) { cancel = cancel || code == ExportSubWritten; });
    EXPECT_FALSE(exporter.ExportSheet(dir.filePath("out.xlsx")));
    // The pattern also catches any half-written or temporary file next to the target name.
    EXPECT_EQ(QDir(dir.path()).entryList({"out.xlsx*"}, QDir::Files), QStringList());
}

// An existing workbook stays whole until a complete new one replaces it:
// a failure at any step before, the last one included, leaves it as it was.
TEST_F(SheetExportTest, OldWorkbookSurvivesAFailedExportAndGoesOnSuccess)
{
    AddSample(db, "A", TypeSpec, 2);
    const QString path = dir.filePath("out.xlsx");
    const QByteArray old("the previous workbook");
    // ASSERT_TRUE needs a void function, which this lambda is.
    const auto writeOld = [&] {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(old);
    };
    const auto content = [&] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    writeOld();
    DatasetExporter exporter(ExportOptions{true, "", ".", "", "", false}, db, prompt);

    // The finished workbook vanishes before it takes the target's place.
    SetSheetReplaceHookForTesting([](const QString& finished) { QFile::remove(finished); });
    EXPECT_FALSE(exporter.ExportSheet(path));
    // Cleared right away so no later export in the test runs the hook.
    SetSheetReplaceHookForTesting({});
    EXPECT_FALSE(exporter.ErrorText().isEmpty());
    EXPECT_EQ(content(), old);

    // Cancelled half way.
    std::atomic_bool cancel{false};
    exporter.SetCancelFlag(&cancel);
    exporter.SetProgress([&](int code, int, const QString&) { cancel = cancel || code == ExportSubWritten; });
    EXPECT_FALSE(exporter.ExportSheet(path));
    EXPECT_EQ(content(), old);
    // The failed export leaves no temporary file beside the old one.
    EXPECT_EQ(QDir(dir.path()).entryList({"out.xlsx*"}, QDir::Files), QStringList({"out.xlsx"}));

    cancel = false;
    exporter.SetProgress({});
    const QFileDevice::Permissions shared = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                            | QFileDevice::WriteGroup | QFileDevice::ReadOther;
    // Group write access, which the new workbook must take over from the file it replaces.
    ASSERT_TRUE(QFile::setPermissions(path, shared));
    ASSERT_TRUE(exporter.ExportSheet(path)) << exporter.ErrorText().toStdString();
    // A workbook is a ZIP container, so it starts with "PK".
    EXPECT_TRUE(content().startsWith("PK"));
    // The "user" flags mirror the owner's for whoever runs the test.
    const QFileDevice::Permissions user = QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser;
    EXPECT_EQ(QFile::permissions(path) & ~user, shared);
    // With no cancel and no hook, both subs of the spec are written.
    EXPECT_EQ(ReadWorkbook(path)["names"].toArray(), QJsonArray({"1,1", "1,2"}));
    EXPECT_EQ(QDir(dir.path()).entryList({"out.xlsx*"}, QDir::Files), QStringList({"out.xlsx"}));
}

} // namespace
} // namespace zev::test
