// Imports and the ZIP export in steps, for workers with progress and cancel.
#include "data/exchange/TransferSteps.h"

#include "data/Database.h"
#include "data/DatasetArchiveException.h"
#include "data/exchange/DatasetExporter.h"
#include "data/exchange/ExchangeMessages.h"

#include <QFileInfo>

#include <vector>

namespace zev {
namespace {

// Restores the selected flags of a database's datasets when it goes.
class SelectionKeeper {
public:
    // Records each dataset node together with its selection flag as it stands now, so that the
    // destructor can put each recorded flag back however callers change it in the meantime.
    explicit SelectionKeeper(Database& database)
    {
        for (DatasetNode* node : database.AllDatasets())
            m_selection.emplace_back(node, node->selected);
    }
    // Writes back the recorded flags, also when the enclosing function leaves by an exception.
    // Datasets added after construction keep whatever flag they have, and the recorded nodes must
    // still exist at this point.
    ~SelectionKeeper()
    {
        for (auto& [node, selected] : m_selection)
            node->selected = selected;
    }
    // Not copyable, so each recorded selection is restored by one keeper only.
    SelectionKeeper(const SelectionKeeper&) = delete;
    SelectionKeeper& operator=(const SelectionKeeper&) = delete;

    const std::vector<std::pair<DatasetNode*, bool>>& Selection() const { return m_selection; }

private:
    std::vector<std::pair<DatasetNode*, bool>> m_selection;
};

} // namespace

// Without a progress callback, reports are dropped, so the steps below can call Report
// unconditionally.
void TransferControl::Report(int code, int parameter, const QString& text) const
{
    if (m_progress)
        m_progress(code, parameter, text);
}

// A ZIP source comes from Database::ReadZip; any other path is opened as a database index in a new
// Database.
std::unique_ptr<Database> OpenImportSource(const QString& path, bool fromZip)
{
    if (fromZip)
        return Database::ReadZip(path);
    auto source = std::make_unique<Database>();
    source->OpenDatabase(path);
    return source;
}

ImportResult CopySelectedDatasets(Database& source, Database& target, const TransferControl& control)
{
    ImportResult result;
    // An empty source fails before ExportStarted, so the worker sees only ExportAborted, with the
    // EmptyDatabase message in errorText.
    if (source.Tree().DatasetCount() == 0) {
        result.errorText = ExchangeMessageText(xmsg::EmptyDatabase);
        control.Report(ExportAborted);
        return result;
    }
    // The keeper snapshots the selection before the loop overwrites it. The datasets chosen are
    // those selected at this point, and their flags are restored when the function returns.
    const SelectionKeeper keeper(source);
    std::vector<DatasetNode*> chosen;
    for (const auto& [node, selected] : keeper.Selection()) {
        if (selected)
            chosen.push_back(node);
    }
    // ExportStarted carries the number of datasets to copy; for example, 3 selected out of 5 gives
    // 3 steps.
    control.Report(ExportStarted, int(chosen.size()));
    bool cancelled = false;
    try {
        for (DatasetNode* node : chosen) {
            if (control.Cancelled()) {
                cancelled = true;
                break;
            }
            // The step number is 1-based: the first dataset reports 1 and the second reports 2.
            control.Report(ExportNextDataset, result.datasetCount + 1, node->header->SummaryText());
            // One dataset at a time, so a cancel can come between two.
            source.SelectAll(false);
            // Only this node stays selected, so CopyDatasetsTo handles just this dataset.
            node->selected = true;
            source.CopyDatasetsTo(target);
            ++result.datasetCount;
            control.Report(ExportSubWritten);
        }
        // A cancel leaves success false with no errorText; a thrown archive error skips this line
        // and keeps its text instead.
        result.success = !cancelled;
    } catch (const CDatasetArchiveException& e) {
        result.errorText = e.Text();
    }
    // Whatever was copied before a cancel or an error is saved; for example, an error on the third
    // dataset still saves the first two.
    if (result.datasetCount > 0)
        SaveImportedIndex(target, result);
    if (!result.success)
        control.Report(ExportAborted);
    return result;
}

// Calls the three-argument ImportTextFiles one path at a time, which gives one progress step and
// one cancel check per file.
ImportResult ImportTextFiles(Database& target, const QStringList& paths, const ExchangeFormat& format,
                             const TransferControl& control)
{
    ImportResult result;
    control.Report(ExportStarted, int(paths.size()));
    for (const QString& path : paths) {
        if (control.Cancelled()) {
            control.Report(ExportAborted);
            return result;
        }
        // Text files report parameter 0 and the file name rather than a running number.
        control.Report(ExportNextDataset, 0, QFileInfo(path).fileName());
        const ImportResult file = ImportTextFiles(target, {path}, format);
        result.datasetCount += file.datasetCount;
        // The first failing file stops the remaining ones; counts from earlier files stay in the
        // result.
        if (!file.success) {
            result.errorText = file.errorText;
            control.Report(ExportAborted);
            return result;
        }
        control.Report(ExportSubWritten);
    }
    result.success = true;
    return result;
}

bool ExportZip(Database& database, const QString& path, bool completeDatabase, const TransferControl& control)
{
    // The keeper restores the user's selection afterwards, also after a complete-database export
    // that selected everything.
    const SelectionKeeper keeper(database);
    if (completeDatabase)
        database.SelectAll(true);
    // Counted after SelectAll, so that a complete export uses all datasets as its step total.
    int selected = 0;
    for (DatasetNode* node : database.AllDatasets())
        selected += node->selected ? 1 : 0;
    control.Report(ExportStarted, selected);
    control.Report(ExportNextDataset, 0, QFileInfo(path).fileName());
    int reported = 0;
    bool written = false;
    try {
        // The callback turns the writer's done count into single ExportSubWritten reports and
        // catches up when done jumps by more than one; for example, done going from 0 to 2 sends
        // two reports. Its return value passes the cancel flag on to the writer.
        written = database.WriteZip(path, [&](int done, int) {
            for (; reported < done; ++reported)
                control.Report(ExportSubWritten);
            return !control.Cancelled();
        });
    } catch (const CDatasetArchiveException&) {
        // The abort is reported before the exception is rethrown to the caller.
        control.Report(ExportAborted);
        throw;
    }
    if (!written) {
        control.Report(ExportAborted);
        return false;
    }
    // Steps the callback did not report are sent now, so progress ends at the total; for example,
    // 2 of 5 reported gives three more.
    for (; reported < selected; ++reported)
        control.Report(ExportSubWritten);
    return true;
}

} // namespace zev
