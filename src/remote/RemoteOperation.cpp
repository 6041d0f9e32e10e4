/*
 * Implements the widget-free remote operation object. The constructor hands the live chain and the
 * display model to the connection, and the destructor withdraws them, along with any sequence the
 * hold owner still holds. The menu commands (Live Signal, Hold, Refresh and the mode switch) check
 * the link and sequence state before acting. A parameter change runs BeginSequence, then
 * QueueForeground for each command, then FinishSequenceAndRefresh. Printing and new live datasets
 * go through the display model and the notifier, which broadcasts HINT_DISPLAY_CHANGED.
 */
#include "remote/RemoteOperation.h"

#include "core/Hints.h"
#include "core/Notifier.h"
#include "link/Connection.h"
#include "link/InstrumentLink.h"
#include "link/InstrumentState.h"
#include "remote/HoldOwner.h"

#include <QDateTime>

namespace zev {

RemoteOperation::RemoteOperation(InstrumentLink& link, InstrumentState& state, Notifier& notifier,
                                 Connection& connection, Prompt& prompt, QObject* parent)
    : QObject(parent), m_link(link), m_state(state), m_notifier(notifier), m_connection(connection),
      m_prompt(prompt), m_chain(*this), m_modeSwitch(*this), m_hold(std::make_unique<HoldOwner>(*this))
{
    // The connection reaches the chain and the model only through these pointers, so the
    // destructor clears them again before the members are destroyed.
    m_connection.SetLiveCycle(&m_chain);
    m_connection.SetLiveDisplay(&m_model);
}

RemoteOperation::~RemoteOperation()
{
    // The sequence must not end into the hold owner that goes with this.
    if (m_hold->OwnsSequence())
        m_link.Sequence().HandOver(nullptr, 0);
    // The connection is not owned here, so it must not keep pointers into this object's chain and
    // model after destruction.
    m_connection.SetLiveCycle(nullptr);
    m_connection.SetLiveDisplay(nullptr);
}

bool RemoteOperation::CanStartSequence() const
{
    return m_link.Sequence().CanStart();
}

// ---- Live Signal ---------------------------------------------------------------

void RemoteOperation::ToggleLiveSignal()
{
    // Ignored while any command sequence has a registered target, matching LiveSignalEnabled.
    if (m_link.Sequence().Target() != nullptr)
        return;
    // Switching on with the link closed starts from an empty display, also
    // when a stored dataset was shown.
    if (!m_connection.LiveSignal() && m_link.Link().State() == LinkState::Disconnected)
        m_model.Clear();
    m_connection.ToggleLiveSignal();
}

bool RemoteOperation::LiveSignalEnabled() const
{
    // Disabled while the link is connecting or while a sequence has a registered target.
    return m_link.Link().State() != LinkState::Connecting && m_link.Sequence().Target() == nullptr;
}

bool RemoteOperation::LiveSignalChecked() const
{
    return m_connection.LiveSignal();
}

// ---- Hold ------------------------------------------------------------------------

void RemoteOperation::ToggleHold()
{
    m_hold->Toggle();
}

bool RemoteOperation::HoldEnabled() const
{
    // A holdState of 0 disables the command. With Hold on (1) it stays enabled even when a
    // sequence may not start, so Hold can still be switched off.
    return m_state.holdState != 0 && (CanStartSequence() || m_state.holdState == 1);
}

bool RemoteOperation::HoldChecked() const
{
    return m_state.holdState == 1;
}

// ---- Refresh and mode switches -----------------------------------------------------

bool RemoteOperation::Refresh()
{
    if (!CanStartSequence())
        return false;
    // The model is cleared only after the check, so a refused refresh keeps the current display.
    m_model.Clear();
    return StartStateRefresh(false);
}

void RemoteOperation::SwitchMode(int mode)
{
    m_modeSwitch.Start(mode);
}

// ---- sequences of the bars ------------------------------------------------------------

bool RemoteOperation::BeginSequence(CommandTarget* owner, int expectedCount)
{
    if (!CanStartSequence())
        return false;
    m_link.Sequence().Begin(owner, expectedCount);
    return true;
}

void RemoteOperation::QueueForeground(CommandTarget* owner, const char* name, const QString& parameters, bool check)
{
    m_link.Queue().Enqueue(owner, name, parameters, check, false);
}

void RemoteOperation::FinishSequenceAndRefresh(bool full)
{
    // The sequence is ended first because a refresh can only start when no owner is registered.
    m_link.Sequence().End();
    m_model.ReapplySettings();
    StartStateRefresh(full);
}

bool RemoteOperation::StartStateRefresh(bool full)
{
    return m_connection.Refresh(full);
}

bool RemoteOperation::MrSearchIdle() const
{
    return m_connection.PollingEnabled();
}

void RemoteOperation::SetMrSearchIdle(bool idle)
{
    m_connection.SetPollingEnabled(idle);
}

void RemoteOperation::SetPrinting(bool printing)
{
    m_chain.SetPrinting(printing);
    m_notifier.SetSuppressed(printing);
    if (printing)
        return;
    // Live data skipped while printing would leave a gap in the history.
    if (m_model.ShowsLive() && m_state.holdState != 1) {
        m_model.ClearHistory();
        m_notifier.Broadcast(HINT_DISPLAY_CHANGED);
    }
}

void RemoteOperation::ApplyLiveDataset(std::unique_ptr<CDatasetData> dataset)
{
    // The dataset is stamped with the current wall-clock time in milliseconds since the epoch.
    m_model.ApplyLiveDataset(std::move(dataset), QDateTime::currentMSecsSinceEpoch());
    m_notifier.Broadcast(HINT_DISPLAY_CHANGED);
}

} // namespace zev
