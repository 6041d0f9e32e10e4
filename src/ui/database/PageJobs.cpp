/*
 * Connects TransferJob workers to a ProgressPage. The page's Cancel is routed to the current job,
 * and the page shows a job's progress and end. A document that refuses imports is reported on the
 * page as a failed end. A staged import writes its count before the page shows the end.
 */
#include "ui/database/PageJobs.h"

#include "database/DatabaseDoc.h"
#include "database/ImportRules.h"
#include "ui/database/ExchangePages.h"

namespace zev {

void CancelJobFromPage(ProgressPage& page, const std::unique_ptr<TransferJob>& job)
{
    // This captures the caller's unique_ptr by reference, so that pointer must outlive the page's
    // cancel. A null job is ignored.
    page.cancel = [&job] {
        if (job)
            job->Cancel();
    };
}

std::unique_ptr<TransferJob> StartPageJob(ProgressPage& page, TransferJob::Work work)
{
    auto job = std::make_unique<TransferJob>(std::move(work));
    // The signals are connected before Start, so no early signal is missed.
    QObject::connect(job.get(), &TransferJob::Progress, &page, &ProgressPage::OnProgress);
    QObject::connect(job.get(), &TransferJob::Finished, &page, &ProgressPage::OnFinished);
    job->Start();
    return job;
}

bool ImportRefused(ProgressPage& page, const CDatabaseDoc& document)
{
    const QString refusal = ImportRefusal(document);
    // An empty refusal means the document takes imports.
    if (refusal.isEmpty())
        return false;
    // The refusal is shown as a failed end, and no job starts.
    page.OnFinished(false, refusal);
    return true;
}

std::unique_ptr<TransferJob> StartImportJob(ProgressPage& page, CDatabaseDoc& document, int& imported,
                                            StagedWork work)
{
    auto job = StartStagedImport(document, std::move(work),
                                 [&page, &imported](bool success, int count, const QString& errorText) {
                                     // The count is stored before the page shows the end, so a
                                     // finish page reads the current count.
                                     imported = count;
                                     page.OnFinished(success, errorText);
                                 });
    // Progress is connected only when a job came back.
    if (job)
        QObject::connect(job.get(), &TransferJob::Progress, &page, &ProgressPage::OnProgress);
    return job;
}

} // namespace zev
