// Imports from another database or a ZIP, and the ZIP export.
#include "data/exchange/DatasetImport.h"

#include "app/core/WorkingMode.h"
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
    if (source.Tree().DatasetCount() == 0) {
        result.errorText = ExchangeMessageText(xmsg::EmptyDatabase);
        return result;
    }
    if (select)
        select(source);
    else
        source.SelectAll(true);
    result.datasetCount = CountSelected(source);
    source.CopyDatasetsTo(target);
    if (target.IsPersistent())
        target.SaveIndex();
    result.success = true;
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
    for (DatasetNode* node : database.AllDatasets())
        selection.emplace_back(node, node->selected);
    database.SelectAll(true);
    try {
        database.WriteZip(path);
    } catch (...) {
        for (auto& [node, selected] : selection)
            node->selected = selected;
        throw;
    }
    for (auto& [node, selected] : selection)
        node->selected = selected;
}

} // namespace zev
