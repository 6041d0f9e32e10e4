#pragma once

#include "data/ExchangeFormat.h"
#include "data/exchange/ExportOptions.h"

#include <QString>

#include <atomic>
#include <functional>
#include <vector>

namespace zev {

class Database;
class Prompt;
struct DatasetNode;
struct DeviceNode;

// Progress codes of an export, in the order they arrive.
enum ExportProgressCode : int {
    ExportStarted = 0,     // parameter: the number of sub-datasets to write
    ExportSubWritten = 1,  // one sub-dataset written
    ExportNextDataset = 2, // the next dataset begins; the text is its summary
    ExportAborted = 4,     // the export ended without success
};

// The datasets an export writes: devices with their selected flag, in
// ascending order of serial number, and under them the datasets with at
// least one selected sub-dataset, in their order.
std::vector<DatasetNode*> DatasetsToExport(Database& database);

// Tests set this to act on the finished workbook the moment before it
// replaces the target, to see what a failure of that last step leaves.
void SetSheetReplaceHookForTesting(std::function<void(const QString& finishedFile)> hook);

// Writes the selected sub-datasets of a database to text files or a
// spreadsheet. Runs on any thread: it only reads the database, reports
// progress through the callback, asks the overwrite question through the
// prompt (from the calling thread) and checks the cancel flag before every
// sub-dataset. Every file is written beside its target and renamed over it
// when complete, so a failure leaves no cut-off file; a cancelled text export
// keeps the whole sub-dataset blocks written so far. Each dataset file is
// read once. After a failure ErrorText() holds the message to show (empty
// when the user cancelled).
class DatasetExporter {
public:
    using ProgressCallback = std::function<void(int code, int parameter, const QString& text)>;

    DatasetExporter(ExportOptions options, Database& database, Prompt& prompt);

    void SetLocale(const QLocale& locale) { m_locale = locale; }
    void SetProgress(ProgressCallback progress) { m_progress = std::move(progress); }
    void SetCancelFlag(const std::atomic_bool* cancel) { m_cancel = cancel; }

    bool ExportText(const QString& path);
    bool ExportSheet(const QString& path);

    const QString& ErrorText() const { return m_errorText; }

private:
    bool Cancelled() const { return m_cancel != nullptr && m_cancel->load(); }
    void Report(int code, int parameter = 0, const QString& text = QString()) const;
    bool Fail(const QString& text);
    int CountSubs(const std::vector<DatasetNode*>& datasets) const;

    ExportOptions m_options;
    Database& m_database;
    Prompt& m_prompt;
    QLocale m_locale = QLocale::system();
    ProgressCallback m_progress;
    const std::atomic_bool* m_cancel = nullptr;
    QString m_errorText;
};

} // namespace zev
