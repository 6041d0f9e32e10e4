// zevpc-cli firmware update: sends a firmware or bootloader image to the
// instrument's bootloader, with the progress on the terminal.
#include "CliCommand.h"
#include "FirmwareDisplay.h"

#include "firmware/FirmwareImage.h"
#include "firmware/FirmwareMessages.h"
#include "firmware/FirmwarePorts.h"
#include "firmware/FirmwareTransfer.h"
#include "link/CommSettings.h"
#include "link/SerialPortNames.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QSettings>
#include <QTimer>

#include <csignal>

namespace zev::cli {
namespace {

// Written only by the signal handler; a timer in the event loop reads it and runs the cancellation
// there.
volatile std::sig_atomic_t g_interrupted = 0;

void OnInterrupt(int)
{
    g_interrupted = 1;
}

// Restores the previous Ctrl+C handling when the update ends.
class InterruptGuard {
public:
    // Keeps the previous handler so the destructor restores it on every return path of RunUpdate.
    InterruptGuard() { m_previous = std::signal(SIGINT, OnInterrupt); }
    ~InterruptGuard() { std::signal(SIGINT, m_previous); }

private:
    void (*m_previous)(int) = SIG_DFL;
};

int RunUpdate(const QStringList& arguments)
{
    QStringList devices;
    QStringList positional;
    // --port may repeat and each value is collected; every other word is positional, so FILE must
    // be the only one left.
    for (int i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("--port")) {
            if (++i >= arguments.size())
                return UsageError(QStringLiteral("--port needs a device path"));
            devices << arguments[i];
        } else {
            positional << arguments[i];
        }
    }
    if (!ExpectPositionals(positional, {QStringLiteral("FILE")}))
        return ExitUsage;
    const QString path = positional.first();
    if (!FirmwareImage::IsImageFileName(path)) {
        PrintError(firmware::OnlyImageFilesText());
        return ExitUsage;
    }

    QSettings store;
    CommSettings settings;
    LoadCommSettings(store, settings);
    SerialLinks ports;
    // Without --port the ports come from the saved communication settings; with it, only the named
    // devices are opened.
    const PortOpenResult opened = devices.isEmpty() ? OpenFirmwarePorts(settings, ports)
                                                    : OpenFirmwareDevices(devices, settings, ports);
    if (opened == PortOpenResult::CannotOpen) {
        // The command line names the port it tried.
        const QStringList tried = devices.isEmpty() ? QStringList{SerialPortNames::DeviceForPort(settings.port)} : devices;
        PrintError(QStringLiteral("%1 (%2)").arg(PortOpenText(opened), tried.join(QStringLiteral(", "))));
        return ExitFailure;
    }
    if (opened != PortOpenResult::Opened) {
        PrintError(PortOpenText(opened));
        return ExitFailure;
    }

    FirmwareDisplay display;
    FirmwareTransfer transfer(path, std::move(ports), settings.BaudRate());
    QEventLoop loop;
    int finalCode = -1;
    bool failed = false;
    // failed records an error reported by the transfer, so an UpdateAborted ending can be told
    // apart from a user cancel.
    QObject::connect(&transfer, &FirmwareTransfer::failed, &loop, [&](const QString& message) {
        failed = true;
        display.Message(message);
    });
    QObject::connect(&transfer, &FirmwareTransfer::progress, &loop, [&](int code, int value) {
        display.Post(code, value);
        // Only a final progress code ends the loop, and that code decides the exit status below.
        if (IsFinalProgress(code)) {
            finalCode = code;
            loop.quit();
        }
    });

    InterruptGuard guard;
    // Cleared after the handler is installed, so a stale flag cannot cancel the new transfer at
    // once.
    g_interrupted = 0;
    QTimer interruptPoll;
    // Every 100 ms an interrupt becomes a single cancel request; isCancelled stops later polls
    // from sending it again.
    QObject::connect(&interruptPoll, &QTimer::timeout, &loop, [&] {
        if (g_interrupted && !transfer.isCancelled()) {
            display.Note(QStringLiteral("Cancelling..."));
            transfer.cancel();
        }
    });
    interruptPoll.start(100);

    if (!transfer.start()) {
        PrintError(firmware::InternalErrorText());
        return ExitFailure;
    }
    loop.exec();
    // After the loop ends, the transfer is waited for before the open progress line is closed.
    transfer.wait();
    display.Finish();

    if (finalCode == UpdateComplete)
        return ExitOk;
    // An abort counts as cancelled only when the user cancelled and no error was reported; every
    // other ending is a failure.
    if (finalCode == UpdateAborted && !failed && transfer.isCancelled())
        return ExitCancelled;
    return ExitFailure;
}

const CliRegistrar registrar({{QStringLiteral("firmware"), QStringLiteral("update")},
                              QStringLiteral("Updates the instrument's firmware (.bin) or bootloader (.bld) through its "
                                             "bootloader; switch the unit on when asked. Ctrl+C cancels."),
                              QStringLiteral("FILE [--port PATH ...]"),
                              RunUpdate});

} // namespace
} // namespace zev::cli
