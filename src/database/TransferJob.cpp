/*
 * Runs the stored work on a new QThread each Start and turns its progress callbacks and final
 * result into queued signals in the job's own thread. The cancel flag reaches the work through
 * TransferControl.
 */
#include "database/TransferJob.h"

#include "data/exchange/JobBoundary.h"

#include <QMetaObject>
#include <QThread>

namespace zev {

TransferJob::TransferJob(Work work, QObject* parent) : QObject(parent), m_work(std::move(work)) {}

TransferJob::~TransferJob()
{
    // Cancel comes before Wait because the worker captures this, so it must end before the job is
    // destroyed.
    Cancel();
    Wait();
}

void TransferJob::Start()
{
    if (IsRunning())
        return;
    // Cleared so that a cancel from the previous run does not stop this one.
    m_cancel = false;
    m_thread.reset(QThread::create([this] {
        TransferControl control;
        control.SetCancelFlag(&m_cancel);
        // Signals are emitted in the job's own thread, queued from the worker.
        control.SetProgress([this](int code, int parameter, const QString& text) {
            QMetaObject::invokeMethod(this, [this, code, parameter, text] { emit Progress(code, parameter, text); },
                                      Qt::QueuedConnection);
        });
        QString errorText;
        bool success = false;
        // A non-empty text from RunJobBody overrides whatever the work reported.
        const QString failure = RunJobBody([&] { success = m_work(control, errorText); });
        if (!failure.isEmpty()) {
            success = false;
            errorText = failure;
        }
        QMetaObject::invokeMethod(this, [this, success, errorText] { emit Finished(success, errorText); },
                                  Qt::QueuedConnection);
    }));
    m_thread->start();
}

bool TransferJob::IsRunning() const
{
    return m_thread && m_thread->isRunning();
}

void TransferJob::Wait()
{
    if (m_thread)
        m_thread->wait();
}

} // namespace zev
