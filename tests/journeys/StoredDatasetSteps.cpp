/*
 * Steps shared by the journey tests for stored datasets. They find the database bar and the
 * dataset view options bar through the frame's bar registry by command id, find grid rows by type
 * and view pages by page code, and drive the options rows the way a user would. The finders return
 * null or -1 when nothing matches, so tests can assert on the result. AnswerDatasetList only
 * installs an answer, so it must be called before the click that opens the dialog. RunDeviceJob
 * remembers the job that existed before its click, so an earlier run cannot count as finished.
 */
#include "StoredDatasetSteps.h"

#include "JourneyProgram.h"

#include "app/CMainFrame.h"
#include "app/ControlBars.h"
#include "app/SideTab.h"
#include "app/StatusPanes.h"
#include "app/database/DatabaseDocument.h"
#include "app/database/DeviceDatasetDialogs.h"
#include "app/database/DeviceDatasetJobs.h"
#include "app/CommandIds.h"
#include "database/DatasetGridModel.h"
#include "remote/ViewOptionRows.h"
#include "ui/database/DatabaseBar.h"
#include "ui/remote/CDatabaseView.h"
#include "ui/remote/DatasetViewOptionsBar.h"
#include "ui/remote/DisplayPage.h"

#include <QComboBox>
#include <QDialog>
#include <QDockWidget>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>

#include <algorithm>

namespace zev::test {

DatabaseDocument& DatabaseOf(JourneyProgram& program)
{
    // Not checked for null; a database document must be open.
    return *DatabaseDocumentOf(program.App());
}

CDatabaseBarDlg* DatabaseBarOf(JourneyProgram& program)
{
    QDockWidget* dock = program.Frame().Bars().Bar(cmd_id::BarDatabase);
    // Null when there is no dock or its widget is not a database bar.
    return dock != nullptr ? qobject_cast<CDatabaseBarDlg*>(dock->widget()) : nullptr;
}

CDatasetViewOptionsBarDlg* ViewOptionsBarOf(JourneyProgram& program)
{
    QDockWidget* dock = program.Frame().Bars().Bar(cmd_id::BarDatasetViewOptions);
    return dock != nullptr ? qobject_cast<CDatasetViewOptionsBarDlg*>(dock->widget()) : nullptr;
}

int GridRowOfType(const DatasetGridModel& grid, const QString& type)
{
    for (int row = 0; row < grid.rowCount(); ++row) {
        if (grid.index(row, DatasetGridModel::Type).data().toString() == type)
            return row;
    }
    // -1 when no row has that type.
    return -1;
}

DisplayPage* PageWithCode(JourneyProgram& program, int pageCode)
{
    auto* view = qobject_cast<CDatabaseView*>(program.Frame().View());
    // A missing view or a tab without a page is skipped, and the result is then null.
    for (int i = 0; view != nullptr && i < view->Tabs()->count(); ++i) {
        DisplayPage* page = view->Page(i);
        if (page != nullptr && page->PageCode() == pageCode)
            return page;
    }
    return nullptr;
}

void AnswerDatasetList(JourneyProgram& program, const QString& title, std::vector<int> rows, const QString& comment)
{
    // Copies of the arguments are captured, because the answer runs after this function has
    // returned. Any earlier answerDialog is replaced.
    program.answerDialog = [title, rows, comment](QDialog& dialog) {
        auto* list = qobject_cast<CDatasetDlg*>(&dialog);
        if (list == nullptr || dialog.windowTitle() != title) {
            dialog.reject();
            return;
        }
        QTableWidget* grid = list->Grid();
        for (int row = 0; row < grid->rowCount(); ++row) {
            // Every row is set explicitly, so no earlier check state carries over. With rows {0,
            // 2} on a four-row grid, rows 0 and 2 are checked and rows 1 and 3 unchecked.
            const bool wanted = rows.empty() || std::find(rows.begin(), rows.end(), row) != rows.end();
            grid->item(row, 0)->setCheckState(wanted ? Qt::Checked : Qt::Unchecked);
        }
        if (list->CommentEdit() != nullptr)
            list->CommentEdit()->setText(comment);
        dialog.accept();
    };
}

bool RunDeviceJob(JourneyProgram& program, int command)
{
    DeviceDatasetJobs& jobs = DatabaseOf(program).DeviceJobs();
    // The job from an earlier run, which may already be finished.
    const DatasetReadout* before = jobs.Job();
    if (!program.Click(command))
        return false;
    // Each run has a job of its own, made once the link is set up.
    if (!JourneyProgram::WaitFor([&] { return jobs.Job() != nullptr && jobs.Job() != before && !jobs.Job()->Running(); }))
        return false;
    // A job that ended in any other outcome returns false.
    return jobs.Job()->Outcome() == DeviceDatasetOutcome::Completed;
}

bool PeekBar(JourneyProgram& program, const QString& caption)
{
    // The first visible side tab with that caption is clicked; hidden tabs are skipped.
    for (auto* tab : program.Frame().findChildren<SideTab*>()) {
        if (tab->isVisible() && tab->text() == caption) {
            tab->click();
            return true;
        }
    }
    return false;
}

bool StatusSays(JourneyProgram& program, const QString& text)
{
    // The text must match exactly within 10000 ms.
    return JourneyProgram::WaitFor([&] { return program.Frame().Status().MessageText() == text; }, 10000);
}

namespace {

int RowOf(const CDatasetViewOptionsBarDlg& bar, int option)
{
    // Gives the index in Rows() whose option matches, or -1. OptionsBox uses the same index as the
    // grid row.
    for (std::size_t i = 0; i < bar.Rows().size(); ++i) {
        if (int(bar.Rows()[i].option) == option)
            return int(i);
    }
    return -1;
}

} // namespace

QComboBox* OptionsBox(CDatasetViewOptionsBarDlg& bar, int option)
{
    const int row = RowOf(bar, option);
    // The drop-down is the widget in column 1; null when that cell holds no combo box.
    return row < 0 ? nullptr : qobject_cast<QComboBox*>(bar.Grid()->cellWidget(row, 1));
}

bool PickOption(CDatasetViewOptionsBarDlg& bar, int option, const QString& text)
{
    QComboBox* box = OptionsBox(bar, option);
    // findText matches exact, case-sensitive text by default; a missing box or text gives -1.
    const int index = box != nullptr ? box->findText(text) : -1;
    if (index < 0)
        return false;
    box->setCurrentIndex(index);
    // Emitted by hand because setCurrentIndex alone does not send activated.
    emit box->activated(index);
    return true;
}

QString OptionValue(const CDatasetViewOptionsBarDlg& bar, int option)
{
    const int row = RowOf(bar, option);
    // Reads the row's stored value, not the text shown in the drop-down.
    return row < 0 ? QString() : bar.Rows()[std::size_t(row)].value;
}

} // namespace zev::test
