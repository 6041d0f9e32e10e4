#pragma once

#include "data/ExchangeFormat.h"
#include "data/exchange/DatasetImport.h"

#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>

namespace zev {

class Database;

// What a worker running an import or a ZIP export reports and reads: the
// progress codes of the export (ExportProgressCode: start with the number of
// steps, a step done, the next item begins with its text, aborted) and the
// cancel flag, checked between steps.
class TransferControl {
public:
    using ProgressCallback = std::function<void(int code, int parameter, const QString& text)>;

    void SetProgress(ProgressCallback progress) { m_progress = std::move(progress); }
    void SetCancelFlag(const std::atomic_bool* cancel) { m_cancel = cancel; }

    bool Cancelled() const { return m_cancel != nullptr && m_cancel->load(); }
    void Report(int code, int parameter = 0, const QString& text = QString()) const;

private:
    ProgressCallback m_progress;
    const std::atomic_bool* m_cancel = nullptr;
};

// Reads the source of an import: the index of a database (".zvd") or of a
// ZIP written by the ZIP export. Throws CDatasetArchiveException.
std::unique_ptr<Database> OpenImportSource(const QString& path, bool fromZip);

// Copies the selected datasets of the source into the target one by one,
// each under the device of its serial number with a new copy number. A
// cancel stops before the next dataset; the datasets copied so far stay, and
// a persistent target saves its index whenever something was copied. A
// source without datasets gives message 853. On cancel the result is neither
// a success nor carries a message.
ImportResult CopySelectedDatasets(Database& source, Database& target, const TransferControl& control);

// ImportTextFiles file by file, with a step per file and a cancel between files.
ImportResult ImportTextFiles(Database& target, const QStringList& paths, const ExchangeFormat& format,
                             const TransferControl& control);

// ExportZip with a step per dataset file and a cancel between them; a
// cancelled export leaves the file at path as it was and returns false.
// Throws CDatasetArchiveException on failure.
bool ExportZip(Database& database, const QString& path, bool completeDatabase, const TransferControl& control);

} // namespace zev
