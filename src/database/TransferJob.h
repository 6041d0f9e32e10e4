#pragma once

#include "data/exchange/TransferSteps.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>

class QThread;

namespace zev {

// Runs an import or a ZIP export on a worker thread. Progress arrives as
// Progress signals in the thread that owns the job (the codes of
// ExportProgressCode), then Finished: success, or the message to show (empty
// when the user cancelled). Cancel() only sets the flag the work reads
// between its steps, so the window never waits for the worker.
class TransferJob : public QObject {
    Q_OBJECT
public:
    // The work returns true on success and fills errorText on failure.
    using Work = std::function<bool(const TransferControl& control, QString& errorText)>;

    explicit TransferJob(Work work, QObject* parent = nullptr);
    ~TransferJob() override;

    void Start();
    void Cancel() { m_cancel = true; }
    bool IsRunning() const;
    // Waits for the worker to end (for shutdown and tests).
    void Wait();

signals:
    void Progress(int code, int parameter, const QString& text);
    void Finished(bool success, const QString& errorText);

private:
    Work m_work;
    std::atomic_bool m_cancel{false};
    std::unique_ptr<QThread> m_thread;
};

} // namespace zev
