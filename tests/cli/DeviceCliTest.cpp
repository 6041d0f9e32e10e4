// zevpc-cli send / device info / state / diag / config-pull / config-push
// against the virtual instrument: one run each, and how each one fails.
#include "CliRun.h"
#include "SimProcess.h"

#include "config/ConfigDocument.h"
#include "config/ConfigTableType.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <cstring>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <gtest/gtest.h>

using namespace zev;
using namespace zev::test;

namespace {

// Parses standard output as one JSON object; output that is not an object gives an empty
// QJsonObject, so lookups return their defaults.
QJsonObject Json(const CliResult& r)
{
    return QJsonDocument::fromJson(r.out.toUtf8()).object();
}

// Command lines the instrument received, without the error queries.
QStringList Received(const SimProcess& sim)
{
    // Dropping ERROR? leaves only the commands whose order and count the tests assert.
    QStringList lines = sim.ReceivedCommands();
    lines.removeAll(QStringLiteral("ERROR?"));
    return lines;
}

// A pseudo-terminal whose slave side a child takes as standard input, so the
// program sees a terminal; what the test types waits in it as a line.
class Terminal {
public:
    // Only the master side is held here; the slave is opened in the child.
    ~Terminal()
    {
        if (m_master >= 0)
            ::close(m_master);
    }
    bool Open()
    {
        // O_NOCTTY keeps the terminal from becoming the test process's controlling terminal.
        // grantpt and unlockpt must both succeed before the slave can be opened; if either fails,
        // the destructor still closes the master.
        m_master = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (m_master < 0 || ::grantpt(m_master) != 0 || ::unlockpt(m_master) != 0)
            return false;
        // The slave path is kept for BecomeStandardInput, which runs later in the child process.
        const char* name = ::ptsname(m_master);
        if (name == nullptr)
            return false;
        m_slave = name;
        return true;
    }
    // Writes to the master end; the bytes wait as terminal input until the child reads its
    // standard input, so typing before the run is enough.
    void Type(const char* text) { ASSERT_EQ(::write(m_master, text, strlen(text)), ssize_t(strlen(text))); }
    // In the child, between fork and exec.
    void BecomeStandardInput() const
    {
        // If the slave cannot be opened, standard input is left as the child inherited it.
        const int fd = ::open(m_slave.constData(), O_RDWR | O_NOCTTY);
        if (fd >= 0) {
            ::dup2(fd, STDIN_FILENO);
            ::close(fd);
        }
    }

private:
    // Stays -1 until posix_openpt succeeds, and only then is it closed.
    int m_master = -1;
    QByteArray m_slave;
};

} // namespace

TEST(DeviceCli, SendPrintsTheAnswerOfAQueryAndFailsOnAnInstrumentError)
{
    // The --error option makes the instrument answer the F_MIN setting with error 404.
    SimProcess sim({"--serial", "4711", "--error", "F_MIN=404"});
    ASSERT_TRUE(sim.Start());
    Cli cli;

    // The query is given in lowercase; the log at the end shows it was sent as DEV_ID?.
    const CliResult query = cli.Run({"send", "--port", sim.Device(), "dev_id?"});
    EXPECT_EQ(query.exitCode, 0) << query.err.toStdString();
    EXPECT_EQ(query.out.trimmed(), "ZEV-4711-0001");

    const CliResult refused = cli.Run({"send", "--port", sim.Device(), "F_MIN", "1e6"});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_EQ(refused.err.trimmed(), "Communication problem\n(Error 404 - invalid parameter range).");

    // The unknown command ends with 2 and the missing port with 1; neither reaches this
    // instrument, since its log holds only the three lines below.
    const CliResult unknown = cli.Run({"send", "--port", sim.Device(), "NO_SUCH_COMMAND"});
    EXPECT_EQ(unknown.exitCode, 2);
    const CliResult noPort = cli.Run({"send", "--port", "/dev/zev-no-such-port", "DEV_ID?"});
    EXPECT_EQ(noPort.exitCode, 1);
    EXPECT_EQ(noPort.err.trimmed(), "Unable to open COM port. (/dev/zev-no-such-port)");
    // A query first asks whether remote mode is on.
    EXPECT_EQ(Received(sim), QStringList({"REMOTE?", "DEV_ID?", "F_MIN 1e6"}));
}

TEST(DeviceCli, SendTakesTheRemoteSwitchWithoutItsPrefixAndNamesTheRefusalOutsideRemoteMode)
{
    SimProcess sim;
    ASSERT_TRUE(sim.Start());
    Cli cli;

    // A fresh instrument is not in remote mode, so the query is refused with exit 1 and a hint.
    const CliResult refused = cli.Run({"send", "--port", sim.Device(), "F_MIN?"});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_EQ(refused.err.trimmed(), "remote mode is not active: send ';REMOTE ON' first");

    // "remote" without its leading ';' is accepted and sent upper-cased as REMOTE ON.
    const CliResult on = cli.Run({"send", "--port", sim.Device(), "remote", "ON"});
    ASSERT_EQ(on.exitCode, 0) << on.err.toStdString();
    const CliResult answered = cli.Run({"send", "--port", sim.Device(), "F_MIN?"});
    EXPECT_EQ(answered.exitCode, 0) << answered.err.toStdString();
    EXPECT_FALSE(answered.out.trimmed().isEmpty());
    // The count of two includes the refused query, so that one was sent to the instrument too.
    EXPECT_EQ(Received(sim).filter("F_MIN?").size(), 2);
    EXPECT_TRUE(Received(sim).contains("REMOTE ON"));
}

TEST(DeviceCli, InfoConnectsPrintsTheIdentityAndReleasesTheInstrument)
{
    SimProcess sim({"--serial", "4711", "--firmware", "V1.5.2"});
    ASSERT_TRUE(sim.Start());
    const CliResult r = RunCli({"device", "info", "--port", sim.Device(), "--json"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QJsonObject info = Json(r);
    EXPECT_EQ(info.value("serialNumber").toString(), "4711");
    EXPECT_EQ(info.value("identification").toString(), "ZEV-4711-0001");
    EXPECT_EQ(info.value("firmware").toString(), "V1.5.2");
    const QStringList lines = Received(sim);
    // The last three commands release the instrument: measuring restarted, remote mode left, baud
    // rate lowered.
    EXPECT_EQ(lines.mid(lines.size() - 3), QStringList({"MEAS_RUN START", "REMOTE OFF", "BAUD LOW"}));

    // V1.3.9 is below the 1.4.0 minimum in the message, so connecting is refused with exit 1.
    SimProcess old({"--firmware", "V1.3.9"});
    ASSERT_TRUE(old.Start());
    const CliResult refused = RunCli({"device", "info", "--port", old.Device()});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.err.contains("This software can only connect to a device with\nfirmware version 1.4.0 or higher."))
        << refused.err.toStdString();
    // An extra positional argument is a usage error.
    EXPECT_EQ(RunCli({"device", "info", "--port", sim.Device(), "extra"}).exitCode, 2);
}

TEST(DeviceCli, StatePrintsTheCompleteMirrorOrFailsWhenItStaysIncomplete)
{
    SimProcess sim({"--mode", "TIME"});
    ASSERT_TRUE(sim.Start());
    const CliResult r = RunCli({"device", "state", "--port", sim.Device(), "--json"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QJsonObject state = Json(r);
    EXPECT_TRUE(state.value("complete").toBool());
    EXPECT_EQ(state.value("mode").toString(), "TIME");

    // A refresh answer that does not parse leaves the mirror incomplete.
    SimProcess garbled({"--garbage", "UNIT?"});
    ASSERT_TRUE(garbled.Start());
    // With the UNIT? answer garbled, the command still prints JSON but exits 1. The default true
    // passed to toBool makes a missing field or non-JSON output fail as well.
    const CliResult incomplete = RunCli({"device", "state", "--port", garbled.Device(), "--json"});
    EXPECT_EQ(incomplete.exitCode, 1) << incomplete.err.toStdString();
    EXPECT_FALSE(Json(incomplete).value("complete").toBool(true));
}

TEST(DeviceCli, DiagPrintsAndSavesTheTableOrRefusesOldFirmware)
{
    QTemporaryDir dir;
    SimProcess sim;
    ASSERT_TRUE(sim.Start());
    const QString out = dir.filePath("diag.txt");
    const CliResult r = RunCli({"device", "diag", "--port", sim.Device(), "--out", out});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_FALSE(r.out.trimmed().isEmpty());
    EXPECT_TRUE(QFile::exists(out));
    // Printing and saving are served by one DEV_DIAG? query.
    EXPECT_EQ(sim.Count("DEV_DIAG?"), 1);

    // V1.4.2 is below the 1.5.0 diagnostics minimum, and the refusal comes before any DEV_DIAG? is
    // sent.
    SimProcess old({"--firmware", "V1.4.2"});
    ASSERT_TRUE(old.Start());
    const CliResult refused = RunCli({"device", "diag", "--port", old.Device()});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.err.contains("The device diagnostics are only available if the ZEV\nhas a firmware with version "
                                     "1.5.0 or higher."))
        << refused.err.toStdString();
    EXPECT_EQ(old.Count("DEV_DIAG?"), 0);
    // --out without a path is a usage error.
    EXPECT_EQ(RunCli({"device", "diag", "--port", sim.Device(), "--out"}).exitCode, 2);
}

TEST(DeviceCli, ConfigPullThenPushCarriesTheConfiguration)
{
    QTemporaryDir dir;
    // Two filled antenna slots become two antenna items in the pulled file and two CT_ANT_DS lines
    // when pushed.
    SimProcess sim({"--antenna-slots", "2,5"});
    ASSERT_TRUE(sim.Start());
    const QString file = dir.filePath("device.zvc");

    const CliResult pulled = RunCli({"device", "config-pull", file, "--port", sim.Device()});
    ASSERT_EQ(pulled.exitCode, 0) << pulled.err.toStdString();
    CConfigDoc document;
    document.Load(file);
    EXPECT_EQ(document.ItemCount(ConfigTableType::Antennas), 2);

    SimProcess target;
    ASSERT_TRUE(target.Start());
    const CliResult pushed = RunCli({"device", "config-push", file, "--port", target.Device(), "--yes"});
    ASSERT_EQ(pushed.exitCode, 0) << pushed.err.toStdString();
    EXPECT_TRUE(pushed.out.trimmed().endsWith("Configuration written to the device.")) << pushed.out.toStdString();
    EXPECT_EQ(Received(target).filter("CT_ANT_DS ").size(), 2);

    // A file that does not exist fails at run time with 1, while a missing path argument is a
    // usage error with 2.
    const CliResult missing = RunCli({"device", "config-push", dir.filePath("none.zvc"), "--port", target.Device(), "--yes"});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_FALSE(missing.err.trimmed().isEmpty());
    EXPECT_EQ(RunCli({"device", "config-pull", "--port", sim.Device()}).exitCode, 2);
}

// A file that exists is replaced only when the user says so: --yes, or an
// answer typed on the terminal; without a terminal the message names --yes.
TEST(DeviceCli, ConfigPullAsksBeforeReplacingAFile)
{
    QTemporaryDir dir;
    SimProcess sim({"--antenna-slots", "2,5"});
    ASSERT_TRUE(sim.Start());
    const QString file = dir.filePath("device.zvc");
    // The file exists before the pull, and its content "old" shows whether it was replaced.
    QFile old(file);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    // Reads the file afresh on each call; an unreadable file gives an empty array.
    const auto contents = [&file] {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };

    // Standard input is not a terminal here, so the program cannot ask. It exits with 3, names
    // --yes and leaves the file untouched.
    const CliResult piped = RunCli({"device", "config-pull", file, "--port", sim.Device()});
    EXPECT_EQ(piped.exitCode, 3) << piped.err.toStdString();
    EXPECT_TRUE(piped.err.contains("already exists")) << piped.err.toStdString();
    EXPECT_TRUE(piped.err.contains("pass --yes")) << piped.err.toStdString();
    EXPECT_FALSE(piped.err.contains("configuration window")) << piped.err.toStdString();
    EXPECT_EQ(contents(), "old");

    // The 'n' run leaves the file as it was, so the 'y' run also meets an existing file and is
    // asked too.
    for (const char* answer : {"n\n", "y\n"}) {
        // A new terminal for each answer, so nothing typed for the previous run can be read.
        Terminal terminal;
        ASSERT_TRUE(terminal.Open());
        Cli cli;
        // childSetup runs in the child between fork and exec, where the slave becomes standard
        // input.
        cli.childSetup = [&terminal] { terminal.BecomeStandardInput(); };
        // The answer is typed before the run starts and waits in the terminal until the prompt
        // reads it.
        terminal.Type(answer);
        const CliResult typed = cli.Run({"device", "config-pull", file, "--port", sim.Device()});
        if (answer[0] == 'n') {
            EXPECT_EQ(typed.exitCode, 3) << typed.err.toStdString();
            EXPECT_EQ(contents(), "old");
        } else {
            EXPECT_EQ(typed.exitCode, 0) << typed.err.toStdString();
            EXPECT_NE(contents(), "old");
        }
        // Both runs printed the prompt on standard error, with N as the default.
        EXPECT_TRUE(typed.err.contains("[y/N]")) << typed.err.toStdString();
    }
}
