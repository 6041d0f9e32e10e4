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

#include <gtest/gtest.h>

using namespace zev;
using namespace zev::test;

namespace {

QJsonObject Json(const CliResult& r)
{
    return QJsonDocument::fromJson(r.out.toUtf8()).object();
}

// Command lines the instrument received, without the error queries.
QStringList Received(const SimProcess& sim)
{
    QStringList lines = sim.ReceivedCommands();
    lines.removeAll(QStringLiteral("ERROR?"));
    return lines;
}

} // namespace

TEST(DeviceCli, SendPrintsTheAnswerOfAQueryAndFailsOnAnInstrumentError)
{
    SimProcess sim({"--serial", "4711", "--error", "F_MIN=404"});
    ASSERT_TRUE(sim.Start());
    Cli cli;

    const CliResult query = cli.Run({"send", "--port", sim.Device(), "dev_id?"});
    EXPECT_EQ(query.exitCode, 0) << query.err.toStdString();
    EXPECT_EQ(query.out.trimmed(), "ZEV-4711-0001");

    const CliResult refused = cli.Run({"send", "--port", sim.Device(), "F_MIN", "1e6"});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_EQ(refused.err.trimmed(), "Communication problem\n(Error 404 - invalid parameter range).");

    const CliResult unknown = cli.Run({"send", "--port", sim.Device(), "NO_SUCH_COMMAND"});
    EXPECT_EQ(unknown.exitCode, 2);
    const CliResult noPort = cli.Run({"send", "--port", "/dev/zev-no-such-port", "DEV_ID?"});
    EXPECT_EQ(noPort.exitCode, 1);
    EXPECT_EQ(noPort.err.trimmed(), "Unable to open COM port.");
    EXPECT_EQ(Received(sim), QStringList({"DEV_ID?", "F_MIN 1e6"}));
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
    EXPECT_EQ(lines.mid(lines.size() - 3), QStringList({"MEAS_RUN START", "REMOTE OFF", "BAUD LOW"}));

    SimProcess old({"--firmware", "V1.3.9"});
    ASSERT_TRUE(old.Start());
    const CliResult refused = RunCli({"device", "info", "--port", old.Device()});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.err.contains("This software can only connect to a device with\nfirmware version 1.4.0 or higher."))
        << refused.err.toStdString();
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
    EXPECT_EQ(sim.Count("DEV_DIAG?"), 1);

    SimProcess old({"--firmware", "V1.4.2"});
    ASSERT_TRUE(old.Start());
    const CliResult refused = RunCli({"device", "diag", "--port", old.Device()});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.err.contains("The device diagnostics are only available if the ZEV\nhas a firmware with version "
                                     "1.5.0 or higher."))
        << refused.err.toStdString();
    EXPECT_EQ(old.Count("DEV_DIAG?"), 0);
    EXPECT_EQ(RunCli({"device", "diag", "--port", sim.Device(), "--out"}).exitCode, 2);
}

TEST(DeviceCli, ConfigPullThenPushCarriesTheConfiguration)
{
    QTemporaryDir dir;
    SimProcess sim({"--antenna-slots", "2,5"});
    ASSERT_TRUE(sim.Start());
    const QString file = dir.filePath("device.zvc");

    // The pull replaces the document: it asks first, and without --yes the
    // answer is no.
    const CliResult asked = RunCli({"device", "config-pull", file, "--port", sim.Device()});
    EXPECT_EQ(asked.exitCode, 3) << asked.err.toStdString();
    EXPECT_FALSE(QFile::exists(file));

    const CliResult pulled = RunCli({"device", "config-pull", file, "--port", sim.Device(), "--yes"});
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

    const CliResult missing = RunCli({"device", "config-push", dir.filePath("none.zvc"), "--port", target.Device(), "--yes"});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_FALSE(missing.err.trimmed().isEmpty());
    EXPECT_EQ(RunCli({"device", "config-pull", "--port", sim.Device()}).exitCode, 2);
}
