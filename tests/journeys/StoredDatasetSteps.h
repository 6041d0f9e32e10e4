#pragma once

#include <QString>

#include <vector>

class QComboBox;

namespace zev {
class CDatabaseBarDlg;
class CDatasetViewOptionsBarDlg;
class DatabaseDocument;
class DatasetGridModel;
class DisplayPage;
}

namespace zev::test {

class JourneyProgram;

// What a user of the "Remote & Data Analysis" window works with when the
// instrument's stored datasets are at stake: the database bar, the dataset
// view options bar, the pages of the view and the instrument's list dialog.
DatabaseDocument& DatabaseOf(JourneyProgram& program);
CDatabaseBarDlg* DatabaseBarOf(JourneyProgram& program);
CDatasetViewOptionsBarDlg* ViewOptionsBarOf(JourneyProgram& program);
// The first grid row of that type keyword, or -1.
int GridRowOfType(const DatasetGridModel& grid, const QString& type);
// The page of the view with that page code, or null.
DisplayPage* PageWithCode(JourneyProgram& program, int pageCode);

// The instrument's dataset list dialog titled `title` answered as the user
// does: the rows given checked (all when none are given), the comment typed
// when the dialog asks for one, and OK. Any other dialog is cancelled.
void AnswerDatasetList(JourneyProgram& program, const QString& title, std::vector<int> rows = {},
                       const QString& comment = QString());
// Clicks a command that runs a job on the instrument's datasets and waits
// for its end; true when the job completed.
bool RunDeviceJob(JourneyProgram& program, int command);
// Clicks the side tab of an auto-hidden bar, which slides the bar out.
bool PeekBar(JourneyProgram& program, const QString& caption);
// Waits until the status bar says `text`.
bool StatusSays(JourneyProgram& program, const QString& text);

// The drop-down of the options bar's row for `option` (a ViewOption), or
// null; and picking `text` in it as the user does.
QComboBox* OptionsBox(CDatasetViewOptionsBarDlg& bar, int option);
bool PickOption(CDatasetViewOptionsBarDlg& bar, int option, const QString& text);
// The text of the options bar's row for `option`.
QString OptionValue(const CDatasetViewOptionsBarDlg& bar, int option);

} // namespace zev::test
