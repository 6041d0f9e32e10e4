#include "database/StagedImport.h"

#include "data/Database.h"
#include "data/DatasetArchiveException.h"
#include "database/DatabaseDoc.h"

namespace zev {
namespace {

// What the worker and the document share for one import. The document
// takes the staged datasets over when the job ends, or at the latest when
// this goes (a job dropped before its end was delivered).
class StagedRun {
public:
    StagedRun(CDatabaseDoc& document, std::unique_ptr<Database> staging)
        : m_document(document), m_staging(std::move(staging))
    {
        m_document.JobStarted();
    }
    // A job dropped before its end asks nothing: existing datasets are skipped.
    ~StagedRun() { Finish(ExistingDatasetsChoice::Skip); }
    StagedRun(const StagedRun&) = delete;
    StagedRun& operator=(const StagedRun&) = delete;

    Database& Staging() { return *m_staging; }
    // How many datasets the document took over.
    int Adopted() const { return m_adopted; }

    QString Finish(ExistingDatasetsChoice existing = ExistingDatasetsChoice::Ask)
    {
        if (m_finished)
            return QString();
        m_finished = true;
        // Counted in the open database: datasets that were there already
        // may have been skipped.
        const int before = m_document.Data().Tree().DatasetCount();
        const QString failure = m_document.TakeStaged(*m_staging, existing);
        m_adopted = m_document.Data().Tree().DatasetCount() - before;
        m_document.JobEnded();
        return failure;
    }

private:
    CDatabaseDoc& m_document;
    std::unique_ptr<Database> m_staging;
    bool m_finished = false;
    int m_adopted = 0;
};

} // namespace

std::unique_ptr<TransferJob> StartStagedImport(CDatabaseDoc& document, StagedWork work, StagedImportEnd ended)
{
    std::shared_ptr<StagedRun> run;
    try {
        run = std::make_shared<StagedRun>(document, document.Data().NewStaging());
    } catch (const CDatasetArchiveException& e) {
        if (ended)
            ended(false, 0, e.Text());
        return nullptr;
    }
    auto job = std::make_unique<TransferJob>([run, work = std::move(work)](const TransferControl& control,
                                                                           QString& errorText) {
        const ImportResult result = work(run->Staging(), control);
        errorText = result.errorText;
        return result.success;
    });
    QObject::connect(job.get(), &TransferJob::Finished, job.get(),
                     [run, ended = std::move(ended)](bool success, const QString& errorText) {
                         const QString failure = run->Finish();
                         if (ended)
                             ended(success && failure.isEmpty(), run->Adopted(),
                                   errorText.isEmpty() ? failure : errorText);
                     });
    job->Start();
    return job;
}

} // namespace zev
