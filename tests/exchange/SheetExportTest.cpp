#include "ExchangeFixtures.h"

#include "app/core/Prompt.h"
#include "data/Database.h"
#include "data/DatasetTypes.h"
#include "data/exchange/DatasetExporter.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace zev::test {
namespace {

// The workbook as an independent reader sees it: sheet names in order, each
// with its rows of cell texts (null for empty cells).
QJsonObject ReadWorkbook(const QString& path)
{
    const char* script = R"(
import json, sys, openpyxl
book = openpyxl.load_workbook(sys.argv[1])
print(json.dumps({"names": book.sheetnames,
                  "sheets": {ws.title: [[c for c in row] for row in ws.iter_rows(values_only=True)]
                             for ws in book.worksheets}}))
)";
    // The system interpreter carries the distribution's openpyxl package.
    const QString interpreter = QFileInfo::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3")
                                                                                      : QStringLiteral("python3");
    QProcess python;
    python.start(interpreter, {QStringLiteral("-c"), QString::fromUtf8(script), path});
    python.waitForFinished(-1);
    const QJsonObject book = QJsonDocument::fromJson(python.readAllStandardOutput()).object();
    EXPECT_FALSE(book.isEmpty()) << "openpyxl could not read the workbook: " << python.readAllStandardError().toStdString();
    return book;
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
    spec.header->SetSubSelected(0, false);
    // Separator ignored; decimal point and date format applied.
    const ExportOptions options{true, ";", ",", "DD.MM.YYYY", "HH:MM:SS", false};
    DatasetExporter exporter(options, db, prompt);
    const QString path = dir.filePath("out.xlsx");
    ASSERT_TRUE(exporter.ExportSheet(path)) << exporter.ErrorText().toStdString();

    const QJsonObject book = ReadWorkbook(path);
    EXPECT_EQ(book["names"].toArray(), QJsonArray({"1,1", "2,1"}));
    const QJsonArray rows = book["sheets"].toObject()["1,1"].toArray();
    EXPECT_EQ(rows[0].toArray(), QJsonArray({"Dataset Version", "3"}));
    EXPECT_EQ(rows[1].toArray(), QJsonArray({"Dataset Type", "SPEC"}));
    EXPECT_EQ(rows[3].toArray(), QJsonArray({"Date", "12.03.2007"}));
    EXPECT_TRUE(rows.contains(QJsonArray({"Threshold [dB\u00B5V/m]", "-50,5"})));
    EXPECT_TRUE(rows.contains(QJsonArray({"Cable Name", QJsonValue()})));
    EXPECT_TRUE(rows.contains(QJsonArray({"Frequency [Hz]", "Value [dB\u00B5V/m]"})));
    EXPECT_EQ(rows.last().toArray(), QJsonArray({"100100", "-30,25"}));
    const QJsonArray val = book["sheets"].toObject()["2,1"].toArray();
    EXPECT_EQ(val.last().toArray(), QJsonArray({"0,5", "11,5", "OK", "OV", "OK"}));
}

TEST_F(SheetExportTest, UnwritableTargetFailsAndCancelLeavesNoWorkbook)
{
    AddSample(db, "A", TypeSpec, 2);
    DatasetExporter exporter(ExportOptions{true, "", ".", "", "", false}, db, prompt);
    EXPECT_FALSE(exporter.ExportSheet(dir.filePath("missing/out.xlsx")));
    EXPECT_TRUE(exporter.ErrorText().startsWith("Unable to write file")) << exporter.ErrorText().toStdString();

    std::atomic_bool cancel{false};
    exporter.SetCancelFlag(&cancel);
    exporter.SetProgress([&](int code, int, const QString&) { cancel = cancel || code == ExportSubWritten; });
    EXPECT_FALSE(exporter.ExportSheet(dir.filePath("out.xlsx")));
    EXPECT_EQ(QDir(dir.path()).entryList({"out.xlsx*"}, QDir::Files), QStringList());
}

} // namespace
} // namespace zev::test
