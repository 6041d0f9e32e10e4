#pragma once

#include "data/readout/DeviceDatasetList.h"
#include "link/RemoteCommand.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace zev {

class CDatasetData;
class Database;
class DatasetSelection;
class DeviceInfo;
class InstrumentLink;
class Prompt;
struct DatasetNode;

// What is done with the instrument's datasets once their list has been read.
enum class DeviceDatasetTask { ListOnly, Readout, Deletion, CommentChange };

enum class DeviceDatasetOutcome {
    None,       // not run, or still running
    Completed,  // every step done
    Cancelled,  // the selection or the question was cancelled
    NoDatasets, // the instrument holds none
    Failed,     // a message was shown, or the link dropped
};

// The operations on the instrument's stored datasets, each one command
// sequence owned by this object: the list read ("DL_NUMBER?", then one entry
// query, or an entry and a comment query on firmware 1.4, per dataset), then
// the selection and either the read-out ("DL_DATA?" per selected
// sub-dataset, each stored in the database as it arrives), the deletion
// ("DL_CLR_ALL" or "DL_CLR" per index, then the list again) or the comment
// change ("DL_COMMENT" per index, then the list again). Each response queues
// the next command, so a failure stops the sequence at once with what was
// stored so far kept.
class DatasetReadout : public CommandTarget {
public:
    // `database` is needed for the read-out only.
    DatasetReadout(InstrumentLink& link, const DeviceInfo& info, Prompt& prompt, DatasetSelection& selection,
                   Database* database = nullptr);
    ~DatasetReadout() override;

    // Starts the task on the connected link (the connect task's operation);
    // false when another sequence runs or the task needs a missing database.
    bool Start(DeviceDatasetTask task);

    bool Running() const { return m_running; }
    DeviceDatasetOutcome Outcome() const { return m_outcome; }
    const DeviceDatasetList& List() const { return m_list; }
    // Datasets this read-out added to the database, in order.
    const std::vector<DatasetNode*>& StoredDatasets() const { return m_stored; }

    // Progress of the current step (list read or transfer).
    int ProgressTotal() const { return m_total; }
    int ProgressDone() const { return m_done; }
    void SetProgressListener(std::function<void(int done, int total)> listener) { m_progress = std::move(listener); }

    void OnResponse(RemoteCommand& command, int result) override;
    void OnSequenceEnd() override;

private:
    struct ReadStep {
        int entry = 0; // position in the list
        int sub = 0;   // 1-based
        bool first = false;
    };

    void Send(const char* name, const QString& parameters = QString());
    void StartStep(int total);
    void Step();
    void ReadList();
    void QueryNextEntry();
    void ListComplete();
    void StartReadout();
    void StartDeletion();
    void StartCommentChange();
    void SendNextChange();
    void RequestNextSubDataset();
    bool StoreSubDataset(const QString& text);
    void Finish(DeviceDatasetOutcome outcome);
    void Fail(const QString& message);

    InstrumentLink& m_link;
    const DeviceInfo& m_info;
    Prompt& m_prompt;
    DatasetSelection& m_selection;
    Database* m_database;

    DeviceDatasetTask m_task = DeviceDatasetTask::ListOnly;
    DeviceDatasetOutcome m_outcome = DeviceDatasetOutcome::None;
    bool m_running = false;
    bool m_relisting = false;
    bool m_extended = false;
    int m_version = 0;
    int m_count = 0;
    int m_nextIndex = 0;
    DeviceDatasetList m_list;

    std::vector<ReadStep> m_plan;
    std::size_t m_nextStep = 0;
    DatasetNode* m_current = nullptr;
    std::vector<DatasetNode*> m_stored;

    // Commands of the deletion or comment change still to send.
    std::vector<std::pair<const char*, QString>> m_changes;
    std::size_t m_nextChange = 0;

    int m_total = 0;
    int m_done = 0;
    std::function<void(int, int)> m_progress;
};

} // namespace zev
