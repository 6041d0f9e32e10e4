// Imports from another database or a ZIP, and the ZIP export.
#include "data/exchange/DatasetImport.h"

#include "core/WorkingMode.h"
#include "data/Database.h"
#include "data/DatasetArchiveException.h"
#include "data/exchange/ExchangeMessages.h"

namespace zev {
namespace {

int CountSelected(Database& database)
{
    int count = 0;
    for (const DatasetNode* node : database.AllDatasets())
        count += node->selected ? 1 : 0;
    return count;
}

ImportResult CopyFrom(Database& source, Database& target, const ImportSelection& select)
{
    ImportResult result;
    // An empty source returns before any selection is made, with success false and a count of 0.
    if (source.Tree().DatasetCount() == 0) {
        result.errorText = ExchangeMessageText(xmsg::EmptyDatabase);
        return result;
    }
    // The callback marks datasets on the source, and without one every dataset is marked.
    if (select)
        select(source);
    else
        source.SelectAll(true);
    const int selected = CountSelected(source);
    const int before = target.Tree().DatasetCount();
    try {
        source.CopyDatasetsTo(target);
        result.success = true;
    } catch (const CDatasetArchiveException& e) {
        result.errorText = e.Text();
    }
    // On success the count is the number selected. After a throw it is what the target actually
    // gained, so 7 datasets before and 10 after gives 3.
    result.datasetCount = result.success ? selected : target.Tree().DatasetCount() - before;
    // The index is saved whenever anything arrived, so a partial copy is saved as well.
    if (result.datasetCount > 0)
        SaveImportedIndex(target, result);
    return result;
}

} // namespace

ImportResult ImportFromDatabase(Database& target, const QString& sourcePath, const ImportSelection& select)
{
    try {
        Database source;
        source.OpenDatabase(sourcePath);
        return CopyFrom(source, target, select);
    } catch (const CDatasetArchiveException& e) {
        return ImportResult{false, 0, e.Text()};
    }
}

ImportResult ImportFromZip(Database& target, const QString& zipPath, const ImportSelection& select)
{
    try {
        const auto source = Database::ReadZip(zipPath);
        return CopyFrom(*source, target, select);
    } catch (const CDatasetArchiveException& e) {
        return ImportResult{false, 0, e.Text()};
    }
}

void SaveImportedIndex(Database& target, ImportResult& result)
{
    if (!target.IsPersistent())
        return;
    try {
        target.SaveIndex();
    } catch (const CDatasetArchiveException& e) {
        // An earlier copy error keeps its own message; a save failure replaces the text only after
        // a successful copy, and success ends false either way.
        if (result.success)
            result.errorText = e.Text();
        result.success = false;
    }
}

bool ZipImportAllowed(int workingMode)
{
    return workingMode == ModeRemote;
}

QString ZipImportRefusal()
{
    return ExchangeMessageText(xmsg::ZipImportRemoteOnly);
}

void ExportZip(Database& database, const QString& path, bool completeDatabase)
{
    if (!completeDatabase) {
        database.WriteZip(path);
        return;
    }
    // The user's selection survives an export of the whole database.
    std::vector<std::pair<DatasetNode*, bool>> selection;
    // The flags are recorded so they can be restored afterwards; selecting all then makes WriteZip
    // take every dataset.
    for (DatasetNode* node : database.AllDatasets())
        selection.emplace_back(node, node->selected);
    database.SelectAll(true);
    try {
        database.WriteZip(path);
    } catch (...) {
        // On any exception the flags are restored before rethrowing, and on success they are
        // restored below, so both paths leave the selection as it was.
        for (auto& [node, selected] : selection)
            node->selected = selected;
        throw;
    }
    for (auto& [node, selected] : selection)
        node->selected = selected;
}

} // namespace zev
