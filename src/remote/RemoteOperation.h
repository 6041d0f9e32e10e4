#pragma once

#include "remote/DisplayModel.h"
#include "remote/LiveChain.h"
#include "remote/ModeSwitch.h"

#include <QObject>

#include <functional>
#include <memory>

namespace zev {

class CommandTarget;
class Connection;
class HoldOwner;
class InstrumentLink;
class InstrumentState;
class Notifier;
class Prompt;

// Remote operation without widgets: wires the display model, the live chain,
// the mode switches, Hold, Live Signal and Refresh to the link, the instrument
// state and the notifier. The GUI, the command-line tool and the tests each
// own one per session; the view and the bars of the remote mode read and
// steer it.
class RemoteOperation : public QObject {
    Q_OBJECT
public:
    RemoteOperation(InstrumentLink& link, InstrumentState& state, Notifier& notifier, Connection& connection,
                    Prompt& prompt, QObject* parent = nullptr);
    ~RemoteOperation() override;

    InstrumentLink& Link() { return m_link; }
    InstrumentState& State() { return m_state; }
    const InstrumentState& State() const { return m_state; }
    Notifier& Notify() { return m_notifier; }
    Connection& Conn() { return m_connection; }
    Prompt& Ask() { return m_prompt; }
    CDisplayModel& Model() { return m_model; }
    const CDisplayModel& Model() const { return m_model; }
    LiveChain& Chain() { return m_chain; }
    // Sweep counter, sweep time, averaging progress and the two flags of the
    // last live chain.
    const LiveStatus& Status() const { return m_chain.Status(); }

    // ---- user commands and their menu state ---------------------------------
    // A command sequence may start: link connected and no owner registered.
    bool CanStartSequence() const;
    // Live Signal (32803).
    void ToggleLiveSignal();
    bool LiveSignalEnabled() const;
    bool LiveSignalChecked() const;
    // Hold (32804).
    void ToggleHold();
    bool HoldEnabled() const;
    bool HoldChecked() const;
    // Refresh (32786): the state refresh without the full flag; false when a
    // sequence may not start.
    bool Refresh();
    // Spectrum Analysis, Safety Evaluation, UMTS and Time Analysis
    // (32806-32809): `mode` is InstrumentState::Mode.
    void SwitchMode(int mode);
    bool ModeCommandEnabled() const { return CanStartSequence(); }

    // ---- for the bars that change instrument parameters ----------------------
    // Registers `owner` as the owner of a new command sequence; false (and
    // nothing registered) when a sequence may not start.
    bool BeginSequence(CommandTarget* owner, int expectedCount);
    // Queues a foreground command of the running sequence (shown in the status
    // bar; `check` asks the instrument for its error code after a setting).
    void QueueForeground(CommandTarget* owner, const char* name, const QString& parameters = QString(),
                         bool check = true);
    // Ends the running sequence, lets the display model re-apply its settings
    // and starts the state refresh (with `full` it also reads the noise
    // thresholds): the finish of every parameter change and mode switch.
    void FinishSequenceAndRefresh(bool full);
    // The state refresh alone; false when a sequence may not start.
    bool StartStateRefresh(bool full);

    // MR-search idle flag: false while a measurement-range search runs; the
    // live tick and the status poll are suspended meanwhile.
    bool MrSearchIdle() const;
    void SetMrSearchIdle(bool idle);

    // A recording of the storing bar fetches its own data; while the check
    // says so the live chain stops after "REMOTE?".
    void SetRecordingCheck(std::function<bool()> running) { m_chain.SetRecordingCheck(std::move(running)); }
    // View print flag: the live chain stops after "REMOTE?" and nothing is broadcast.
    void SetPrinting(bool printing);
    bool Printing() const { return m_chain.Printing(); }

    // ---- operations other parts call ------------------------------------------
    // Queues the live data query of the current mode (see LiveChain).
    void PostDataQuery() { m_chain.PostDataQuery(); }
    // Hands a new dataset to the model as the live one and broadcasts
    // HINT_DISPLAY_CHANGED.
    void ApplyLiveDataset(std::unique_ptr<CDatasetData> dataset);

signals:
    // The safety switch found no service table: the mode box shows the
    // instrument mode again.
    void modeSwitchRefused();

private:
    friend class HoldOwner;
    friend class ModeSwitch;

    InstrumentLink& m_link;
    InstrumentState& m_state;
    Notifier& m_notifier;
    Connection& m_connection;
    Prompt& m_prompt;
    CDisplayModel m_model;
    LiveChain m_chain;
    ModeSwitch m_modeSwitch;
    std::unique_ptr<HoldOwner> m_hold;
};

} // namespace zev
