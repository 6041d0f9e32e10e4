// How long the main window's event loop goes without turning while the link
// works: the automatic search over three ports of which two never answer,
// Live Signal switched off while a live query waits for its timeout, and a
// firmware update cancelled while the unit programs. A 1 ms timer records the
// longest gap between its firings in each phase.
//
// Usage: bench_window_responsiveness (runs offscreen)
#include "app/CMainFrame.h"
#include "app/CZEVPCApp.h"
#include "app/FirmwareWizard.h"
#include "app/CommandIds.h"
#include "app/ProcessStarter.h"
#include "app/ShellDialogs.h"
#include "app/StatusPanes.h"
#include "core/AppSettings.h"
#include "core/Prompt.h"
#include "core/SettingsKeys.h"
#include "core/WorkingMode.h"
#include "link/CommSettings.h"
#include "link/Connection.h"
#include "link/SerialPortNames.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

namespace {

class NoDialogs : public zev::ShellDialogs {
public:
    int ChooseWorkingMode(int defaultMode) override { return defaultMode; }
    bool EnterPassword(const QString&) override { return true; }
    bool EditPassword(QString&) override { return false; }
    void About() override {}
    bool CommunicationSettings(QSettings&) override { return false; }
};

class NoProcesses : public zev::ProcessStarter {
public:
    bool StartDetached(const QString&, const QStringList&) override { return false; }
};

// The longest time between two firings of a 1 ms timer, less the 1 ms.
class GapRecorder {
public:
    GapRecorder()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(1);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            const qint64 now = m_clock.nsecsElapsed();
            if (m_last >= 0)
                m_longestNs = std::max(m_longestNs, now - m_last - 1000000);
            m_last = now;
        });
    }
    void Start()
    {
        m_longestNs = 0;
        m_last = -1;
        m_clock.start();
        m_timer.start();
    }
    double LongestMs() const { return double(m_longestNs) / 1e6; }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = -1;
    qint64 m_longestNs = 0;
};

// Turns the event loop until `done` holds or `limitMs` passed.
bool RunUntil(const std::function<bool()>& done, int limitMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > limitMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    }
    return true;
}

QString StartSim(QProcess& sim, const QStringList& arguments)
{
    sim.start(QStringLiteral(ZEV_SIM_PATH), arguments);
    if (!sim.waitForStarted() || !sim.waitForReadyRead(10000))
        return {};
    return QString::fromLocal8Bit(sim.readLine()).trimmed();
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QTemporaryDir dir;
    const QString log = dir.filePath(QStringLiteral("commands.log"));

    // The answering instrument is the first extra port; the search tries the
    // highest port first, so both silent ones are asked before it.
    QProcess answering, silentA, silentB;
    const QString silentOptions = QStringLiteral("REMOTE?");
    const QStringList ports{
        StartSim(answering, {"--log", log, "--silent", "SPEC?"}),
        StartSim(silentA, {"--silent", silentOptions, "--silent", "REMOTE ON"}),
        StartSim(silentB, {"--silent", silentOptions, "--silent", "REMOTE ON"}),
    };
    if (ports.contains(QString())) {
        std::fprintf(stderr, "zev-sim did not start\n");
        return 1;
    }
    qputenv("ZEVPC_EXTRA_PORTS", ports.join(QLatin1Char(':')).toLocal8Bit());
    qputenv("ZEVPC_NO_SYSTEM_PORTS", "1");

    zev::AppSettings settings(std::make_unique<QSettings>(dir.filePath(QStringLiteral("user.ini")), QSettings::IniFormat),
                              std::make_unique<QSettings>(dir.filePath(QStringLiteral("machine.ini")), QSettings::IniFormat));
    settings.SetInteger(zev::settings::DefaultMode, zev::ModeRemote);
    settings.SetInteger(zev::settings::DefaultModeSelected, 1);
    settings.SetFlag(zev::settings::AutomaticConnection, true);
    settings.SetFlag(zev::settings::LiveSignal, true);
    zev::CommSettings comm;
    comm.automaticSearch = true;
    comm.alwaysShowDialog = false;
    comm.timeout = 1500;
    zev::SaveCommSettings(settings.Store(), comm);
    settings.Sync();

    // "Yes" also confirms the cancel of the programming.
    zev::FixedAnswerPrompt prompt(zev::PromptAnswer::Yes);
    NoDialogs dialogs;
    NoProcesses starter;
    GapRecorder gaps;
    gaps.Start();
    zev::CZEVPCApp app(settings, {&prompt, &dialogs, &starter, {}});
    if (!app.InitInstance({})) {
        std::fprintf(stderr, "the program did not start\n");
        return 1;
    }
    zev::CMainFrame* frame = app.MainFrame();
    const bool connected = RunUntil([&] { return frame->Status().ConnectionText() == QStringLiteral("Connected"); }, 60000);
    const double searchGap = gaps.LongestMs();

    // The live cycle's SPEC? gets no answer: switch the live signal off while
    // the link waits for it.
    auto specSent = [&] {
        QFile file(log);
        return file.open(QIODevice::ReadOnly) && file.readAll().contains("SPEC?");
    };
    const bool waiting = connected && RunUntil(specSent, 20000);
    gaps.Start();
    if (waiting)
        frame->Action(zev::cmd_id::LiveSignal)->trigger();
    const bool stopped = waiting && RunUntil([&] { return !app.Connection().LiveSignal() && frame->Status().ConnectionText() != QStringLiteral("Connected"); }, 20000);
    RunUntil([] { return false; }, 300); // let the disconnection settle
    const double liveOffGap = gaps.LongestMs();

    // A firmware update on a bootloader that goes silent once the image is
    // sent: Cancel while the page waits for the programming lines.
    QProcess bootloader;
    const QString bootPort = stopped ? StartSim(bootloader, {"--bootloader", "--fall-silent", "programming"}) : QString();
    bool programming = false;
    bool cancelled = false;
    double cancelGap = 0.0;
    if (!bootPort.isEmpty()) {
        qputenv("ZEVPC_EXTRA_PORTS", bootPort.toLocal8Bit());
        comm.automaticSearch = false;
        comm.port = zev::SerialPortNames::FirstExtraPort;
        zev::SaveCommSettings(settings.Store(), comm);
        const QString image = dir.filePath(QStringLiteral("zev.bin"));
        QFile imageFile(image);
        imageFile.open(QIODevice::WriteOnly);
        imageFile.write(QByteArray(4096, '\x5A'));
        imageFile.close();
        // The wizard runs modally; this drives it from inside its loop.
        QTimer::singleShot(0, [&] {
            zev::FirmwareWizard* wizard = nullptr;
            RunUntil([&] {
                for (QWidget* widget : QApplication::topLevelWidgets()) {
                    if (auto* found = qobject_cast<zev::FirmwareWizard*>(widget); found && found->isVisible())
                        wizard = found;
                }
                return wizard != nullptr;
            }, 10000);
            if (!wizard)
                return;
            constexpr int kFilePage = 2;
            wizard->SetCurrentIndex(kFilePage);
            wizard->FilePage()->FileEdit()->setText(image);
            wizard->FilePage()->AgreeBox()->setChecked(true);
            wizard->NextButton()->click();
            programming = RunUntil([&] { return wizard->TransferPage()->ProgrammingBar()->isEnabled(); }, 30000);
            gaps.Start();
            wizard->CancelButton()->click();
            cancelled = RunUntil([&] { return !wizard->isVisible(); }, 30000);
            cancelGap = gaps.LongestMs();
            if (!cancelled)
                wizard->reject();
        });
        frame->Action(zev::cmd_id::UpdateFirmware)->trigger();
        bootloader.terminate();
        bootloader.waitForFinished(5000);
    }

    frame->close();
    app.ExitInstance();
    for (QProcess* sim : {&answering, &silentA, &silentB}) {
        sim->terminate();
        sim->waitForFinished(5000);
    }
    if (!connected || !waiting || !stopped || !programming || !cancelled) {
        std::fprintf(stderr,
                     "scenario did not complete (connected %d, SPEC? sent %d, stopped %d, programming %d, "
                     "cancelled %d): %s\n",
                     connected, waiting, stopped, programming, cancelled,
                     qPrintable(prompt.Asked().join(QStringLiteral(" / "))));
        return 1;
    }
    std::printf("search over 3 ports (2 silent, timeout %d ms): longest event-loop gap %.1f ms (goal <= 50)\n",
                comm.timeout, searchGap);
    std::printf("Live Signal off while SPEC? waits for its timeout: longest gap %.1f ms (goal <= 50)\n", liveOffGap);
    std::printf("firmware update cancelled while the unit programs: longest gap %.1f ms (goal <= 50)\n", cancelGap);
    return 0;
}
