#pragma once

#include "data/exchange/DatasetImport.h"
#include "database/TransferJob.h"

#include <functional>
#include <memory>

namespace zev {

class CDatabaseDoc;
class Database;

// An import into the document's open database that runs on a worker without
// touching it: the worker fills a staging database beside it, and once the
// worker has ended the document takes over what arrived, on its own thread,
// also after a cancel or a failure (what arrived stays). Meanwhile the window
// walks the open tree and a recording adds to it as usual.
using StagedWork = std::function<ImportResult(Database& staging, const TransferControl& control)>;
// Runs on the document's thread when the datasets have been taken over:
// success, how many arrived, and the message of a failure.
using StagedImportEnd = std::function<void(bool success, int datasetCount, const QString& errorText)>;

// Starts the job; its Progress signal reports the steps and `ended` its end.
// A staging database that cannot be made ends the job at once with its
// message. Null only then.
std::unique_ptr<TransferJob> StartStagedImport(CDatabaseDoc& document, StagedWork work, StagedImportEnd ended);

} // namespace zev
