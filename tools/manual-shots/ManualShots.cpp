// Takes the screenshots of the user manual from the program itself, on the
// virtual instrument: zevpc-manual-shots OUT_DIR ZEV_SIM
//
// Each picture is the window as the program draws it (QWidget::grab), so the
// manual shows exactly the windows that exist. Run it under Xvfb (or the
// offscreen platform) through scripts/manual-screenshots.sh.
#include "app/AboutDialog.h"
#include "app/CMainFrame.h"
#include "app/CZEVPCApp.h"
#include "app/CommSettingsDialog.h"
#include "app/CommandIds.h"
#include "app/ControlBars.h"
#include "app/PasswordDialogs.h"
#include "app/ProcessStarter.h"
#include "app/ShellDialogs.h"
#include "app/StartupDialog.h"
#include "core/AppSettings.h"
#include "core/Prompt.h"
#include "core/SettingsKeys.h"
#include "core/WorkingMode.h"
#include "link/CommSettings.h"
#include "link/SerialPortNames.h"

#include "app/FirmwareWizard.h"

#include <QApplication>
#include <QCheckBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QDockWidget>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>

#include <functional>
#include <memory>

namespace zev {
namespace {

// Reports that no process was started, and starts none.
class NoStarter : public ProcessStarter {
public:
    bool StartDetached(const QString&, const QStringList&) override { return false; }
};

// The application's own dialogs are grabbed one by one below; while the
// program runs unattended they answer Cancel, so nothing waits for a user.
class NoDialogs : public ShellDialogs {
public:
    int ChooseWorkingMode(int) override { return 0; }
    bool EnterPassword(const QString&) override { return false; }
    bool EditPassword(QString&) override { return false; }
    void About() override {}
    bool CommunicationSettings(QSettings&) override { return false; }
};

// Writes each grabbed widget as NAME.png into the output directory. It keeps one failure flag that
// stays set once raised, so main can still try every shot and then exit with 1.
class Shots {
public:
    explicit Shots(const QString& directory) : m_dir(directory) {}

    // The widget is shown, and 300 ms of event processing follow so that layout and painting are
    // done before the grab. A failed write goes to stderr and raises the failure flag; each
    // written path is printed to stdout.
    bool Save(QWidget& widget, const QString& name)
    {
        widget.show();
        Settle(300);
        const QString path = m_dir.filePath(name + QStringLiteral(".png"));
        if (!widget.grab().save(path)) {
            QTextStream(stderr) << "Cannot write " << path << "\n";
            m_failed = true;
            return false;
        }
        QTextStream(stdout) << path << "\n";
        return true;
    }
    bool Failed() const { return m_failed; }
    // Records a failure without a picture. It returns void, so callers can write `return
    // shots.Fail(...)`.
    void Fail(const QString& why)
    {
        QTextStream(stderr) << why << "\n";
        m_failed = true;
    }

    // Runs the event loop for a while, so timers, the link and painting go on.
    static void Settle(int milliseconds)
    {
        // Each pass handles events for up to 20 ms and then sleeps 10 ms, so the wait can run
        // about 30 ms past the deadline.
        const QDeadlineTimer deadline(milliseconds);
        while (!deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QThread::msleep(10);
        }
    }
    // The condition is checked before every pass and once more after the last one. True comes back
    // as soon as it holds; false only when it still fails after the deadline.
    static bool WaitFor(const std::function<bool()>& condition, int milliseconds)
    {
        const QDeadlineTimer deadline(milliseconds);
        while (!condition()) {
            if (deadline.hasExpired())
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QThread::msleep(10);
        }
        return true;
    }

private:
    QDir m_dir;
    // Stays true once set by Save or Fail.
    bool m_failed = false;
};

// Builds an AppSettings over two ini files in the temporary directory: one per name, and
// machine.ini, which both modes share. The given mode is stored as the default and marked as
// selected. Automatic connection and live signal are on only for ModeRemote. The serial settings
// turn off searching and the dialog and fix the port to SerialPortNames::FirstExtraPort at the
// high baud rate. Sync writes all of it before the application is built on it.
std::unique_ptr<AppSettings> SettingsIn(const QTemporaryDir& dir, const QString& name, int mode)
{
    auto settings = std::make_unique<AppSettings>(
        std::make_unique<QSettings>(dir.filePath(name + QStringLiteral(".ini")), QSettings::IniFormat),
        std::make_unique<QSettings>(dir.filePath(QStringLiteral("machine.ini")), QSettings::IniFormat));
    settings->SetInteger(settings::DefaultMode, mode);
    settings->SetInteger(settings::DefaultModeSelected, 1);
    settings->SetFlag(settings::AutomaticConnection, mode == ModeRemote);
    settings->SetFlag(settings::LiveSignal, mode == ModeRemote);
    CommSettings comm;
    comm.automaticSearch = false;
    comm.alwaysShowDialog = false;
    comm.highBaudRate = true;
    comm.port = SerialPortNames::FirstExtraPort;
    SaveCommSettings(settings->Store(), comm);
    settings->Sync();
    return settings;
}

void RemoteShots(Shots& shots, const QTemporaryDir& dir)
{
    auto settings = SettingsIn(dir, QStringLiteral("remote"), ModeRemote);
    FixedAnswerPrompt prompt(PromptAnswer::Ok);
    NoDialogs dialogs;
    NoStarter starter;
    // The services are a prompt that answers Ok, dialogs that decline, a starter that starts
    // nothing, and a default-built fourth member.
    CZEVPCApp app(*settings, {&prompt, &dialogs, &starter, {}});
    // When start-up fails, no picture of this mode is taken.
    if (!app.InitInstance({}))
        return shots.Fail(QStringLiteral("The remote mode did not start"));
    CMainFrame& frame = *app.MainFrame();
    frame.resize(1100, 720);
    if (!Shots::WaitFor([&] { return frame.Status().ConnectionText() == QLatin1String("Connected"); }, 20000))
        shots.Fail(QStringLiteral("The virtual instrument did not connect"));
    Shots::Settle(2500); // a few live sweeps
    shots.Save(frame, QStringLiteral("remote-mode"));

    // The bars docked instead of folded to their tabs.
    ControlBars& bars = frame.Bars();
    // Auto-hide is turned off for both bars only for these pictures and turned back on afterwards.
    for (int id : {cmd_id::BarDatabase, cmd_id::BarModeOptions})
        bars.SetAutoHide(id, false);
    Shots::Settle(800);
    shots.Save(frame, QStringLiteral("remote-bars"));
    if (QDockWidget* modeOptions = bars.Bar(cmd_id::BarModeOptions))
        shots.Save(*modeOptions, QStringLiteral("mode-options-bar"));
    for (int id : {cmd_id::BarDatabase, cmd_id::BarModeOptions})
        bars.SetAutoHide(id, true);

    // The peak table is taken to be the second tab of the first QTabWidget under the view. The
    // shot is skipped when there is no view, no tab widget or only one tab, and the first tab is
    // selected again afterwards.
    if (auto* tabs = frame.View() != nullptr ? frame.View()->findChild<QTabWidget*>() : nullptr;
        tabs != nullptr && tabs->count() > 1) {
        tabs->setCurrentIndex(1);
        Shots::Settle(600);
        shots.Save(frame, QStringLiteral("remote-peak-table"));
        tabs->setCurrentIndex(0);
    }

    CommSettingsDialog comm(settings->Store(), &frame);
    shots.Save(comm, QStringLiteral("communication-settings"));
    comm.close();

    EditPasswordDialog password(&frame);
    // The two fields get sample texts that differ from each other before the grab.
    password.PasswordField()->setText(QStringLiteral("secret"));
    password.ConfirmField()->setText(QStringLiteral("secrte"));
    shots.Save(password, QStringLiteral("edit-password"));
    password.close();

    AboutDialog about(&frame);
    shots.Save(about, QStringLiteral("about"));
    about.close();

    frame.close();
    app.ExitInstance();
}

// Builds the firmware wizard on its own, without an application instance, with its own ini file,
// an Ok prompt and the licence path from the ZEV_LICENSE_FILE build definition. Next is called
// between grabs to reach three pages. On the file page a sample path is filled in and the
// agreement box is ticked.
void FirmwareShots(Shots& shots, const QTemporaryDir& dir)
{
    QSettings store(dir.filePath(QStringLiteral("firmware.ini")), QSettings::IniFormat);
    FixedAnswerPrompt prompt(PromptAnswer::Ok);
    FirmwareWizardServices services;
    services.store = &store;
    services.prompt = &prompt;
    services.licensePath = QStringLiteral(ZEV_LICENSE_FILE);
    FirmwareWizard wizard(services);
    wizard.resize(560, 460);
    shots.Save(wizard, QStringLiteral("firmware-warning"));
    wizard.Next();
    shots.Save(wizard, QStringLiteral("firmware-initial-steps"));
    wizard.Next();
    wizard.FilePage()->FileEdit()->setText(QStringLiteral("/home/user/zev-firmware-2.4.bin"));
    wizard.FilePage()->AgreeBox()->setChecked(true);
    shots.Save(wizard, QStringLiteral("firmware-file"));
    wizard.close();
}

void ConfigurationShots(Shots& shots, const QTemporaryDir& dir)
{
    // Unlike the remote run, no connection is awaited; 800 ms of event processing precede the
    // grab.
    auto settings = SettingsIn(dir, QStringLiteral("configuration"), ModeConfiguration);
    FixedAnswerPrompt prompt(PromptAnswer::Ok);
    NoDialogs dialogs;
    NoStarter starter;
    CZEVPCApp app(*settings, {&prompt, &dialogs, &starter, {}});
    if (!app.InitInstance({}))
        return shots.Fail(QStringLiteral("The configuration mode did not start"));
    CMainFrame& frame = *app.MainFrame();
    frame.resize(1100, 720);
    Shots::Settle(800);
    shots.Save(frame, QStringLiteral("configuration-mode"));
    frame.close();
    app.ExitInstance();
}

} // namespace
} // namespace zev

// Exits with 2 on wrong usage, with 1 when the simulator does not start or any shot failed, and
// with 0 otherwise.
int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QCoreApplication::setOrganizationName(QLatin1String(zev::settings::Organisation));
    QCoreApplication::setApplicationName(QLatin1String(zev::settings::Application));
    const QStringList arguments = QCoreApplication::arguments();
    // The program name is the first argument, so 3 means OUT_DIR and ZEV_SIM were given.
    if (arguments.size() != 3) {
        QTextStream(stderr) << "Usage: zevpc-manual-shots OUT_DIR ZEV_SIM\n";
        return 2;
    }
    // The result of mkpath is not checked; a missing directory shows up as failed writes in Save.
    QDir().mkpath(arguments[1]);
    zev::Shots shots(arguments[1]);

    // Holds the link path and every settings file; it is removed when main returns, after the
    // simulator has been stopped.
    QTemporaryDir dir;
    const QString link = dir.filePath(QStringLiteral("zev-sim-port"));
    QProcess sim;
    sim.start(arguments[2], {QStringLiteral("--link"), link});
    // The simulator counts as ready only once the link path it was given exists. It gets up to 5 s
    // to start and then up to 5 s more to create the path.
    if (!sim.waitForStarted(5000)
        || !zev::Shots::WaitFor([&] { return QFileInfo::exists(link); }, 5000)) {
        QTextStream(stderr) << "Cannot start the virtual instrument " << arguments[2] << "\n";
        return 1;
    }
    // Set in this process's environment after the simulator is ready and before the first
    // application instance is built below.
    qputenv("ZEVPC_EXTRA_PORTS", link.toLocal8Bit());
    qputenv("ZEVPC_NO_SYSTEM_PORTS", "1");

    // The startup screen is grabbed as a standalone dialog before any application instance exists.
    zev::StartupDialog startup(zev::ModeRemote);
    shots.Save(startup, QStringLiteral("startup-screen"));
    startup.close();
    zev::RemoteShots(shots, dir);
    zev::FirmwareShots(shots, dir);
    zev::ConfigurationShots(shots, dir);

    // The exit code depends only on the shots, not on how the simulator ended.
    sim.terminate();
    sim.waitForFinished(3000);
    return shots.Failed() ? 1 : 0;
}
