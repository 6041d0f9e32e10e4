// Stored datasets of every type the instrument keeps, shown from the
// database bar; a spectrum's unit and number format chosen in the dataset
// view options bar convert what is drawn and listed, and are still chosen
// when the program is started again.
#include "JourneyProgram.h"
#include "SimProcess.h"
#include "ScopedExtraPorts.h"
#include "StoredDatasetSteps.h"

#include "app/CMainFrame.h"
#include "app/CommandIds.h"
#include "app/database/DatabaseDocument.h"
#include "core/WorkingMode.h"
#include "data/Database.h"
#include "data/DatasetHeader.h"
#include "data/DatasetTypes.h"
#include "data/DisplaySettings.h"
#include "database/DatasetGridModel.h"
#include "remote/DisplayModel.h"
#include "remote/PageCodes.h"
#include "remote/RemoteOperation.h"
#include "remote/ValueFormat.h"
#include "remote/ViewOptionRows.h"
#include "ui/database/DatabaseBar.h"
#include "ui/remote/CDatabaseView.h"
#include "ui/remote/DatasetViewOptionsBar.h"
#include "ui/remote/PeakTablePage.h"
#include "ui/remote/SpectrumChart.h"
#include "ui/remote/SpectrumPage.h"

#include <QFileInfo>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <cmath>

using namespace zev;
using namespace zev::test;

namespace {

// Uses the micro sign U+00B5, as the view shows it; the database stores the unit as "dBuV/m".
const QString kMicroVolts = QStringLiteral("dB\u00b5V/m");

// The highest level the spectrum chart draws.
double HighestDrawn(const SpectrumChart& chart)
{
    // Starts at minus infinity so that any drawn point is higher. A graph with no points returns
    // minus infinity, which fails the closeness checks below. Only graph 0 is read.
    double highest = -INFINITY;
    for (auto point = chart.graph(0)->data()->constBegin(); point != chart.graph(0)->data()->constEnd(); ++point)
        highest = std::max(highest, point->value);
    return highest;
}

// The level of the first row of the peak table.
QString FirstPeakLevel(JourneyProgram& program)
{
    // Column 2 of the first row; empty when the page is missing or the table has no rows.
    auto* peaks = dynamic_cast<PeakTablePage*>(PageWithCode(program, PAGE_PEAK_TABLE));
    if (peaks == nullptr || peaks->Table()->rowCount() == 0)
        return QString();
    return peaks->Table()->item(0, 2)->text();
}

// Selects the grid row of the first dataset of that type, as a click does.
bool SelectType(JourneyProgram& program, const QString& type)
{
    CDatabaseBarDlg* bar = DatabaseBarOf(program);
    // -1 when the bar is missing or no row has that type, and the function then returns false.
    const int row = bar != nullptr ? GridRowOfType(*bar->GridModel(), type) : -1;
    if (row < 0)
        return false;
    bar->Grid()->selectRow(row);
    return true;
}

// Brings the tab of that page to the front, for a picture.
void ShowPage(JourneyProgram& program, int pageCode)
{
    // If several tabs carry the code, the last one becomes current; if none does, nothing changes.
    auto* view = qobject_cast<CDatabaseView*>(program.Frame().View());
    for (int i = 0; view != nullptr && i < view->Tabs()->count(); ++i) {
        if (view->Page(i) != nullptr && view->Page(i)->PageCode() == pageCode)
            view->Tabs()->setCurrentIndex(i);
    }
}

} // namespace

TEST(StoredTypesJourney, EveryStoredTypeShowsAndASpectrumKeepsItsUnitAndFormatAcrossARestart)
{
    SimProcess sim;
    ASSERT_TRUE(sim.Start());
    ScopedExtraPorts ports(sim.Device());
    JourneyProgram program;
    program.dialogs.chosenMode = ModeRemote;
    ASSERT_TRUE(program.Start());
    const QString path = program.FilePath(QStringLiteral("site.zvd"));
    program.fileNames.push_back(path);
    ASSERT_TRUE(program.Click(cmd_id::DatabaseNew));
    // No rows given means every dataset in the list is checked. The answer must be installed
    // before the import opens its dialog.
    AnswerDatasetList(program, QStringLiteral("Import From Device"));
    ASSERT_TRUE(RunDeviceJob(program, cmd_id::ImportFromDevice))
        << "boxes: " << program.prompt.asked.join(" | ").toStdString();
    const CDisplayModel& model = program.App().Remote()->Model();
    CDatasetViewOptionsBarDlg* options = ViewOptionsBarOf(program);
    ASSERT_NE(options, nullptr);

    struct Stored {
        const char* type;
        int datasetType;
        int firstPage;
        const char* shot;
    };
    // Each stored type with the page that must hold its data and the name of its picture.
    const Stored stored[] = {{"SPEC", TypeSpec, PAGE_SPECTRUM, "stored-spectrum"},
                             {"TAB", TypeTab, PAGE_SAFETY, "stored-safety"},
                             {"LIST", TypeList, PAGE_LIST, "stored-list"},
                             {"VAL", TypeVal, PAGE_TIME_VALUE, "stored-time"},
                             {"UTAB", TypeUtab, PAGE_UMTS_TABLE, "stored-umts"}};
    for (const Stored& each : stored) {
        SCOPED_TRACE(each.type);
        ASSERT_TRUE(SelectType(program, QLatin1String(each.type)));
        EXPECT_TRUE(model.ShowsStored());
        EXPECT_EQ(model.DatasetType(), each.datasetType);
        DisplayPage* page = PageWithCode(program, each.firstPage);
        ASSERT_NE(page, nullptr);
        EXPECT_TRUE(page->HasData());
        // A stored dataset offers the units of its quantity.
        EXPECT_FALSE(OptionValue(*options, int(ViewOption::Unit)).isEmpty());
        program.SaveShot(QLatin1String(each.shot));
    }

    // The spectrum in exponential numbers, then in dBµV/m.
    ASSERT_TRUE(SelectType(program, QStringLiteral("SPEC")));
    // The first peak in the default format.
    EXPECT_EQ(FirstPeakLevel(program), QStringLiteral("511.0 mV/m"));
    ASSERT_TRUE(PickOption(*options, int(ViewOption::NumberFormat), QStringLiteral("EXPONENTIAL")));
    // The same value written as a mantissa with a power of ten.
    EXPECT_EQ(FirstPeakLevel(program), QStringLiteral("511.0 E-3 V/m"));
    ASSERT_TRUE(PickOption(*options, int(ViewOption::Unit), kMicroVolts))
        << OptionsBox(*options, int(ViewOption::Unit)) << " " << OptionValue(*options, int(ViewOption::Unit)).toStdString();
    // Worked through: 0.511 V/m is 511000 µV/m, and 20·log10(511000) ≈ 114.17. The peak therefore
    // reads "114.17 dBµV/m" with two decimals in fixed notation, even though EXPONENTIAL is still
    // chosen.
    const double highest = 20.0 * std::log10(0.511 * 1e6);
    EXPECT_EQ(FirstPeakLevel(program), QStringLiteral("%1 %2").arg(highest, 0, 'f', 2).arg(kMicroVolts));
    auto* spectrum = dynamic_cast<SpectrumPage*>(PageWithCode(program, PAGE_SPECTRUM));
    ASSERT_NE(spectrum, nullptr);
    // The chart is converted too; its highest point must lie within 0.01 of the listed value.
    EXPECT_NEAR(HighestDrawn(*spectrum->Chart()), highest, 0.01);
    EXPECT_TRUE(spectrum->Chart()->yAxis->label().contains(kMicroVolts)) << spectrum->Chart()->yAxis->label().toStdString();
    ShowPage(program, PAGE_SPECTRUM);
    // The bar is auto-hidden, so its side tab is clicked to slide it out for the picture.
    EXPECT_TRUE(PeekBar(program, QStringLiteral("Dataset View Options")));
    program.SaveShot(QStringLiteral("stored-spectrum-dbuvm"));
    {
        // The choices are kept with the dataset in the database.
        Database written;
        // Opened separately from the running program, so what is read here is what was written to
        // the file. Only the first dataset in the file is checked.
        written.OpenDatabase(path);
        const CDisplaySettings& settings = written.AllDatasets().at(0)->header->Settings();
        EXPECT_EQ(settings.Setting(setting::Unit)->ToText(), QStringLiteral("dBuV/m"));
        EXPECT_EQ(settings.Setting(setting::NumberFormat)->ToText(), QStringLiteral("EXPONENTIAL"));
    }

    // The next start reopens the database; the spectrum shows as it was left.
    program.Exit();
    ASSERT_TRUE(program.Start());
    // The restart reopens the same database file.
    EXPECT_EQ(QFileInfo(DatabaseOf(program).PathName()).absoluteFilePath(), QFileInfo(path).absoluteFilePath());
    ASSERT_TRUE(SelectType(program, QStringLiteral("SPEC")));
    // Fetched again, because the bar from the previous run no longer exists.
    options = ViewOptionsBarOf(program);
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(OptionValue(*options, int(ViewOption::Unit)), kMicroVolts);
    EXPECT_EQ(OptionValue(*options, int(ViewOption::NumberFormat)), QStringLiteral("EXPONENTIAL"));
    // The converted peak text is the same as before the restart.
    EXPECT_EQ(FirstPeakLevel(program), QStringLiteral("%1 %2").arg(highest, 0, 'f', 2).arg(kMicroVolts));
    spectrum = dynamic_cast<SpectrumPage*>(PageWithCode(program, PAGE_SPECTRUM));
    ASSERT_NE(spectrum, nullptr);
    EXPECT_NEAR(HighestDrawn(*spectrum->Chart()), highest, 0.01);
    ShowPage(program, PAGE_SPECTRUM);
    program.SaveShot(QStringLiteral("stored-spectrum-dbuvm-after-restart"));
}
