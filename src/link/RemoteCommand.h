#pragma once

#include <QString>

namespace zev {

class CommandTarget;

// Result codes of the link. Negative codes are the program's own link
// failures, positive codes (401..421) the instrument's error codes.
enum LinkResult : int {
    LINK_OK = 0,
    LINK_IO_ERROR = -2,
    LINK_NO_RESPONSE = -3,
    NOT_CONFIRMED = -4,
    // A parameter text that would end the command line early and let the
    // rest reach the instrument as a command of its own; nothing was written.
    LINK_PARAMETER_REFUSED = -5,
    // The read was abandoned because the link is being stopped or let go.
    LINK_ABORTED = -6,
};

// One remote command on its way through the queue and the link.
struct RemoteCommand {
    RemoteCommand() = default;
    RemoteCommand(CommandTarget* target, const char* name, const QString& parameters,
                  bool check, bool background)
        : target(target), name(name), parameters(parameters), check(check), background(background)
    {
    }

    // Receiver of the response; null hands it to the application's dispatcher.
    CommandTarget* target = nullptr;
    // Always one of the constants of CommandNames.h: compare pointers, not text.
    const char* name = nullptr;
    QString parameters;
    // After a setting command, ask the instrument for its error code.
    bool check = false;
    // Polling command: queued behind foreground commands, not shown, not counted.
    bool background = false;
    // How many comma-separated parameters the status bar shows.
    int shownParameterCount = 1;
    // The answer text of a query, filled by the link.
    QString response;
};

// Receiver of completed commands of one operation. Called on the UI thread.
class CommandTarget {
public:
    virtual ~CommandTarget() = default;
    virtual void OnResponse(RemoteCommand& command, int result) = 0;
    virtual void OnSequenceEnd() = 0;
};

} // namespace zev
