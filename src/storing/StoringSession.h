#pragma once

#include "link/Connection.h"
#include "link/RemoteCommand.h"
#include "storing/StoringOptions.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>

class QSettings;

namespace zev {

class CDatasetData;
class Database;
class InstrumentLink;
class RemoteOperation;
class RunDataset;
struct DatasetNode;

// Recording of live measurements into the open database: single records,
// conditional runs (a value over the instrument's threshold) and
// time-controlled runs, started at once or at a programmed moment, and the
// instrument's own "store a record". While a run is under way this object
// owns the command sequence and fetches the data itself; the live chain of
// the remote operation stops after its remote poll meanwhile. The records of
// one run become the sub-datasets of one dataset entry.
class StoringSession : public QObject, public CommandTarget, public TickListener {
    Q_OBJECT
public:
    enum class Phase { Idle, Armed, Running };
    // How the last run ended.
    enum class RunEnd {
        None,      // none ended yet (or one is under way)
        Completed, // its planned end: the single record, the record limit, the end time
        Stopped,   // "Stop"
        Failed,    // an error, shown with its message
        Broken,    // its sequence ended from outside (a command failed, the link went)
    };

    // May be a child of the remote operation: it then goes with it.
    StoringSession(RemoteOperation& remote, QSettings& store, QObject* parent = nullptr);
    ~StoringSession() override;

    const StoringOptions& Options() const { return m_options; }
    // Takes new options and writes them to the settings store.
    void SetOptions(const StoringOptions& options);
    // The database the records go to (null while none is open) and whether
    // its document was opened read-only.
    void SetDatabase(std::function<Database*()> database, std::function<bool()> readOnly = {})
    {
        m_database = std::move(database);
        m_readOnly = std::move(readOnly);
    }
    // The clock of the due times, the end time and the countdown.
    void SetClock(std::function<QDateTime()> clock) { m_clock = std::move(clock); }
    // How long a single record waits for a new sweep before it gives up
    // with the internal-error message.
    void SetSweepWaitLimit(qint64 ms) { m_sweepWaitLimitMs = ms; }

    Phase CurrentPhase() const { return m_phase; }
    bool Running() const { return m_phase == Phase::Running; }
    // Records stored by the current (or last) run and its dataset entry.
    int RecordsInRun() const { return m_records; }
    DatasetNode* RunNode() const { return m_runNode; }
    RunEnd LastRunEnd() const { return m_runEnd; }

    // "Save Single Record" of the database group: allowed while no sequence
    // runs or while the instrument holds.
    bool CanSaveSingleRecord() const;
    bool SaveSingleRecord();
    // "Start Now": starts a run; while this session runs it stops it. Refused
    // with its message while the instrument holds. Every start is refused
    // with its message before anything is measured when the database cannot
    // take records (RecordingRefusal).
    bool StartNow();
    // "Programmed Start": arms the run while the start lies ahead, else as
    // "Start Now"; ignored while a sequence runs.
    bool ProgrammedStart();
    void Stop();
    // "Save Single Record" of the instrument group: "DL_STORE".
    bool SaveOnInstrument();

    // The countdown label: the time until a programmed start, or the time
    // left of a time-controlled run; empty otherwise.
    QString CountdownLabel() const;

    void OnResponse(RemoteCommand& command, int result) override;
    void OnSequenceEnd() override;
    bool TickActive() const override { return m_phase != Phase::Idle; }
    void OnTick() override;

    static QString HoldRefusalText();
    static QString BusyRefusalText();

signals:
    void phaseChanged();
    void labelChanged();
    // One more record went into the run's dataset entry.
    void recordStored(int count);

private:
    enum class Kind { Single, Conditional, Timed };

    QDateTime Now() const;
    bool Begin(Kind kind, bool borrowSequence);
    void StartRun();
    void Send(const char* name, const QString& parameters = QString());
    void PollSweep();
    void PollAgainSoon();
    void OnSweepCounter(const QString& answer);
    bool SweepCannotCome() const;
    void OnData(RemoteCommand& command);
    bool StoreRecord(std::unique_ptr<CDatasetData> dataset);
    void AfterRecord();
    void Finish(RunEnd end = RunEnd::Completed);
    // Says on the notifier how many records the run stored in which dataset.
    void AnnounceStored();
    void Fail(const QString& message);
    // Shows why the database cannot take records; false when it can.
    bool RefusedByDatabase();
    void SetPhase(Phase phase);
    QString StoreModeKeyword() const;

    RemoteOperation& m_remote;
    // The remote operation has begun to go (this session is its child).
    bool m_remoteGone = false;
    Connection& m_connection;
    InstrumentLink& m_link;
    QSettings& m_store;
    StoringOptions m_options;
    std::function<Database*()> m_database;
    std::function<bool()> m_readOnly;
    std::function<QDateTime()> m_clock;

    Phase m_phase = Phase::Idle;
    Kind m_kind = Kind::Single;
    bool m_borrowed = false;        // sent under the hold owner's sequence
    bool m_instrumentStore = false; // the sequence of "DL_STORE"
    qint64 m_lastCounter = -1;
    int m_averageFlag = 0;
    int m_overdriveFlag = 0;
    bool m_lastOver = false;
    bool m_waitingForDue = false;
    QDateTime m_nextDue;
    QDateTime m_end;
    int m_records = 0;
    RunEnd m_runEnd = RunEnd::None;
    std::unique_ptr<RunDataset> m_run;
    DatasetNode* m_runNode = nullptr;
    QTimer m_repoll;
    // Real time since the last new sweep (or the start of the record).
    QElapsedTimer m_sinceSweep;
    qint64 m_sweepWaitLimitMs;
};

} // namespace zev
