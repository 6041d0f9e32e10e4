// zevpc-cli firmware update against the virtual bootloader.
#include "SimProcess.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>

using zev::test::SimProcess;

namespace {

// zevpc-cli with its settings in a temporary home, so the user's are never read.
struct Cli {
    explicit Cli(const QStringList& arguments)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", home.path());
        environment.insert("XDG_CONFIG_HOME", home.filePath("config"));
        environment.remove("ZEVPC_EXTRA_PORTS");
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(ZEVPC_CLI_PATH), QStringList{"firmware", "update"} + arguments);
    }
    bool Finish(int milliseconds = 60000)
    {
        if (!process.waitForFinished(milliseconds))
            return false;
        out += QString::fromLocal8Bit(process.readAllStandardOutput());
        err += QString::fromLocal8Bit(process.readAllStandardError());
        return process.exitStatus() == QProcess::NormalExit;
    }

    QTemporaryDir home;
    QProcess process;
    QString out;
    QString err;
};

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
    SimProcess sim({"--bootloader", "--received-file", received, "--switch-on-delay-ms", "1200"});
    ASSERT_TRUE(sim.Start());

    Cli cli({image, "--port", sim.Device()});
    ASSERT_TRUE(cli.Finish());
    EXPECT_EQ(cli.process.exitCode(), 0) << cli.err.toStdString();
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
    EXPECT_TRUE(file.readAll().startsWith(sent.readAll()));
}

TEST(firmware_Cli, CtrlCCancelsWithTheAbortSequence)
{
    QTemporaryDir dir;
    const QString image = WriteImage(dir, "fw.bin", 2000);
    SimProcess sim({"--bootloader", "--fall-silent", "mode"});
    ASSERT_TRUE(sim.Start());

    Cli cli({image, "--port", sim.Device()});
    while (!cli.out.contains("Please switch on the unit")) {
        ASSERT_TRUE(cli.process.waitForReadyRead(10000));
        cli.out += QString::fromLocal8Bit(cli.process.readAllStandardOutput());
    }
    ::kill(pid_t(cli.process.processId()), SIGINT);
    ASSERT_TRUE(cli.Finish(10000));
    EXPECT_EQ(cli.process.exitCode(), 3) << cli.err.toStdString();
    EXPECT_TRUE(cli.out.contains("Cancelling..."));
    EXPECT_TRUE(cli.err.isEmpty()) << cli.err.toStdString();
    EXPECT_TRUE(sim.ReceivedCommands().contains("ABORT"));
}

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
        {{dir.filePath("fw.bin"), "--port", "/dev/zev-no-such-port"}, 1, "Unable to open COM port."},
        {{dir.filePath("fw.bin"), "--port", "/dev/zev-none-1", "--port", "/dev/zev-none-2"}, 1,
         "Unable to find any valid COM port."},
    };
    for (const auto& c : cases) {
        Cli cli(c.arguments);
        ASSERT_TRUE(cli.Finish(10000));
        EXPECT_EQ(cli.process.exitCode(), c.exitCode) << c.message;
        EXPECT_EQ(cli.err.trimmed(), c.message);
    }
}
