/*
 * Builds a status line for a finished job: a read-out counts the datasets it stored whatever its
 * outcome, the deletion and the comment change say something only when Completed, and the list
 * read says nothing.
 */
#include "data/readout/DeviceDatasetDoneText.h"

#include <QCoreApplication>

namespace zev {

QString DeviceDatasetDoneText(DeviceDatasetTask task, const DatasetReadout& job)
{
    switch (task) {
    case DeviceDatasetTask::Readout: {
        const int read = int(job.StoredDatasets().size());
        // No dataset stored gives an empty text, even for a completed read-out that had nothing
        // selected.
        if (read == 0)
            return QString();
        return read == 1 ? QCoreApplication::translate("zev", "1 dataset read")
                         : QCoreApplication::translate("zev", "%1 datasets read").arg(read);
    }
    case DeviceDatasetTask::CommentChange:
        return job.Outcome() == DeviceDatasetOutcome::Completed
            ? QCoreApplication::translate("zev", "Comments changed on the instrument")
            : QString();
    case DeviceDatasetTask::Deletion:
        return job.Outcome() == DeviceDatasetOutcome::Completed
            ? QCoreApplication::translate("zev", "Datasets deleted on the instrument")
            : QString();
    case DeviceDatasetTask::ListOnly:
        break;
    }
    return QString();
}

} // namespace zev
