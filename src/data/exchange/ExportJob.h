#pragma once

#include "data/exchange/ExportOptions.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <memory>

class QThread;

namespace zev {

class Database;
class Prompt;

// Runs a text or spreadsheet export on a worker thread. Progress arrives as
// Progress signals emitted in the thread that owns the job (codes of
// ExportProgressCode), then Finished. Cancel() sets the flag the exporter
// checks before every sub-dataset. The worker reads a copy of the database's
// tree made when the job is made, so the database stays its thread's alone;
// the prompt is asked from the worker thread, so it must be safe to call
// from there (the window blocks the worker while it asks). Whatever the
// worker throws ends the export as a failure with its message.
class ExportJob : public QObject {
    Q_OBJECT
public:
    ExportJob(ExportOptions options, Database& database, Prompt& prompt, QString path, QObject* parent = nullptr);
    ~ExportJob() override;

    void Start();
    void Cancel() { m_cancel = true; }
    bool IsRunning() const;
    // Waits for the worker to end (for shutdown and tests).
    void Wait();

signals:
    void Progress(int code, int parameter, const QString& text);
    void Finished(bool success, const QString& errorText);

private:
    ExportOptions m_options;
    std::unique_ptr<Database> m_database;
    Prompt& m_prompt;
    QString m_path;
    std::atomic_bool m_cancel{false};
    std::unique_ptr<QThread> m_thread;
};

} // namespace zev
