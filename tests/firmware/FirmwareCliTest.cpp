// zevpc-cli firmware update against the virtual bootloader.
#include "CliRun.h"
#include "SimProcess.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>

using zev::test::SimProcess;

namespace {

// "zevpc-cli firmware update" started in a home of its own; the test may
// read its output while it runs.
struct Cli {
    // The tool is started in the constructor with "firmware update" put in front of the test's own
    // arguments, so a Cli is a running process as soon as it exists.
    explicit Cli(const QStringList& arguments) : process(tool.Start(QStringList{"firmware", "update"} + arguments)) {}
    // Reads the output until `text` appears; false when the tool ended or
    // stayed silent for ten seconds before it did.
    bool WaitForOutput(const QString& text)
    {
        // Text collected by earlier calls stays in `out`, so a phrase that has already arrived
        // satisfies later waits at once.
        while (!out.contains(text)) {
            // waitForReadyRead blocks up to 10 s for new output and returns false when that time
            // passes or the process has ended.
            if (!process->waitForReadyRead(10000))
                return false;
            out += QString::fromLocal8Bit(process->readAllStandardOutput());
        }
        return true;
    }
    // False when the tool crashed or did not end in time.
    bool Finish(int milliseconds = zev::test::Cli::DefaultTimeoutMs)
    {
        // The output read so far is handed to the shared Finish, and `out` and `err` are then
        // taken from its result, so the checks afterwards see what that result holds.
        result = zev::test::Cli::Finish(*process, milliseconds, out);
        out = result.out;
        err = result.err;
        // A negative exit code is what the result uses for a crash or a time-out.
        return result.exitCode >= 0;
    }
    int ExitCode() const { return result.exitCode; }

    // `tool` must stay declared before `process`, because members are initialised in declaration
    // order and `process` comes from `tool.Start`.
    zev::test::Cli tool;
    std::unique_ptr<QProcess> process;
    zev::test::CliResult result;
    QString out;
    QString err;
};

// Writes `size` bytes of a pattern computed from each index, so the bytes are the same on every
// run; for example, i = 7 gives (91 + 1) & 0xFF = 92. Returns the path of the file.
QString WriteImage(const QTemporaryDir& dir, const QString& name, int size)
{
    QByteArray data(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        data[i] = char((i * 13 + i / 7) & 0xFF);
    QFile file(dir.filePath(name));
    file.open(QIODevice::WriteOnly);
    file.write(data);
    return file.fileName();
}

} // namespace

TEST(firmware_Cli, UpdateShowsEachStepAndSucceeds)
{
    QTemporaryDir dir;
    const QString image = WriteImage(dir, "fw.bin", 5000);
    const QString received = dir.filePath("received.dat");
    const QString switchOn = dir.filePath("switched-on");
    // The simulator records what it receives in `received`, and the file named by --switch-on-file
    // is what the test creates to switch the unit on.
    SimProcess sim({"--bootloader", "--received-file", received, "--switch-on-file", switchOn});
    ASSERT_TRUE(sim.Start());

    Cli cli({image, "--port", sim.Device()});
    // The unit is switched on once the countdown has gone one step.
    ASSERT_TRUE(cli.WaitForOutput("Time remaining: 00:29 min")) << cli.out.toStdString();
    // Opening a QFile for writing creates the empty file, and the temporary QFile closes it at the
    // end of the statement.
    QFile(switchOn).open(QIODevice::WriteOnly);
    ASSERT_TRUE(cli.Finish()) << cli.err.toStdString();
    EXPECT_EQ(cli.ExitCode(), 0) << cli.err.toStdString();
    // The countdown starts at 00:30, so the 00:30 line and the 00:29 line waited for above must
    // both be in the output.
    EXPECT_TRUE(cli.out.contains("1. Please switch on the unit.  Time remaining: 00:30 min")) << cli.out.toStdString();
    EXPECT_TRUE(cli.out.contains("Time remaining: 00:29 min"));
    EXPECT_TRUE(cli.out.contains("2. Transferring... 100 %"));
    EXPECT_TRUE(cli.out.contains("3. Programming... 100 %"));
    EXPECT_TRUE(cli.out.contains("Firmware Update Complete\nThe binary file has been successfully transferred and "
                                 "programmed on the device."));
    QFile file(received);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QFile sent(image);
    ASSERT_TRUE(sent.open(QIODevice::ReadOnly));
    // Only the start is compared, because the received data may hold block padding after the image
    // bytes.
    EXPECT_TRUE(file.readAll().startsWith(sent.readAll()));
}

TEST(firmware_Cli, CtrlCCancelsWithTheAbortSequence)
{
    QTemporaryDir dir;
    const QString image = WriteImage(dir, "fw.bin", 2000);
    // The --fall-silent option is given "mode", and the test expects the tool to sit in its
    // switch-on countdown until SIGINT arrives.
    SimProcess sim({"--bootloader", "--fall-silent", "mode"});
    ASSERT_TRUE(sim.Start());

    Cli cli({image, "--port", sim.Device()});
    ASSERT_TRUE(cli.WaitForOutput("Please switch on the unit")) << "no countdown: " << cli.out.toStdString();
    ::kill(pid_t(cli.process->processId()), SIGINT);
    ASSERT_TRUE(cli.Finish(10000));
    // Cancelling by SIGINT has to end with exit code 3, no error text, and an ABORT command seen
    // by the simulator.
    EXPECT_EQ(cli.ExitCode(), 3) << cli.err.toStdString();
    EXPECT_TRUE(cli.out.contains("Cancelling..."));
    EXPECT_TRUE(cli.err.isEmpty()) << cli.err.toStdString();
    EXPECT_TRUE(sim.ReceivedCommands().contains("ABORT"));
}

// fw.bin is never written, yet the port errors are what get reported, so these checks fail before
// the image is read. Several --port options that all fail to open give the general message, not
// one naming a device.
TEST(firmware_Cli, RefusesBeforeTouchingAPort)
{
    QTemporaryDir dir;
    const struct {
        QStringList arguments;
        int exitCode;
        const char* message;
    } cases[] = {
        {{dir.filePath("notes.txt"), "--port", "/dev/null"}, 2,
         "Only binary files ending with \".bin\" or \".bld\" are allowed."},
        {{dir.filePath("fw.bin"), "--port", "/dev/zev-no-such-port"}, 1,
         "Unable to open COM port. (/dev/zev-no-such-port)"},
        {{dir.filePath("fw.bin"), "--port", "/dev/zev-none-1", "--port", "/dev/zev-none-2"}, 1,
         "Unable to find any valid COM port."},
    };
    for (const auto& c : cases) {
        // Each case runs in its own process, which is finished before the next one starts.
        Cli cli(c.arguments);
        ASSERT_TRUE(cli.Finish(10000));
        EXPECT_EQ(cli.ExitCode(), c.exitCode) << c.message;
        EXPECT_EQ(cli.err.trimmed(), c.message);
    }
}
