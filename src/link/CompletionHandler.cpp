/*
 * Reacts on the UI thread to the command queue's signals. Each completed command is taken from the
 * queue and goes either to its own target or to the connection control's dispatcher; its result is
 * then checked, but only while the link is still connected. Positive results other than 412, line
 * I/O errors and missing responses drop the link. A refused parameter only flushes the queue. Each
 * error box pins the failing command in the status display, and a per-kind guard flag keeps at
 * most one box of each kind open.
 */
#include "link/CompletionHandler.h"

#include "core/Hints.h"
#include "core/Notifier.h"
#include "core/Prompt.h"
#include "link/CommandQueue.h"
#include "link/CommandSequence.h"
#include "link/ConnectionControl.h"
#include "link/Protocol.h"
#include "link/SerialLink.h"

#include <QCoreApplication>

namespace zev {
namespace {

// Instrument code that is never shown: remote mode was left at the device,
// which the remote poll reports by itself.
constexpr int kRemoteNotActivated = 412;

} // namespace

CompletionHandler::CompletionHandler(CommandQueue& queue, CommandSequence& sequence, SerialLink& link,
                                     Notifier& notifier, Prompt& prompt, StatusDisplay& status,
                                     ConnectionControl& control, QObject* parent)
    : QObject(parent), m_queue(queue), m_sequence(sequence), m_link(link), m_notifier(notifier),
      m_prompt(prompt), m_status(status), m_control(control)
{
    connect(&queue, &CommandQueue::commandCompleted, this, &CompletionHandler::OnCommandCompleted);
    connect(&queue, &CommandQueue::transmissionStatus, this, &CompletionHandler::OnTransmissionStatus);
    connect(&queue, &CommandQueue::transmissionProgress, this, &CompletionHandler::OnTransmissionProgress);
    // With this object as the connection context, a signal emitted on the queue's worker thread
    // runs the lambda on this object's thread.
    connect(&queue, &CommandQueue::deferredBroadcast, this, [this](int code) { m_notifier.Broadcast(code); });
}

void CompletionHandler::OnCommandCompleted()
{
    RemoteCommand command;
    int result = 0;
    // False means there is no result to take, so nothing is delivered and the link state is left
    // alone.
    if (!m_queue.TakeResult(command, result))
        return;
    Deliver(command, result);

    // Delivery may have changed the link state.
    if (m_link.State() != LinkState::Connected)
        return;
    // 412 is excluded because the dispatcher already treats it as remote deactivation; handling it
    // here would drop the link a second time and show a second box.
    if (result > 0 && result != kRemoteNotActivated) {
        DropLink();
        ShowPinnedError(command, ErrorCodeText(result), m_errorBoxOpen);
    } else if (result == LINK_PARAMETER_REFUSED) {
        // A program fault, not the line's: the operation ends, the link stays.
        m_queue.Flush();
        ShowPinnedError(command, InternalErrorText(), m_errorBoxOpen);
    } else if (result == LINK_IO_ERROR || result == LINK_NO_RESPONSE) {
        m_queue.Flush();
        // When a stop was requested, the flushed command's failure is expected, so the link stays
        // up and no box is shown.
        if (m_control.StopRequested())
            return;
        DropLink();
        ShowPinnedError(command,
                        QCoreApplication::translate("zev", "Unable to maintain connection."),
                        m_lostBoxOpen);
    }
}

void CompletionHandler::Deliver(RemoteCommand& command, int result)
{
    // Commands without a target belong to the connection itself (set-up steps, polls), and they
    // receive every result, including failures.
    if (command.target == nullptr) {
        m_control.DispatchResponse(command, result);
        return;
    }
    // Late answers of a flushed sequence and failures are not delivered.
    if (result == LINK_OK && m_sequence.Target() != nullptr)
        command.target->OnResponse(command, LINK_OK);
}

void CompletionHandler::DropLink()
{
    m_notifier.Broadcast(HINT_DISCONNECTED);
    m_control.ResetLiveDisplay();
    m_control.Disconnect();
}

void CompletionHandler::ShowPinnedError(const RemoteCommand& command, const QString& text, bool& guard)
{
    if (guard)
        return;
    // The flag is set before the box is shown, so a completion that reaches this method while the
    // box is open returns at the top.
    guard = true;
    // The failing command stays visible while its box is open.
    m_status.PinMessage(CommandDisplayText(command));
    m_prompt.ShowError(text);
    m_status.UnpinMessage();
    m_status.ShowMessage(IdleStatusText());
    guard = false;
}

void CompletionHandler::OnTransmissionStatus(int active)
{
    // A nonzero value shows the status text the queue holds; zero shows the idle text.
    m_status.ShowMessage(active != 0 ? m_queue.TakeStatusText() : IdleStatusText());
}

void CompletionHandler::OnTransmissionProgress(int percent)
{
    // Negative values are clamped, so -1 shows 0 percent.
    m_status.SetProgress(percent < 0 ? 0 : percent);
}

} // namespace zev
