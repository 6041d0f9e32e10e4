/*
 * Starts a virtual instrument process, makes its device the program's only extra port, writes the
 * remote-mode settings the chosen `RemoteStart` asks for, and then starts the application on them.
 * `Frame` and `Remote` dereference the running application, so they may only be called after
 * `Start` succeeded. `WaitUntilConnected` pumps the event loop until the status bar shows the
 * connection.
 */
#include "RemoteSimShell.h"

#include "app/CMainFrame.h"
#include "app/StatusPanes.h"
#include "link/CommSettings.h"
#include "link/InstrumentSession.h"

namespace zev::test {

RemoteSimShell::RemoteSimShell(const QStringList& simArguments) : sim(simArguments)
{
}

::testing::AssertionResult RemoteSimShell::Start(const RemoteStart& start)
{
    if (!sim.Start())
        return ::testing::AssertionFailure() << "the virtual instrument did not start";
    // The header's rule that the instrument is the only extra port rests on this;
    // `UseRemoteModeOnExtraPort` then points the program at `FirstExtraPort`, which is this
    // device.
    ports.Set({sim.Device()});
    shell.UseRemoteModeOnExtraPort(start.automaticConnection, start.liveSignal);
    // The settings just written are read back and saved again, so only the automatic search is
    // switched on and the port and timeout stay as configured.
    if (start.portSearch) {
        CommSettings comm;
        LoadCommSettings(shell.Settings().Store(), comm);
        comm.automaticSearch = true;
        SaveCommSettings(shell.Settings().Store(), comm);
    }
    if (!shell.Start())
        return ::testing::AssertionFailure() << "the program did not start: " << Asked();
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult RemoteSimShell::WaitUntilConnected(int timeoutMs)
{
    // The status text must equal "Connected" exactly; any other pane text keeps the loop running
    // until the timeout.
    if (InstrumentSession::RunUntil([&] { return Frame().Status().ConnectionText() == QStringLiteral("Connected"); },
                                    timeoutMs))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "waiting for the status bar to say Connected, it says "
                                         << Frame().Status().ConnectionText().toStdString() << "; asked: " << Asked();
}

CMainFrame& RemoteSimShell::Frame()
{
    return *shell.App().MainFrame();
}

RemoteOperation& RemoteSimShell::Remote()
{
    return *shell.App().Remote();
}

std::string RemoteSimShell::Asked() const
{
    return shell.prompt.asked.join(QLatin1Char('|')).toStdString();
}

} // namespace zev::test
