#pragma once

#include "data/exchange/DatasetImport.h"
#include "database/TransferJob.h"

#include <functional>
#include <memory>

namespace zev {

class CDatabaseDoc;
class ProgressPage;

// The page's Cancel cancels whatever job `job` holds at that moment.
void CancelJobFromPage(ProgressPage& page, const std::unique_ptr<TransferJob>& job);

// Starts `work` on a worker whose progress and end the page shows.
std::unique_ptr<TransferJob> StartPageJob(ProgressPage& page, TransferJob::Work work);

// Shows on the page why the document takes no imports now; false when it does.
bool ImportRefused(ProgressPage& page, const CDatabaseDoc& document);

// An import on a worker, shown on the page. Once it has ended, `imported`
// holds how many datasets arrived and the document announces its changed
// tree, also after a cancel or a failure, since what arrived stays.
using ImportWork = std::function<ImportResult(const TransferControl& control)>;
std::unique_ptr<TransferJob> StartImportJob(ProgressPage& page, CDatabaseDoc& document, int& imported,
                                            ImportWork work);

} // namespace zev
