#include "data/exchange/ExportJob.h"

#include "data/Database.h"
#include "data/exchange/DatasetExporter.h"
#include "data/exchange/JobBoundary.h"

#include <QMetaObject>
#include <QThread>

namespace zev {

ExportJob::ExportJob(ExportOptions options, Database& database, Prompt& prompt, QString path, QObject* parent)
    : QObject(parent), m_options(std::move(options)), m_database(database.ReadingCopy()), m_prompt(prompt),
      m_path(std::move(path))
{
}

ExportJob::~ExportJob()
{
    Cancel();
    Wait();
}

void ExportJob::Start()
{
    if (IsRunning())
        return;
    m_cancel = false;
    m_thread.reset(QThread::create([this] {
        DatasetExporter exporter(m_options, *m_database, m_prompt);
        exporter.SetCancelFlag(&m_cancel);
        // Every signal is emitted in the job's own thread, queued from the
        // worker, so receivers never run on the worker.
        exporter.SetProgress([this](int code, int parameter, const QString& text) {
            QMetaObject::invokeMethod(this, [this, code, parameter, text] { emit Progress(code, parameter, text); },
                                      Qt::QueuedConnection);
        });
        bool success = false;
        QString error = RunJobBody(
            [&] { success = m_options.toSpreadsheet ? exporter.ExportSheet(m_path) : exporter.ExportText(m_path); });
        if (error.isEmpty())
            error = exporter.ErrorText();
        else
            success = false;
        QMetaObject::invokeMethod(this, [this, success, error] { emit Finished(success, error); },
                                  Qt::QueuedConnection);
    }));
    m_thread->start();
}

bool ExportJob::IsRunning() const
{
    return m_thread && m_thread->isRunning();
}

void ExportJob::Wait()
{
    if (m_thread)
        m_thread->wait();
}

} // namespace zev
