#pragma once

#include "data/ExchangeFormat.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace zev {

class Database;

// The outcome of an import: how many datasets were added, and the message to
// show when it failed (datasets added before the failure stay).
struct ImportResult {
    bool success = false;
    int datasetCount = 0;
    QString errorText;
};

// Picks the datasets to copy from a source database (sets their selected
// flags); without one every dataset is copied.
using ImportSelection = std::function<void(Database& source)>;

// Copies datasets of another database (".zvd") into the target: each under
// the device of its serial number with a new copy number, its dataset file
// copied to its new name. A source without datasets gives message 853. A
// persistent target saves its index.
ImportResult ImportFromDatabase(Database& target, const QString& sourcePath, const ImportSelection& select = {});
// The same from a ZIP written by the ZIP export; the dataset files are
// extracted to their new names.
ImportResult ImportFromZip(Database& target, const QString& zipPath, const ImportSelection& select = {});

// ZIP imports are allowed only in the "Remote & Data Analysis" working mode;
// otherwise the caller shows ZipImportRefusal().
bool ZipImportAllowed(int workingMode);
QString ZipImportRefusal();

// Reads text files of the export layout in the given format into the target:
// blocks starting at an "Index" line, grouped by dataset number into datasets
// of sub-datasets, each placed under the device of its "Device Serial No.".
// Files are read in order; a file that fails adds nothing and ends the import
// with its message (718, 24, 25, 27 or 28).
ImportResult ImportTextFiles(Database& target, const QStringList& paths, const ExchangeFormat& format);

// Saves the index of a persistent target after an import; a failure to save
// becomes the result's message.
void SaveImportedIndex(Database& target, ImportResult& result);

// Writes the selected datasets, or every dataset, as a ZIP file that another
// database can import. Throws CDatasetArchiveException on failure.
void ExportZip(Database& database, const QString& path, bool completeDatabase);

} // namespace zev
