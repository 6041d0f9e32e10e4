#pragma once

#include <QObject>

namespace zev {

class CommandQueue;
class CommandSequence;
class ConnectionControl;
class Notifier;
class Prompt;
class SerialLink;
class StatusDisplay;
struct RemoteCommand;

// Runs on the UI thread for every completed command: delivers it to its
// target or to the application's dispatcher, and turns failures into a
// dropped link and one error box at a time. Also shows the transmission
// status and progress that the worker posts.
class CompletionHandler : public QObject {
    Q_OBJECT
public:
    CompletionHandler(CommandQueue& queue, CommandSequence& sequence, SerialLink& link,
                      Notifier& notifier, Prompt& prompt, StatusDisplay& status,
                      ConnectionControl& control, QObject* parent = nullptr);

    void OnCommandCompleted();
    void OnTransmissionStatus(int active);
    void OnTransmissionProgress(int percent);

private:
    void Deliver(RemoteCommand& command, int result);
    void DropLink();
    void ShowPinnedError(const RemoteCommand& command, const QString& text, bool& guard);

    CommandQueue& m_queue;
    CommandSequence& m_sequence;
    SerialLink& m_link;
    Notifier& m_notifier;
    Prompt& m_prompt;
    StatusDisplay& m_status;
    ConnectionControl& m_control;
    // One box of each kind at a time while a burst of failures arrives.
    bool m_errorBoxOpen = false;
    bool m_lostBoxOpen = false;
};

} // namespace zev
