/*
 * Records live data into the database. A single record, a conditional run or a time-controlled run
 * starts in Begin, which owns a foreground command sequence, or borrows the hold owner's one, and
 * polls the sweep counter. A new counter value sends the data query, preceded by two flag queries
 * on older firmware; OnData builds a dataset from the reply and StoreRecord adds it through
 * RunDataset. AfterRecord then polls again, waits for OnTick to reach the next due time, or calls
 * Finish. Finish, Fail, Stop and OnSequenceEnd bring the phase back to Idle, and a programmed
 * start waits in Armed until OnTick reaches its start date.
 */
#include "storing/StoringSession.h"

#include "core/Hints.h"
#include "core/Notifier.h"
#include "core/Prompt.h"
#include "data/Database.h"
#include "data/DatasetArchiveException.h"
#include "data/DatasetData.h"
#include "data/DatasetText.h"
#include "data/DatasetTypes.h"
#include "data/LiveDatasetBuilder.h"
#include "link/CommandNames.h"
#include "link/InstrumentLink.h"
#include "link/InstrumentState.h"
#include "link/ParameterTable.h"
#include "remote/InstrumentLiveSource.h"
#include "remote/LiveChain.h"
#include "remote/RemoteOperation.h"
#include "storing/RecordingTarget.h"
#include "storing/RunDataset.h"
#include "storing/TimeText.h"

#include <QCoreApplication>
#include <QSettings>

#include <algorithm>

namespace zev {
namespace {

// Pause before asking again when no new sweep has ended, so the link is not
// flooded while the instrument measures.
constexpr int kRepollMs = 100;
// Longest wait of a single record for a sweep to end; far beyond the
// longest sweep, so only an instrument that stopped measuring reaches it.
constexpr qint64 kSweepWaitLimitMs = 120000;

QString Tr(const char* text)
{
    return QCoreApplication::translate("zev", text);
}

QString InternalErrorText()
{
    return Tr("Unable to continue current task due to an internal error.");
}

// Index of the flag keyword; an answer that does not parse counts as "OK".
int FlagIndex(const QString& answer, const QStringList& keywords)
{
    // The answer is trimmed and upper-cased before the lookup; example with the average keywords:
    // " av " gives 0, while "xyz" gives 1, the index of "OK".
    const int index = int(keywords.indexOf(answer.trimmed().toUpper()));
    return index >= 0 ? index : int(keywords.indexOf(QStringLiteral("OK")));
}

} // namespace

StoringSession::StoringSession(RemoteOperation& remote, QSettings& store, QObject* parent)
    : QObject(parent), m_remote(remote), m_connection(remote.Conn()), m_link(remote.Link()), m_store(store),
      m_options(StoringOptions::Read(store, QDateTime::currentDateTime())),
      m_clock([] { return QDateTime::currentDateTime(); }), m_sweepWaitLimitMs(kSweepWaitLimitMs)
{
    // Single-shot, so each PollAgainSoon gives at most one poll; the timeout checks Running and
    // m_waitingForDue again because the run may have stopped, or begun waiting for its due time,
    // in the meantime.
    m_repoll.setSingleShot(true);
    m_repoll.setInterval(kRepollMs);
    connect(&m_repoll, &QTimer::timeout, this, [this] {
        if (Running() && !m_waitingForDue)
            PollSweep();
    });
    // The remote asks through this callback whether a recording runs.
    m_remote.SetRecordingCheck([this] { return Running(); });
    m_remote.Conn().AddTickListener(this);
    // Its members (the live chain among them) are gone once this arrives.
    connect(&m_remote, &QObject::destroyed, this, [this] { m_remoteGone = true; });
}

StoringSession::~StoringSession()
{
    // The connection and the link belong to the session, which outlives the
    // remote operation.
    m_connection.RemoveTickListener(this);
    // m_remoteGone keeps the destructor from calling into a remote operation that was already
    // destroyed.
    if (!m_remoteGone)
        m_remote.SetRecordingCheck({});
    // The sequence must not end into an object that is gone.
    if (m_link.Sequence().Target() == this)
        m_link.Sequence().HandOver(nullptr, 0);
}

QString StoringSession::HoldRefusalText()
{
    return Tr("Unable to start recording because the ZEV is in HOLD mode.");
}

QString StoringSession::BusyRefusalText()
{
    return Tr("Unable to start recording because there\nis another command sequence in progress.");
}

void StoringSession::SetOptions(const StoringOptions& options)
{
    m_options = options;
    // Options are written to the store at once, so they are kept even if the session ends without
    // another save.
    m_options.Write(m_store);
    emit labelChanged();
}

QDateTime StoringSession::Now() const
{
    return m_clock();
}

void StoringSession::SetPhase(Phase phase)
{
    // Setting the same phase again emits no signals.
    if (m_phase == phase)
        return;
    m_phase = phase;
    emit phaseChanged();
    emit labelChanged();
}

// ---- the buttons ------------------------------------------------------------------

bool StoringSession::CanSaveSingleRecord() const
{
    // m_database is a callable that yields the current database; a missing callable and a null
    // database both refuse.
    if (m_phase != Phase::Idle || m_database == nullptr || m_database() == nullptr)
        return false;
    // A held instrument keeps the sequence busy, yet a single record can still be taken under the
    // hold owner's sequence.
    return m_remote.CanStartSequence() || m_remote.State().holdState == 1;
}

bool StoringSession::SaveSingleRecord()
{
    if (!CanSaveSingleRecord())
        return false;
    // While the instrument holds, the hold owner keeps the sequence; the
    // record is fetched under it.
    return Begin(Kind::Single, !m_remote.CanStartSequence());
}

bool StoringSession::StartNow()
{
    // The button toggles: while a run is active it stops the run and returns false.
    if (Running()) {
        Stop();
        return false;
    }
    // Only the hold case shows a message; the other refusals return false silently.
    if (m_remote.State().holdState == 1) {
        m_remote.Ask().ShowError(HoldRefusalText());
        return false;
    }
    if (!m_remote.CanStartSequence() || m_database == nullptr || m_database() == nullptr)
        return false;
    const Kind kind = m_options.storingType == StoringOptions::TimeControlled ? Kind::Timed : Kind::Conditional;
    return Begin(kind, false);
}

bool StoringSession::ProgrammedStart()
{
    if (!m_remote.CanStartSequence() || m_phase != Phase::Idle)
        return false;
    // Armed only while the start date lies ahead; the database is checked now, so a refusal shows
    // when arming. An invalid or past start date starts at once.
    if (m_options.startDate.isValid() && Now() < m_options.startDate) {
        if (RefusedByDatabase())
            return false;
        SetPhase(Phase::Armed);
        return true;
    }
    return StartNow();
}

void StoringSession::Stop()
{
    m_repoll.stop();
    // Only a running run records Stopped, so stopping an armed start leaves m_runEnd as it was.
    if (m_phase == Phase::Running)
        m_runEnd = RunEnd::Stopped;
    const bool owned = m_remote.Link().Sequence().Target() == this;
    if (owned) {
        // As "Stop Transmission": queued commands go, a read in progress is
        // given up (a line that streams must not hold the stop) and the
        // sequence ends.
        m_remote.Link().Queue().Flush(true);
        // Ownership is checked again after the flush, so End is called only while this object
        // still owns the sequence.
        if (m_remote.Link().Sequence().Target() == this)
            m_remote.Link().Sequence().End();
    }
    m_borrowed = false;
    m_waitingForDue = false;
    m_run.reset();
    SetPhase(Phase::Idle);
    m_remote.Model().ClearHistory();
    m_remote.Notify().Broadcast(HINT_DISPLAY_CHANGED);
}

bool StoringSession::SaveOnInstrument()
{
    // Under hold, "DL_STORE" is queued into the hold owner's sequence and m_instrumentStore stays
    // false, so its reply ends nothing; otherwise the reply ends the sequence opened here.
    const bool hold = m_remote.State().holdState == 1;
    if (!hold && !m_remote.CanStartSequence())
        return false;
    if (!hold && !m_remote.BeginSequence(this, 1))
        return false;
    m_instrumentStore = !hold;
    m_remote.QueueForeground(this, cmd::DL_STORE);
    return true;
}

// ---- the run ------------------------------------------------------------------------

bool StoringSession::RefusedByDatabase()
{
    Database* database = m_database ? m_database() : nullptr;
    if (database == nullptr)
        return false;
    // m_readOnly is optional; without it the document counts as writable.
    const QString refusal = RecordingRefusal(*database, m_readOnly && m_readOnly());
    if (refusal.isEmpty())
        return false;
    m_remote.Ask().ShowError(refusal);
    return true;
}

bool StoringSession::Begin(Kind kind, bool borrowSequence)
{
    if (RefusedByDatabase())
        return false;
    m_runEnd = RunEnd::None;
    m_kind = kind;
    m_borrowed = borrowSequence;
    // -1 makes the first nonzero counter count as a new sweep.
    m_lastCounter = -1;
    m_lastOver = false;
    m_records = 0;
    m_runNode = nullptr;
    m_waitingForDue = false;
    // The sweep-wait clock restarts with each run and with each new sweep.
    m_sinceSweep.start();
    Database* database = m_database ? m_database() : nullptr;
    if (database == nullptr)
        return false;
    m_run = std::make_unique<RunDataset>(*database, m_remote.State().Info().SerialNumber());
    // A single record keeps the display history; runs start from an empty one.
    if (kind != Kind::Single) {
        m_remote.Model().ClearHistory();
        m_remote.Notify().Broadcast(HINT_DISPLAY_CHANGED);
    }
    if (kind == Kind::Timed) {
        const QDateTime start = Now();
        // Example: a 600-second duration from 12:00:00 ends at 12:10:00; the first poll goes out
        // at once.
        m_end = start.addSecs(m_options.durationSeconds);
        m_nextDue = start;
    }
    // When the sequence cannot start, the run object is dropped and the phase stays as it was.
    if (!borrowSequence && !m_remote.BeginSequence(this, 1)) {
        m_run.reset();
        return false;
    }
    SetPhase(Phase::Running);
    // At least one second, so a resolution of zero cannot give a due time that never advances.
    if (kind == Kind::Timed && !m_options.asOftenAsPossible)
        m_nextDue = m_nextDue.addSecs(std::max<qint64>(m_options.resolutionSeconds, 1));
    PollSweep();
    return true;
}

void StoringSession::StartRun()
{
    const Kind kind = m_options.storingType == StoringOptions::TimeControlled ? Kind::Timed : Kind::Conditional;
    // Going through Idle first makes Begin's switch to Running emit the phase signals for the
    // change from Armed.
    SetPhase(Phase::Idle);
    Begin(kind, false);
}

void StoringSession::Send(const char* name, const QString& parameters)
{
    m_remote.QueueForeground(this, name, parameters);
}

void StoringSession::PollSweep()
{
    Send(cmd::SWP_COUNT_Q);
}

void StoringSession::PollAgainSoon()
{
    m_repoll.start();
}

void StoringSession::OnResponse(RemoteCommand& command, int result)
{
    // A failed command is not handled here.
    if (result != 0)
        return; // the completion handling reports it and the sequence ends
    const char* name = command.name;
    if (name == cmd::DL_STORE) {
        // Only an instrument store that opened its own sequence ends it.
        if (m_instrumentStore) {
            m_instrumentStore = false;
            m_remote.Link().Sequence().End();
        }
        return;
    }
    // Replies that arrive after the run ended are dropped.
    if (!Running())
        return;
    if (name == cmd::SWP_COUNT_Q) {
        OnSweepCounter(command.response);
    } else if (name == cmd::AVG_FLAG_Q) {
        static const QStringList keywords{QStringLiteral("AV"), QStringLiteral("OK")};
        m_averageFlag = FlagIndex(command.response, keywords);
    } else if (name == cmd::OVL_FLAG_Q) {
        static const QStringList keywords{QStringLiteral("OV"), QStringLiteral("OK"), QStringLiteral("MAX_OV")};
        m_overdriveFlag = FlagIndex(command.response, keywords);
    } else if (name == LiveChain::DataQueryFor(m_remote.State().mode)) {
        OnData(command);
    }
}

void StoringSession::OnSweepCounter(const QString& answer)
{
    bool ok = false;
    const qint64 counter = answer.trimmed().toLongLong(&ok);
    const char* query = LiveChain::DataQueryFor(m_remote.State().mode);
    // A counter of 0 means no sweep has ended yet; an unchanged one means no new sweep. Example:
    // last 7, answer 8 fetches data, answer 7 does not.
    if (ok && counter != 0 && counter != m_lastCounter && query != nullptr) {
        m_lastCounter = counter;
        m_sinceSweep.start();
        if (!m_remote.State().Info().FirmwareAtLeast(1, 5)) {
            // The sequence count is set to 3 here, matching the three queries queued in this
            // branch.
            m_remote.Link().Sequence().SetCount(3);
            Send(cmd::AVG_FLAG_Q);
            Send(cmd::OVL_FLAG_Q);
        }
        Send(query);
        return;
    }
    // No new sweep.
    if (m_kind == Kind::Single && SweepCannotCome()) {
        Fail(InternalErrorText());
        return;
    }
    if (m_kind == Kind::Timed) {
        if (Now() >= m_end) {
            Finish();
            return;
        }
        // A timed run at a fixed resolution stops polling and lets OnTick resume at the next due
        // time.
        if (!m_options.asOftenAsPossible) {
            m_waitingForDue = true;
            return;
        }
    }
    PollAgainSoon();
}

bool StoringSession::SweepCannotCome() const
{
    // A held instrument whose first sweep had not ended has nothing to give,
    // and its counter does not move while it holds.
    if (m_remote.State().holdState == 1 && m_lastCounter <= 0)
        return true;
    // An instrument that stopped measuring is given up after 120 seconds without a new sweep.
    return m_sinceSweep.elapsed() >= m_sweepWaitLimitMs;
}

QString StoringSession::StoreModeKeyword() const
{
    // Single records and timed runs are stored as "MAN"; only conditional runs name their mode.
    if (m_kind != Kind::Conditional)
        return QStringLiteral("MAN");
    return m_options.conditionalMode == StoringOptions::AllOverThreshold ? QStringLiteral("C_ALL")
                                                                         : QStringLiteral("C_FIRST");
}

void StoringSession::OnData(RemoteCommand& command)
{
    const InstrumentState& state = m_remote.State();
    std::unique_ptr<CDatasetData> dataset = CreateData(LiveChain::DatasetTypeFor(state.mode));
    InstrumentLiveSource source(state);
    const int version = DatasetVersionFromFirmwareText(state.Info().FirmwareVersion());
    // Any failure to create, fill or parse the dataset ends the run with the internal-error
    // message.
    if (!dataset || !state.StateComplete() || !BuildLiveDataset(*dataset, source, StoreModeKeyword(), Now())
        || !ParseDatasetText(*dataset, command.response, version, true)) {
        Fail(InternalErrorText());
        return;
    }
    dataset->SetVersion(version);
    // The flags fetched on older firmware are set only on version 1 datasets.
    if (version == 1) {
        dataset->SetAverageFlag(m_averageFlag);
        dataset->SetOverdriveFlag(m_overdriveFlag);
    }
    if (m_kind == Kind::Conditional) {
        const FieldValue* threshold = state.Parameter(labels::Threshold);
        const bool over = threshold != nullptr && dataset->HasValueAbove(threshold->ToText().toDouble());
        const bool wasOver = m_lastOver;
        m_lastOver = over;
        // FirstOverThreshold stores only on a change from not over to over. Example: sweeps over,
        // over, under, over store the 1st and 4th; AllOverThreshold stores the 1st, 2nd and 4th. A
        // missing threshold parameter never counts as over.
        const bool store = over && (m_options.conditionalMode == StoringOptions::AllOverThreshold || !wasOver);
        if (!store) {
            // A dataset that is not stored is still shown as live data.
            m_remote.ApplyLiveDataset(std::move(dataset));
            PollAgainSoon();
            return;
        }
    }
    if (!StoreRecord(std::move(dataset)))
        return;
    AfterRecord();
}

bool StoringSession::StoreRecord(std::unique_ptr<CDatasetData> dataset)
{
    // A failure keeps every record stored before it (and the one in its file
    // whose index could not be saved); the run stops with the message.
    QString failure;
    try {
        m_run->Add(*dataset);
    } catch (const CDatasetArchiveException& error) {
        failure = error.Text();
    } catch (...) {
        failure = InternalErrorText();
    }
    // Counts are compared because RunDataset raises its count before saving the index, so a record
    // can be added even though Add threw.
    const bool added = m_run->Count() > m_records;
    m_runNode = m_run->Node();
    m_records = m_run->Count();
    if (!failure.isEmpty()) {
        // Listeners still hear of a record that reached its file, so the tree lists it before the
        // error shows.
        if (added)
            m_remote.Notify().Broadcast(HINT_DATASET_ADDED, m_runNode);
        Fail(failure);
        return false;
    }
    m_remote.Notify().Broadcast(HINT_DATASET_ADDED, m_runNode);
    emit recordStored(m_records);
    m_remote.ApplyLiveDataset(std::move(dataset));
    return true;
}

void StoringSession::AfterRecord()
{
    switch (m_kind) {
    case Kind::Single:
        Finish();
        return;
    case Kind::Conditional:
        // numberOfDatasets of -1 means no limit; the run then goes on until stopped.
        if (m_options.numberOfDatasets > 0 && m_records >= m_options.numberOfDatasets) {
            Finish();
            return;
        }
        PollSweep();
        return;
    case Kind::Timed:
        if (Now() >= m_end) {
            Finish();
            return;
        }
        if (m_options.asOftenAsPossible) {
            PollSweep();
            return;
        }
        // OnTick sends the next poll when the due time arrives.
        m_waitingForDue = true;
        return;
    }
}

void StoringSession::Finish(RunEnd end)
{
    m_repoll.stop();
    m_waitingForDue = false;
    // Only a running run records how it ended; a failed run announces nothing and shows its error
    // instead.
    if (m_phase == Phase::Running) {
        m_runEnd = end;
        if (end == RunEnd::Completed || end == RunEnd::Stopped)
            AnnounceStored();
    }
    // A borrowed sequence is not ended, so the phase is set to Idle here directly.
    if (m_borrowed) {
        // The hold owner keeps its sequence.
        m_borrowed = false;
        m_run.reset();
        SetPhase(Phase::Idle);
        return;
    }
    // When this object owns the sequence, End leads to OnSequenceEnd, which drops the run and goes
    // Idle; m_runEnd is already set, so it is not marked Broken there.
    if (m_remote.Link().Sequence().Target() == this)
        m_remote.Link().Sequence().End(); // OnSequenceEnd goes idle
    else
        SetPhase(Phase::Idle);
}

void StoringSession::AnnounceStored()
{
    Database* database = m_database ? m_database() : nullptr;
    if (m_records <= 0 || m_runNode == nullptr || database == nullptr)
        return;
    // The dataset's running number, as the database bar counts with every device listed.
    const std::vector<DatasetNode*> all = database->AllDatasets();
    const auto found = std::find(all.begin(), all.end(), m_runNode);
    if (found == all.end())
        return;
    // The number is the 1-based position in AllDatasets; example: the third entry announces
    // "dataset 3".
    const int number = int(found - all.begin()) + 1;
    m_remote.Notify().Announce(
        m_records == 1 ? QCoreApplication::translate("zev", "1 record stored in dataset %1").arg(number)
                       : QCoreApplication::translate("zev", "%1 records stored in dataset %2").arg(m_records).arg(number));
}

void StoringSession::Fail(const QString& message)
{
    // The run is finished before the error is shown.
    Finish(RunEnd::Failed);
    m_remote.Ask().ShowError(message);
}

void StoringSession::OnSequenceEnd()
{
    m_repoll.stop();
    m_instrumentStore = false;
    m_waitingForDue = false;
    m_run.reset();
    if (m_phase == Phase::Running) {
        // A sequence that ends without Finish or Stop having set m_runEnd is marked Broken.
        if (m_runEnd == RunEnd::None)
            m_runEnd = RunEnd::Broken;
        SetPhase(Phase::Idle);
    }
}

// ---- the one-second tick -------------------------------------------------------------

void StoringSession::OnTick()
{
    const QDateTime now = Now();
    if (m_phase == Phase::Armed) {
        // While armed, the countdown label is refreshed once a second.
        if (now < m_options.startDate) {
            emit labelChanged();
            return;
        }
        // A busy sequence at start time disarms with a message instead of waiting longer.
        if (!m_remote.CanStartSequence()) {
            SetPhase(Phase::Idle);
            m_remote.Ask().ShowError(BusyRefusalText());
            return;
        }
        StartRun();
        return;
    }
    if (m_phase != Phase::Running || m_kind != Kind::Timed)
        return;
    emit labelChanged();
    if (!m_waitingForDue)
        return;
    if (now >= m_end) {
        Finish();
        return;
    }
    if (now < m_nextDue)
        return;
    const qint64 interval = std::max<qint64>(m_options.resolutionSeconds, 1);
    // Missed due times are skipped. Example: due 12:00:10, interval 10, now 12:00:35 gives next
    // due 12:00:40 and one poll, not three.
    while (m_nextDue <= now)
        m_nextDue = m_nextDue.addSecs(interval);
    m_waitingForDue = false;
    PollSweep();
}

QString StoringSession::CountdownLabel() const
{
    const QDateTime now = Now();
    if (m_phase == Phase::Armed)
        return CountdownText(std::max<qint64>(now.secsTo(m_options.startDate), 0));
    if (m_phase == Phase::Running && m_kind == Kind::Timed)
        return RemainingText(std::max<qint64>(now.secsTo(m_end), 0));
    return QString();
}

} // namespace zev
