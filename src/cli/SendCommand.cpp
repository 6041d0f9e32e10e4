// zevpc-cli send: one command through the link, with the error check.
#include "CliCommand.h"

#include "core/SettingsKeys.h"
#include "link/CommSettings.h"
#include "link/CommandNames.h"
#include "link/Protocol.h"
#include "link/SerialLink.h"
#include "link/SerialPortNames.h"

#include <QSettings>

namespace zev::cli {
namespace {

// The instrument's error code for a command sent outside remote mode.
constexpr int kRemoteNotActivated = 412;

// A command name as typed: any case, and a name that begins with ';' (the
// remote switch ";REMOTE") also without it. Null for no command.
const char* CommandName(const QString& typed)
{
    const QByteArray name = typed.toUpper().toLatin1();
    if (const char* found = cmd::Find(name.constData()))
        return found;
    return name.startsWith(';') ? nullptr : cmd::Find((";" + name).constData());
}

// Outside remote mode the instrument leaves most queries unanswered and only
// records error 412. Asking for the remote state first lets that silence be
// read as the refusal it is: the query is sent once, not repeated, and the
// error code asked for when no answer comes.
bool RemoteIsOff(SerialLink& link)
{
    RemoteCommand probe(nullptr, cmd::REMOTE_Q, QString(), true, false);
    return link.Exchange(probe) == LINK_OK && probe.response.trimmed() == QLatin1String("OFF");
}

int RunSend(const QStringList& arguments)
{
    QString device;
    QStringList positional;
    for (int i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("--port")) {
            if (++i >= arguments.size())
                return UsageError(QStringLiteral("--port needs a device path"));
            device = arguments[i];
        } else {
            positional.append(arguments[i]);
        }
    }
    if (positional.isEmpty())
        return UsageError(QStringLiteral("missing COMMAND"));
    const char* name = CommandName(positional[0]);
    if (name == nullptr)
        return UsageError(QStringLiteral("'%1' is not a command of the instrument").arg(positional[0]));
    const QString parameters = positional.mid(1).join(QLatin1Char(' '));
    // One argument, one command: a ';' would end the line and send the rest
    // as a command of its own. Names that begin with one are whole names.
    if (SplitsCommandLine(parameters))
        return UsageError(QStringLiteral("parameters may not contain ';': it would end the command line"));

    QSettings store;
    CommSettings settings;
    LoadCommSettings(store, settings);
    SerialLink link;
    const int opened = device.isEmpty() ? link.Open(settings) : link.OpenDevice(device, settings);
    if (opened == 1) {
        const QString path = device.isEmpty() ? SerialPortNames::DeviceForPort(settings.port) : device;
        PrintError(QStringLiteral("Unable to open COM port. (%1)").arg(path));
        return ExitFailure;
    }
    if (opened == 2) {
        PrintError(QStringLiteral("The specified COM port does not support 230400 baud."));
        return ExitFailure;
    }

    const bool query = IsQuery(name);
    const bool remoteOff = query && name != cmd::REMOTE_Q && RemoteIsOff(link);
    RemoteCommand command(nullptr, name, parameters, true, false);
    int result = remoteOff ? link.Exchange(command) : link.Execute(command);
    if (remoteOff && (result == LINK_NO_RESPONSE || result == LINK_IO_ERROR) && link.QueryError() == kRemoteNotActivated)
        result = kRemoteNotActivated;
    link.Close();
    if (result == LINK_OK) {
        if (query)
            PrintOut(command.response);
        return ExitOk;
    }
    if (result == kRemoteNotActivated)
        PrintError(QStringLiteral("remote mode is not active: send ';REMOTE ON' first"));
    else if (result == LINK_IO_ERROR || result == LINK_NO_RESPONSE)
        PrintError(QStringLiteral("Unable to maintain connection."));
    else
        PrintError(ErrorCodeText(result));
    return ExitFailure;
}

const CliRegistrar registrar({{QStringLiteral("send")},
                              QStringLiteral("Sends one command with the error check and prints the answer of a query."),
                              QStringLiteral("[--port PATH] COMMAND [PARAMETERS]"),
                              RunSend, false,
                              QStringLiteral("COMMAND is one of the instrument's command names, in any case; the remote\n"
                                             "switch may be written without its leading ';' (send REMOTE ON).\n"
                                             "PARAMETERS may not contain ';'. A query the instrument refuses outside\n"
                                             "remote mode is reported as such.")});

} // namespace

} // namespace zev::cli
