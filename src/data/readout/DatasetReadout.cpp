/*
 * Drives the instrument's dataset operations as one command sequence in which each response,
 * arriving in OnResponse, queues the next command. Start resets the state and reads the list:
 * first the count, then one entry query per dataset, plus a comment query per entry on firmware
 * before 1.5. ListComplete then branches by task into the read-out, the deletion or the comment
 * change. The read-out builds a plan of selected sub-datasets and stores each one in the database
 * as its data arrives, while the deletion and the comment change send a prepared command list and
 * then read the list again. Finish and Fail set the outcome and end the sequence, and
 * OnSequenceEnd clears the plans and saves a persistent database's index.
 */
#include "data/readout/DatasetReadout.h"

#include "core/Prompt.h"
#include "data/Database.h"
#include "data/DatasetArchiveException.h"
#include "data/DatasetData.h"
#include "data/DatasetLabels.h"
#include "data/DatasetText.h"
#include "data/DatasetTypes.h"
#include "data/FieldCursor.h"
#include "data/ListData.h"
#include "data/readout/DatasetSelection.h"
#include "link/CommandNames.h"
#include "link/DeviceInfo.h"
#include "link/InstrumentLink.h"
#include "link/Protocol.h"

#include <QCoreApplication>

namespace zev {
namespace {

// Looks the text up in the "zev" translation context.
QString Tr(const char* text)
{
    return QCoreApplication::translate("zev", text);
}

} // namespace

DatasetReadout::DatasetReadout(InstrumentLink& link, const DeviceInfo& info, Prompt& prompt,
                               DatasetSelection& selection, Database* database)
    : m_link(link), m_info(info), m_prompt(prompt), m_selection(selection), m_database(database)
{
}

DatasetReadout::~DatasetReadout()
{
    // A sequence still running must not call back into a destroyed owner.
    if (m_running && m_link.Sequence().Target() == this)
        m_link.Queue().Flush();
}

bool DatasetReadout::Start(DeviceDatasetTask task)
{
    // Refuses to start while this object or another sequence runs; only the read-out needs a
    // database to store into.
    if (m_running || !m_link.Sequence().CanStart())
        return false;
    if (task == DeviceDatasetTask::Readout && m_database == nullptr)
        return false;
    m_task = task;
    m_outcome = DeviceDatasetOutcome::None;
    m_relisting = false;
    m_stored.clear();
    // Firmware 1.5 and later get the extended list and data queries; older firmware uses the other
    // command forms.
    m_extended = m_info.FirmwareAtLeast(1, 5);
    m_version = DatasetVersionFromFirmwareText(m_info.FirmwareVersion());
    m_running = true;
    // The sequence targets this object before the first command is queued, so OnResponse accepts
    // its answers.
    m_link.Sequence().Begin(this, 1);
    ReadList();
    return true;
}

// ---- progress and sending ------------------------------------------------------

void DatasetReadout::Send(const char* name, const QString& parameters)
{
    m_link.Queue().Enqueue(this, name, parameters, true, false);
}

// Each phase restarts progress at 0 of total and gives the sequence the new count; the listener
// sees the 0 at once.
void DatasetReadout::StartStep(int total)
{
    m_total = total;
    m_done = 0;
    m_link.Sequence().SetCount(total);
    if (m_progress)
        m_progress(m_done, m_total);
}

void DatasetReadout::Step()
{
    // OnResponse calls this once per accepted answer, so done counts the answered commands of the
    // current phase.
    ++m_done;
    if (m_progress)
        m_progress(m_done, m_total);
}

// ---- the list ----------------------------------------------------------------

void DatasetReadout::ReadList()
{
    // Clears the entries so that a list read after a change holds only the instrument's new state.
    m_list.Clear();
    // One step covers the count query; the count's answer then sets the real total.
    StartStep(1);
    Send(cmd::DL_NUMBER_Q);
}

void DatasetReadout::QueryNextEntry()
{
    // Indexes run from 1 to m_count; past the last one, the list is complete.
    if (m_nextIndex > m_count) {
        ListComplete();
        return;
    }
    Send(m_extended ? cmd::DL_INFO_Q : cmd::DL_DS_INFO_Q, QString::number(m_nextIndex));
}

void DatasetReadout::ListComplete()
{
    // A relist follows a deletion or a comment change, and it ends the task whatever the task is.
    if (m_relisting) {
        Finish(DeviceDatasetOutcome::Completed);
        return;
    }
    switch (m_task) {
    case DeviceDatasetTask::ListOnly:
        Finish(DeviceDatasetOutcome::Completed);
        break;
    case DeviceDatasetTask::Readout:
        StartReadout();
        break;
    case DeviceDatasetTask::Deletion:
        StartDeletion();
        break;
    case DeviceDatasetTask::CommentChange:
        StartCommentChange();
        break;
    }
}

// ---- read-out ----------------------------------------------------------------

void DatasetReadout::StartReadout()
{
    // The selection marks sub-datasets through the header flags; false means it was cancelled.
    if (!m_selection.SelectForReadout(m_list)) {
        Finish(DeviceDatasetOutcome::Cancelled);
        return;
    }
    m_plan.clear();
    m_nextStep = 0;
    m_current = nullptr;
    // The plan holds each selected sub-dataset, in list order, as its entry position, its 1-based
    // sub number and whether it is the first of its entry. For example, an entry with subs 2 and 3
    // selected gives (e,2,true) then (e,3,false).
    for (int e = 0; e < m_list.Count(); ++e) {
        const CDatasetHeader& header = *m_list.Entries()[std::size_t(e)].header;
        bool first = true;
        for (int s = 0; s < header.SubCount(); ++s) {
            if (!header.IsSubSelected(s))
                continue;
            m_plan.push_back({e, s + 1, first});
            first = false;
        }
    }
    // A selection with no sub-dataset ends as Completed, not Cancelled.
    if (m_plan.empty()) {
        Finish(DeviceDatasetOutcome::Completed);
        return;
    }
    StartStep(int(m_plan.size()));
    RequestNextSubDataset();
}

void DatasetReadout::RequestNextSubDataset()
{
    // m_nextStep advances only after a sub-dataset is stored, so reaching the plan size means all
    // of them were read.
    if (m_nextStep >= m_plan.size()) {
        Finish(DeviceDatasetOutcome::Completed);
        return;
    }
    const ReadStep& step = m_plan[m_nextStep];
    const int index = m_list.Entries()[std::size_t(step.entry)].index;
    // Firmware 1.4 keeps one sub-dataset per dataset and takes the index alone.
    Send(cmd::DL_DATA_Q, m_extended ? QStringLiteral("%1,%2").arg(index).arg(step.sub) : QString::number(index));
}

// Parses one sub-dataset and stores it: the first of an entry as a new
// dataset, the others appended to it. False after a message was shown.
bool DatasetReadout::StoreSubDataset(const QString& text)
{
    // Handles the answer for the plan step at m_nextStep, which OnResponse advances only when this
    // returns true.
    const ReadStep& step = m_plan[m_nextStep];
    const DeviceDatasetEntry& entry = m_list.Entries()[std::size_t(step.entry)];
    const QString comment = entry.header->Comment();
    // The content type follows the list entry's header; the entry's comment and the
    // firmware-derived version go to the parser.
    std::unique_ptr<CDatasetData> content = CreateData(entry.header->Type());
    if (!content || !ParseDatasetText(*content, text, m_version, false, &comment)) {
        Fail(InternalErrorText());
        return false;
    }
    try {
        if (step.first) {
            // The first selected sub of an entry creates the stored dataset from a header parsed
            // afresh from the entry text, which leaves the list's header and its selection flags
            // untouched.
            std::unique_ptr<CDatasetHeader> header = entry.MakeStoredHeader();
            if (!header) {
                Fail(InternalErrorText());
                return false;
            }
            // The stored dataset holds the sub-datasets read, one by one.
            header->SetSubCount(1);
            if (step.sub != 1) {
                // Its first sub-dataset is not the instrument's first: the
                // header takes the moment of the one stored first.
                header->Elements().Find(label::Date)->SetFromText(content->Parameter(label::Date)->ToText());
                header->Elements().Find(label::Time)->SetFromText(content->Parameter(label::Time)->ToText());
                header->SetSubDateTime(0, SubDateTime::From(content->DateTime()));
            }
            // For list data, the record count is taken from the parsed records; for example, 120
            // records sets 120.
            if (const auto* list = dynamic_cast<const CListData*>(content.get()))
                header->SetRecordCount(std::int32_t(list->Records().size()));
            // AddDataset files the dataset under the instrument's serial number, and m_current
            // keeps the node for the later subs of the same entry.
            m_current = &m_database->AddDataset(m_info.SerialNumber(), std::move(header), *content);
            m_stored.push_back(m_current);
        } else {
            // Later subs are appended to the node from the first step. The sub count grows by one
            // and the new sub's time goes into the last slot; for example, the third sub stored
            // sets the count to 3 and fills slot 2.
            m_database->AppendSubDataset(*m_current, *content);
            CDatasetHeader& header = *m_current->header;
            const int subs = header.SubCount() + 1;
            header.SetSubCount(subs);
            header.SetSubDateTime(subs - 1, SubDateTime::From(content->DateTime()));
        }
    } catch (const CDatasetArchiveException& error) {
        // The text is shown and the queue flushed; datasets already added stay in the database.
        Fail(error.Text());
        return false;
    }
    return true;
}

// ---- deletion and comment change ------------------------------------------------

void DatasetReadout::StartDeletion()
{
    // A cancel and an empty selection both end as Cancelled without asking the question.
    if (!m_selection.SelectForDeletion(m_list) || !m_list.AnySelected()) {
        Finish(DeviceDatasetOutcome::Cancelled);
        return;
    }
    const PromptAnswer answer = m_prompt.Ask(Tr("Are you sure you want to delete the selected datasets?    "),
                                             PromptIcon::Question, PromptButtons::YesNo);
    if (answer != PromptAnswer::Yes) {
        Finish(DeviceDatasetOutcome::Cancelled);
        return;
    }
    m_changes.clear();
    m_nextChange = 0;
    // When every entry is selected, a single clear-all replaces one command per index.
    if (m_list.AllSelected()) {
        m_changes.emplace_back(cmd::DL_CLR_ALL, QString());
    } else {
        // Sent as listed, in increasing order.
        for (int index : m_list.SelectedIndexes())
            m_changes.emplace_back(cmd::DL_CLR, QString::number(index));
    }
    StartStep(int(m_changes.size()));
    SendNextChange();
}

void DatasetReadout::StartCommentChange()
{
    QString comment;
    if (!m_selection.SelectForCommentChange(m_list, comment) || !m_list.AnySelected()) {
        Finish(DeviceDatasetOutcome::Cancelled);
        return;
    }
    // The comment is checked once, before any command is queued, so an invalid comment fails the
    // task with nothing sent.
    if (!IsValidDeviceComment(comment)) {
        Fail(InternalErrorText());
        return;
    }
    m_changes.clear();
    m_nextChange = 0;
    for (int index : m_list.SelectedIndexes())
        m_changes.emplace_back(cmd::DL_COMMENT, QStringLiteral("%1,%2").arg(index).arg(comment));
    StartStep(int(m_changes.size()));
    SendNextChange();
}

void DatasetReadout::SendNextChange()
{
    // Each answer to a change command reaches OnResponse, which calls this again for the next
    // command.
    if (m_nextChange < m_changes.size()) {
        const auto& [name, parameters] = m_changes[m_nextChange++];
        Send(name, parameters);
        return;
    }
    // The instrument's list has changed: it is read again.
    m_relisting = true;
    ReadList();
}

// ---- responses -------------------------------------------------------------------

void DatasetReadout::OnResponse(RemoteCommand& command, int)
{
    // Answers that arrive after the task ended, or while another target owns the sequence, are
    // ignored.
    if (!m_running || m_link.Sequence().Target() != this)
        return;
    // Every accepted answer counts a progress step before it is handled, including one that then
    // fails.
    Step();
    const char* name = command.name;
    if (name == cmd::DL_NUMBER_Q) {
        std::int64_t count = 0;
        // A count that does not parse, or one above 0x7FFF, fails the task.
        if (!ParseCountField(command.response, count) || count > 0x7FFF) {
            Fail(InternalErrorText());
            return;
        }
        if (count == 0) {
            m_prompt.ShowError(Tr("There are no datasets stored on the device."));
            // The message shows in both cases, but an empty instrument found by a relist, for
            // example after clearing all, ends as Completed, while on a first read it ends as
            // NoDatasets.
            Finish(m_relisting ? DeviceDatasetOutcome::Completed : DeviceDatasetOutcome::NoDatasets);
            return;
        }
        m_count = int(count);
        // The device node is created once per read-out, before any dataset is stored; relists skip
        // this.
        if (m_task == DeviceDatasetTask::Readout && !m_relisting)
            m_database->Tree().FindOrAddDevice(m_info.SerialNumber());
        // Older firmware needs two answers per entry, the entry and its comment, so 10 datasets
        // give 20 steps instead of 10.
        StartStep(m_extended ? m_count : 2 * m_count);
        m_nextIndex = 1;
        QueryNextEntry();
    } else if (name == cmd::DL_INFO_Q || name == cmd::DL_DS_INFO_Q) {
        DeviceDatasetEntry entry;
        // m_nextIndex is the index being queried; it advances only after the entry, and on older
        // firmware also its comment, has been handled.
        entry.index = m_nextIndex;
        entry.entryText = command.response;
        entry.extended = name == cmd::DL_INFO_Q;
        entry.header = std::make_unique<CDatasetHeader>();
        if (!ParseHeaderLine(*entry.header, entry.entryText, entry.extended)) {
            Fail(InternalErrorText());
            return;
        }
        m_list.Entries().push_back(std::move(entry));
        // The index stays unchanged until the comment query answers.
        if (name == cmd::DL_DS_INFO_Q) {
            Send(cmd::DL_COMMENT_Q, QString::number(m_nextIndex));
            return;
        }
        ++m_nextIndex;
        QueryNextEntry();
    } else if (name == cmd::DL_COMMENT_Q) {
        // The whole answer, unchanged, is the comment of the entry just read.
        m_list.Entries().back().header->SetComment(command.response);
        ++m_nextIndex;
        QueryNextEntry();
    } else if (name == cmd::DL_DATA_Q) {
        // A failed store has already flushed the queue, so nothing more is requested.
        if (!StoreSubDataset(command.response))
            return;
        ++m_nextStep;
        RequestNextSubDataset();
    } else if (name == cmd::DL_CLR || name == cmd::DL_CLR_ALL || name == cmd::DL_COMMENT) {
        // Change commands are only acknowledged; the next one is sent, or the list is read again.
        SendNextChange();
    }
}

void DatasetReadout::Finish(DeviceDatasetOutcome outcome)
{
    // The outcome is set before End, so OnSequenceEnd finds it set and does not treat the end as a
    // dropped link.
    m_outcome = outcome;
    m_link.Sequence().End();
}

void DatasetReadout::Fail(const QString& message)
{
    // Setting Failed first keeps OnSequenceEnd from replacing the outcome when the flush ends the
    // sequence.
    m_outcome = DeviceDatasetOutcome::Failed;
    m_prompt.ShowError(message);
    // Ends the sequence; nothing more is sent.
    m_link.Queue().Flush();
}

void DatasetReadout::OnSequenceEnd()
{
    // Does nothing when no task of this object is running, so a second end notification is
    // harmless.
    if (!m_running)
        return;
    m_running = false;
    if (m_outcome == DeviceDatasetOutcome::None)
        m_outcome = DeviceDatasetOutcome::Failed; // the link dropped
    // The plans are dropped, but m_stored and m_list are kept, so StoredDatasets and List can
    // still be read after the end.
    m_plan.clear();
    m_changes.clear();
    // Only a read-out stores anything, so the other tasks have nothing to save.
    if (m_task != DeviceDatasetTask::Readout || m_database == nullptr)
        return;
    // Whatever was stored stays; a database on disk keeps it in its index.
    if (m_database->IsPersistent() && m_database->IsModified()) {
        try {
            m_database->SaveIndex();
        } catch (const CDatasetArchiveException& error) {
            // A failed save turns even a completed read-out into Failed; the stored datasets
            // remain in the database object.
            m_prompt.ShowError(error.Text());
            m_outcome = DeviceDatasetOutcome::Failed;
        }
    }
}

} // namespace zev
