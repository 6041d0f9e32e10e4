// The user's "Date Format" holds for every date the program shows, prints
// or writes for the user: the database grid, the general bar, the setup
// bar, the device information, the print footer, the survey report and the
// text export. Each case sets the setting as the program stores it.
#include "ExchangeFixtures.h"

#include "config/FieldText.h"
#include "core/Prompt.h"
#include "core/SettingsKeys.h"
#include "data/Database.h"
#include "data/DatasetTypes.h"
#include "data/exchange/DatasetExporter.h"
#include "data/exchange/ExportOptions.h"
#include "database/DatasetGridModel.h"
#include "database/DeviceSelection.h"
#include "link/InstrumentState.h"
#include "report/CEasyReport.h"
#include "storing/GeneralBarModel.h"
#include "storing/SetupCommands.h"
#include "survey/SurveyMeasurements.h"
#include "survey/SurveyWriters.h"

#include <QRegularExpression>
#include <QSettings>

#include <algorithm>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace zev::test {
namespace {

// One row of the table the three instantiations draw from: the stored setting and the text each
// output should show for the dates it formats.
struct DateCase {
    const char* setting;
    const char* sampleDate;      // the samples' 12.03.07
    const char* calibrationDate; // the instrument's 15.03.26
    const char* setupDate;       // the instrument's 14.12.26
    const char* printDate;       // 2026-12-14
};

class DateFormatTest : public ::testing::TestWithParam<DateCase> {
protected:
    // Before each case, saves the display settings, stores the case's format under the export
    // section key of a temporary INI, applies it and writes a one-sample database.
    void SetUp() override
    {
        // The format is process-wide display state, so it is kept here and put back in TearDown;
        // otherwise a later test would run under this case's format.
        saved = DisplaySettings();
        QSettings store(dir.filePath("zevpc.ini"), QSettings::IniFormat);
        // The key is built as "section/name", the form QSettings uses for a key inside an INI
        // group.
        store.setValue(QLatin1String(settings::ExportSection) + QLatin1Char('/') + QLatin1String(settings::DateFormat),
                       QString::fromLatin1(GetParam().setting));
        // Applied from the store, the way the program reads it, so a wrong key or value in the
        // store would show up as a wrong date.
        ApplyDateFormatSetting(store);
        db.CreateDatabase(dir.filePath("db.zvd"));
        AddSample(db, "A-0042", TypeSpec);
    }
    // Restores the state saved in SetUp, even when an assertion ended the test early.
    void TearDown() override { SetDisplaySettings(saved); }

    QString Sample() const { return QString::fromLatin1(GetParam().sampleDate); }

    FieldDisplaySettings saved;
    QTemporaryDir dir;
    Database db;
};

// The grid cell and the header summary join the formatted date with the unchanged time; the
// general bar's "Date" row shows the date alone.
TEST_P(DateFormatTest, DatabaseGridAndGeneralBar)
{
    DeviceSelection selection;
    // The selection follows the whole tree, so the grid built from it has the single sample as its
    // only row.
    selection.Follow(db.Tree());
    DatasetGridModel grid;
    grid.Rebuild(db.Tree(), selection);
    ASSERT_EQ(grid.rowCount(), 1);
    EXPECT_EQ(grid.data(grid.index(0, DatasetGridModel::DateTime)).toString(), Sample() + " 10:20:30");

    DatasetNode& node = *db.AllDatasets().front();
    EXPECT_EQ(node.header->SummaryText(), "SPEC, C_ALL, " + Sample() + " 10:20:30");
    const auto content = db.ReadSubDataset(node, 0);
    const std::vector<general::Row> rows = general::HeaderRows(*content);
    // The rows are searched by label so the check does not depend on where the date row falls.
    const auto date = std::find_if(rows.begin(), rows.end(), [](const general::Row& row) { return row.label == "Date"; });
    ASSERT_NE(date, rows.end());
    EXPECT_EQ(date->value, Sample());
}

TEST_P(DateFormatTest, SetupBarAndDeviceInformation)
{
    InstrumentState state;
    // Setup slot dates arrive from the instrument in its own two-digit form and are reformatted
    // for the setup bar.
    state.setups[0] = SetupSlot{"Roof", "14.12.26", "10:20:30"};
    state.setups[1] = SetupSlot{"Garbled", "not a date", "10:20:30"};
    const std::vector<SetupRow> rows = SetupRows(state);
    // The two filled slots give three rows; as SetupRows orders them, index 2 holds slot 0 and
    // index 1 holds slot 1.
    ASSERT_EQ(rows.size(), 3U);
    EXPECT_EQ(rows[2].dateTime, QString::fromLatin1(GetParam().setupDate) + " 10:20:30");
    EXPECT_EQ(rows[1].dateTime, "not a date 10:20:30"); // not a date: shown as the instrument sent it

    // The device information is one comma-separated line, and its sixth field is the calibration
    // date that CalibrationDateText reformats.
    ASSERT_TRUE(state.Info().ParseDeviceInfo("ZEV,ZEV-3000,Tavomi,101234,HW 2.1,15.03.26,V1.5.7"));
    EXPECT_EQ(state.Info().CalibrationDateText(), GetParam().calibrationDate);
}

TEST_P(DateFormatTest, PrintFooterAndSurveyReport)
{
    CEasyReport report;
    // The print date is fixed so the footer does not depend on the day the test runs.
    report.SetPrintDate(QDate(2026, 12, 14));
    // The page size is in tenths of a millimetre: 1900 by 2770 is 190 by 277 mm.
    report.Start(QSizeF(1900.0, 2770.0));
    EXPECT_EQ(report.PrintDateText(), QStringLiteral("Print Date: %1").arg(GetParam().printDate));

    SurveyReport survey;
    // The cover's "Created" row shows the creation date, formatted the same way as the print
    // footer.
    survey.options.creationDate = QDate(2026, 12, 14);
    const SurveyTable cover = CoverTable(survey);
    const auto created = std::find_if(cover.rows.begin(), cover.rows.end(),
                                      [](const QStringList& row) { return row.value(0) == "Created"; });
    ASSERT_NE(created, cover.rows.end());
    EXPECT_EQ(created->value(1), GetParam().printDate);
    DatasetNode& node = *db.AllDatasets().front();
    // The measurement taken for the survey carries the sample's date in the chosen format as well.
    EXPECT_EQ(MeasureSubDataset(*node.header, 0, db.ReadSubDataset(node, 0)).date, Sample());
}

TEST_P(DateFormatTest, TextExportUsesTheSameSetting)
{
    // Opens the same INI that SetUp wrote, so ExportOptions::Load picks up the case's format from
    // the store.
    QSettings store(dir.filePath("zevpc.ini"), QSettings::IniFormat);
    // Answers Yes to any question the exporter asks, so the export never waits for input.
    FixedAnswerPrompt prompt(PromptAnswer::Yes);
    ExportOptions options = ExportOptions::Load(store);
    // A comma separator lets the pattern below look for "Date," followed by the value.
    options.columnSeparator = ",";
    DatasetExporter exporter(options, db, prompt);
    const QString path = dir.filePath("out.csv");
    ASSERT_TRUE(exporter.ExportText(path)) << exporter.ErrorText().toStdString();
    const QString text = QString::fromLatin1(ReadBytes(path));
    // Matches a whole "Date" line, ending in either LF or CRLF, so the line ending the exporter
    // writes does not matter.
    const QRegularExpression dateLine("\\nDate," + QRegularExpression::escape(Sample()) + "\\r?\\n");
    EXPECT_TRUE(text.contains(dateLine)) << text.left(200).toStdString();
}

// The three settings differ in field order and separator, and the last one shortens the year to
// two digits, so any date that ignores the setting fails in at least two cases.
INSTANTIATE_TEST_SUITE_P(TwoSettings, DateFormatTest,
                         ::testing::Values(DateCase{"DD.MM.YYYY", "12.03.2007", "15.03.2026", "14.12.2026",
                                                    "14.12.2026"},
                                           DateCase{"MM/DD/YYYY", "03/12/2007", "03/15/2026", "12/14/2026",
                                                    "12/14/2026"},
                                           DateCase{"YY-MM-DD", "07-03-12", "26-03-15", "26-12-14", "26-12-14"}));

} // namespace
} // namespace zev::test
