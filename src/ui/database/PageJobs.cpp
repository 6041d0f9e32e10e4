#include "ui/database/PageJobs.h"

#include "database/DatabaseDoc.h"
#include "database/ImportRules.h"
#include "ui/database/ExchangePages.h"

namespace zev {

void CancelJobFromPage(ProgressPage& page, const std::unique_ptr<TransferJob>& job)
{
    page.cancel = [&job] {
        if (job)
            job->Cancel();
    };
}

std::unique_ptr<TransferJob> StartPageJob(ProgressPage& page, TransferJob::Work work)
{
    auto job = std::make_unique<TransferJob>(std::move(work));
    QObject::connect(job.get(), &TransferJob::Progress, &page, &ProgressPage::OnProgress);
    QObject::connect(job.get(), &TransferJob::Finished, &page, &ProgressPage::OnFinished);
    job->Start();
    return job;
}

bool ImportRefused(ProgressPage& page, const CDatabaseDoc& document)
{
    const QString refusal = ImportRefusal(document);
    if (refusal.isEmpty())
        return false;
    page.OnFinished(false, refusal);
    return true;
}

std::unique_ptr<TransferJob> StartImportJob(ProgressPage& page, CDatabaseDoc& document, int& imported,
                                            ImportWork work)
{
    // The worker writes the count; the window reads it only once the worker has ended.
    auto count = std::make_shared<int>(0);
    page.ended = [&document, &imported, count](bool) {
        imported = *count;
        document.TreeChanged();
    };
    return StartPageJob(page, [work = std::move(work), count](const TransferControl& control, QString& errorText) {
        const ImportResult result = work(control);
        *count = result.datasetCount;
        errorText = result.errorText;
        return result.success;
    });
}

} // namespace zev
