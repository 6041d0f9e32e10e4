// zevpc-cli send: one command through the link, with the error check.
#include "CliCommand.h"

#include "core/SettingsKeys.h"
#include "link/CommSettings.h"
#include "link/CommandNames.h"
#include "link/Protocol.h"
#include "link/SerialLink.h"

#include <QSettings>

namespace zev::cli {
namespace {

int RunSend(const QStringList& arguments)
{
    QString device;
    QStringList positional;
    for (int i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("--port")) {
            if (++i >= arguments.size()) {
                PrintError(QStringLiteral("send: --port needs a device path"));
                return ExitUsage;
            }
            device = arguments[i];
        } else {
            positional.append(arguments[i]);
        }
    }
    if (positional.isEmpty()) {
        PrintError(QStringLiteral("send: missing COMMAND"));
        return ExitUsage;
    }
    const QByteArray nameText = positional[0].toUpper().toLatin1();
    const char* name = cmd::Find(nameText.constData());
    if (name == nullptr) {
        PrintError(QStringLiteral("send: '%1' is not a command of the instrument").arg(positional[0]));
        return ExitUsage;
    }
    const QString parameters = positional.mid(1).join(QLatin1Char(' '));
    // One argument, one command: a ';' would end the line and send the rest
    // as a command of its own. Names that begin with one are whole names.
    if (SplitsCommandLine(parameters)) {
        PrintError(QStringLiteral("send: parameters may not contain ';': it would end the command line"));
        return ExitUsage;
    }

    QSettings store;
    CommSettings settings;
    LoadCommSettings(store, settings);
    SerialLink link;
    const int opened = device.isEmpty() ? link.Open(settings) : link.OpenDevice(device, settings);
    if (opened == 1) {
        PrintError(QStringLiteral("Unable to open COM port."));
        return ExitFailure;
    }
    if (opened == 2) {
        PrintError(QStringLiteral("The specified COM port does not support 230400 baud."));
        return ExitFailure;
    }

    RemoteCommand command(nullptr, name, parameters, true, false);
    const int result = link.Execute(command);
    link.Close();
    if (result == LINK_OK) {
        if (IsQuery(name))
            PrintOut(command.response);
        return ExitOk;
    }
    if (result == LINK_IO_ERROR || result == LINK_NO_RESPONSE)
        PrintError(QStringLiteral("Unable to maintain connection."));
    else
        PrintError(ErrorCodeText(result));
    return ExitFailure;
}

const CliRegistrar registrar({{QStringLiteral("send")},
                              QStringLiteral("Sends one command with the error check and prints the answer of a query."),
                              QStringLiteral("send [--port PATH] COMMAND [PARAMETERS]\n"
                                             "  COMMAND is one of the instrument's command names (\";REMOTE\" with its\n"
                                             "  leading ';'); PARAMETERS may not contain ';'."),
                              RunSend});

} // namespace

} // namespace zev::cli
