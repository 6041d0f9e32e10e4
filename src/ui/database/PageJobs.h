#pragma once

#include "data/exchange/DatasetImport.h"
#include "database/StagedImport.h"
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

// An import on a worker into a staging database beside the document's,
// shown on the page. Once the document has taken over what arrived (also
// after a cancel or a failure), `imported` holds how many datasets that were
// and the page shows the end.
std::unique_ptr<TransferJob> StartImportJob(ProgressPage& page, CDatabaseDoc& document, int& imported,
                                            StagedWork work);

} // namespace zev
