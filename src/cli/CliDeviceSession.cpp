/*
 * Runs an instrument connection for command-line jobs. CliPrompt answers the program's questions
 * on the terminal. CliDeviceSession takes the port from --port or the saved settings and builds an
 * InstrumentSession over them. Its device-operation starter sets m_connected and runs m_operation,
 * and Connect runs the event loop until that happens or the connection gives up.
 */
#include "CliDeviceSession.h"

#include "CliCommand.h"

#include "link/CommSettings.h"
#include "link/SerialPortNames.h"

#include <QCoreApplication>

#include <cstdio>
#include <unistd.h>

namespace zev::cli {

PromptAnswer CliPrompt::Ask(const QString& text, PromptIcon icon, PromptButtons buttons)
{
    // The port-open failure is recognised by its translated text so that the device name can be
    // appended.
    const bool portFailure = text == QCoreApplication::translate("zev", "Unable to open COM port.");
    PrintError(portFailure && !m_device.isEmpty() ? QStringLiteral("%1 (%2)").arg(text, m_device) : text);
    // Messages with the error icon are collected; Connect uses them to decide whether to print its
    // own message.
    if (icon == PromptIcon::Error)
        m_errors << text;
    // Prompts with only an OK button are acknowledged without reading input.
    if (buttons == PromptButtons::Ok)
        return PromptAnswer::Ok;
    if (m_yes)
        return PromptAnswer::Yes;
    const PromptAnswer yes = buttons == PromptButtons::OkCancel ? PromptAnswer::Ok : PromptAnswer::Yes;
    const PromptAnswer no = buttons == PromptButtons::OkCancel ? PromptAnswer::Cancel : PromptAnswer::No;
    // Without a terminal on standard input, the negative answer is given.
    if (!isatty(STDIN_FILENO)) {
        PrintError(QStringLiteral("Not confirmed: standard input is no terminal; pass --yes to answer Yes."));
        return no;
    }
    std::fprintf(stderr, "[y/N] ");
    std::fflush(stderr);
    // Reads one line of at most 63 characters; end of input answers no.
    char line[64] = {};
    if (std::fgets(line, sizeof line, stdin) == nullptr)
        return no;
    const QString answer = QString::fromLocal8Bit(line).trimmed().toLower();
    // Only "y" or "yes", trimmed and in any case, confirms. Empty input answers no.
    return answer == QLatin1String("y") || answer == QLatin1String("yes") ? yes : no;
}

namespace {

QString TakeOption(QStringList& arguments, const QString& name)
{
    const qsizetype at = arguments.indexOf(name);
    // A name without a value stays in the list and gives an empty text.
    if (at < 0 || at + 1 >= arguments.size())
        return QString();
    const QString value = arguments[at + 1];
    arguments.remove(at, 2);
    return value;
}

} // namespace

CliDeviceSession::CliDeviceSession(QStringList& arguments)
    : m_prompt(arguments.removeAll(QStringLiteral("--yes")) > 0)
{
    const QString device = TakeOption(arguments, QStringLiteral("--port"));
    if (device.isEmpty()) {
        // Without --port, the user's own settings are used directly.
        m_store = std::make_unique<QSettings>();
        CommSettings comm;
        LoadCommSettings(*m_store, comm);
        m_prompt.SetPortDevice(SerialPortNames::DeviceForPort(comm.port));
    } else {
        m_prompt.SetPortDevice(device);
        // An explicit device: a private copy of the settings names it.
        int port = SerialPortNames::PortForDevice(device);
        // A device the port table does not know is put first in ZEVPC_EXTRA_PORTS, joined by
        // colons, and chosen as FirstExtraPort.
        if (port == 0) {
            QStringList extra = SerialPortNames::ExtraDevices();
            extra.prepend(device);
            qputenv("ZEVPC_EXTRA_PORTS", extra.join(QLatin1Char(':')).toLocal8Bit());
            port = SerialPortNames::FirstExtraPort;
        }
        QSettings user;
        CommSettings comm;
        LoadCommSettings(user, comm);
        // Automatic search and the settings dialog are switched off, and the port is set to the
        // named device.
        comm.automaticSearch = false;
        comm.alwaysShowDialog = false;
        comm.port = port;
        // The copy is written into m_dir, so the user's settings file is not changed.
        m_store = std::make_unique<QSettings>(m_dir.filePath(QStringLiteral("zevpc.ini")), QSettings::IniFormat);
        SaveCommSettings(*m_store, comm);
    }
    m_session = std::make_unique<InstrumentSession>(*m_store, m_prompt, *this, *this);
    Connection& connection = m_session->Connect();
    connection.SetWorkingMode(Connection::ModeRemote);
    connection.SetDeviceOperationStarter([this](ConnectTask) {
        m_connected = true;
        if (m_operation)
            m_operation();
    });
}

bool CliDeviceSession::Connect(ConnectTask task, int timeoutMs)
{
    Connection& connection = m_session->Connect();
    connection.StartTimers();
    connection.StartDeviceOperation(task);
    // Waits until the operation starter has run, or the link is disconnected with no search
    // underway, or the timeout passes.
    const bool finished = InstrumentSession::RunUntil(
        [&] {
            return m_connected
                || (m_session->Link().Link().State() == LinkState::Disconnected && !connection.Searching());
        },
        timeoutMs);
    if (!finished || !m_connected) {
        // The generic message appears only when no prompt error was already printed.
        if (m_prompt.Errors().isEmpty())
            PrintError(QStringLiteral("Unable to connect to device."));
        return false;
    }
    return true;
}

} // namespace zev::cli
