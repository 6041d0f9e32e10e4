// The configuration transfer against the virtual instrument.
#include "SessionFixture.h"

#include "config/AntennaItem.h"
#include "config/ConfigDocument.h"
#include "config/ConfigText.h"
#include "config/transfer/ConfigTransfer.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

using namespace zev;
using namespace zev::test;

namespace {

// Answers every setup check with one fixed choice and remembers the checks.
class RecordingChooser : public SetupCheckChooser {
public:
    explicit RecordingChooser(Answer answer) : m_answer(answer) {}
    Answer Choose(const SetupCheck& check, std::array<int, kSetupComponentCount>&) override
    {
        setups << check.setupName;
        return m_answer;
    }
    QStringList setups;

private:
    Answer m_answer;
};

std::unique_ptr<ConfigItem> Antenna(const QString& shortName, const QString& longName, int position)
{
    const QString text = shortName + "," + longName +
                         ",Tavomi,Probe,T1,S1,01.01.26,100 MHz,3 GHz,E-FIELD,-30,1CH,2\r1e+08,30\r3e+09,40";
    ObjectTextResult parsed = ParseObjectResponse(ConfigTableType::Antennas, text);
    EXPECT_EQ(parsed.status, ObjectTextResult::Status::Parsed);
    static_cast<ListConfigItem&>(*parsed.item).SetDevicePosition(position);
    return std::move(parsed.item);
}

// A session connected for one transfer, with a document and the transfer.
struct TransferRun {
    explicit TransferRun(Sims sims, SetupCheckChooser::Answer answer = SetupCheckChooser::Answer::Ignore)
        : f(std::move(sims)), chooser(answer),
          transfer(document, f.Session().Link(), f.State().Info(), f.prompt, chooser,
                   [this](const std::vector<MinSizeRow>& rows) { statusRows = rows; })
    {
        document.New();
        f.UseManualPort();
        f.Conn().SetDeviceOperationStarter([this](ConnectTask task) {
            if (task == ConnectTask::TransferFromDevice)
                transfer.ReadAll();
            else
                transfer.WriteAll();
        });
    }

    // Runs one direction to its end; false when it did not complete.
    bool Run(bool toDevice)
    {
        f.prompt.answer = PromptAnswer::Yes;
        const bool confirmed = toDevice ? transfer.TransferToDevice(nullptr) : transfer.TransferFromDevice(nullptr);
        if (!confirmed)
            return false;
        if (!f.ConnectAndWait(toDevice ? ConnectTask::TransferToDevice : ConnectTask::TransferFromDevice, false))
            return false;
        return InstrumentSession::RunUntil([&] { return !transfer.Running(); }, 60000) && transfer.Completed();
    }

    QStringList Sent(const QString& prefix)
    {
        QStringList lines;
        for (const QString& line : f.CommandsWithoutErrorQueries())
            if (line.startsWith(prefix))
                lines << line.section(',', 0, 0);
        return lines;
    }

    SessionFixture f;
    RecordingChooser chooser;
    CConfigDoc document;
    ConfigTransfer transfer;
    std::vector<MinSizeRow> statusRows;
};

} // namespace

TEST(ConfigTransferSim, PullNumbersObjectsByTheirOrderOnTheDevice)
{
    TransferRun run(Sims{{"--antenna-slots", "2,5"}});
    ASSERT_TRUE(run.f.StartedSims());
    ASSERT_TRUE(run.Run(false));
    ASSERT_EQ(run.document.ItemCount(ConfigTableType::Antennas), 2);
    const auto* first = static_cast<ListConfigItem*>(run.document.Item(ConfigTableType::Antennas, 0));
    const auto* second = static_cast<ListConfigItem*>(run.document.Item(ConfigTableType::Antennas, 1));
    EXPECT_EQ(first->LongName().Text(), "Antenna in slot 2");
    EXPECT_EQ(first->DevicePosition(), 1);
    EXPECT_EQ(second->DevicePosition(), 2);
    EXPECT_EQ(run.document.ItemCount(ConfigTableType::Setups), 2);
    EXPECT_EQ(run.document.ItemCount(ConfigTableType::Standards), 1);
    EXPECT_TRUE(run.document.IsModified());
    // 5 selections and 6 x 20 reads.
    EXPECT_EQ(run.f.CommandsWithoutErrorQueries().filter(QRegularExpression("_DS\\? |SU_LOAD\\? |_SEL\\?")).size(), 125);
    EXPECT_EQ(run.f.Session().Link().Link().State(), LinkState::Disconnected); // one-off operation
}

TEST(ConfigTransferSim, PushKeepsPositionsAndFillsTheLowestFreeSlots)
{
    TransferRun run(Sims{{}});
    ASSERT_TRUE(run.f.StartedSims());
    run.document.AddItem(Antenna("P2", "Positioned two", 2));
    run.document.AddItem(Antenna("N1", "New one", 0));
    run.document.AddItem(Antenna("N2", "New two", 0));
    ASSERT_TRUE(run.Run(true));
    EXPECT_EQ(run.Sent("CT_ANT_DS "), QStringList({"CT_ANT_DS 2", "CT_ANT_DS 1", "CT_ANT_DS 3"}));
    // No setups on firmware 1.5: no check; the mode is restored at the end.
    const QStringList lines = run.f.CommandsWithoutErrorQueries();
    EXPECT_FALSE(lines.join('\n').contains("SU_CHECK?"));
    const qsizetype mode = lines.lastIndexOf("MODE SPECTRUM");
    ASSERT_GT(mode, lines.lastIndexOf(QRegularExpression("^CT_SRV_CLR .*")));
    EXPECT_EQ(lines[mode - 1], "MODE?");
    // All 20 service-table slots are cleared when none was written.
    EXPECT_EQ(run.Sent("CT_SRV_CLR").size(), 20);
}

TEST(ConfigTransferSim, The21stPositionedAntennaIsNotWritten)
{
    TransferRun run(Sims{{}});
    ASSERT_TRUE(run.f.StartedSims());
    for (int i = 1; i <= 20; ++i)
        run.document.AddItem(Antenna(QString("A%1").arg(i), QString("Antenna %1").arg(i), i));
    run.document.AddItem(Antenna("X", "One too many", 0));
    ASSERT_TRUE(run.Run(true));
    EXPECT_EQ(run.Sent("CT_ANT_DS ").size(), 20);
    EXPECT_FALSE(run.f.CommandsWithoutErrorQueries().join('\n').contains("One too many"));
}

TEST(ConfigTransferSim, SetupsAreCheckedOneAfterTheOther)
{
    TransferRun run(Sims{{}}, SetupCheckChooser::Answer::Ignore);
    ASSERT_TRUE(run.f.StartedSims());
    ASSERT_TRUE(run.Run(false));
    ASSERT_EQ(run.document.ItemCount(ConfigTableType::Setups), 2);
    ASSERT_TRUE(run.Run(true));
    const QStringList lines = run.f.CommandsWithoutErrorQueries();
    const qsizetype check1 = lines.indexOf("SU_CHECK? 1");
    const qsizetype check2 = lines.indexOf("SU_CHECK? 2");
    ASSERT_GE(check1, 0);
    EXPECT_EQ(check2, check1 + 1);
    EXPECT_LT(lines.lastIndexOf(QRegularExpression("^SU_SAVE 2,.*")), check1);
    EXPECT_TRUE(run.chooser.setups.isEmpty()); // everything still where the setups expect it
}

TEST(ConfigTransferSim, MissingComponentAsksAndDeleteReadsTheSetupsBack)
{
    TransferRun run(Sims{{}}, SetupCheckChooser::Answer::Delete);
    ASSERT_TRUE(run.f.StartedSims());
    ASSERT_TRUE(run.Run(false));
    // Setup "Roof" uses the antenna in slot 3; without it the check asks.
    run.document.RemoveItem(ConfigTableType::Antennas, 2);
    ASSERT_TRUE(run.Run(true));
    EXPECT_EQ(run.chooser.setups, QStringList({"Roof"}));
    const QStringList lines = run.f.CommandsWithoutErrorQueries();
    const qsizetype clear = lines.indexOf("SU_CLR 2");
    ASSERT_GE(clear, 0);
    EXPECT_EQ(lines.mid(clear + 1, 20).filter("SU_LOAD?").size(), 20);
    ASSERT_EQ(run.document.ItemCount(ConfigTableType::Setups), 1);
}

TEST(ConfigTransferSim, PushThenPullGivesTheSameFile)
{
    TransferRun first(Sims{{}});
    ASSERT_TRUE(first.f.StartedSims());
    ASSERT_TRUE(first.Run(false));
    const QByteArray pulled = first.document.SaveToBytes();
    ASSERT_TRUE(first.Run(true));
    first.document.New();
    ASSERT_TRUE(first.Run(false));
    EXPECT_EQ(first.document.SaveToBytes(), pulled);
}

TEST(ConfigTransferSim, TooShortListBlocksThePush)
{
    TransferRun run(Sims{{}});
    ASSERT_TRUE(run.f.StartedSims());
    ObjectTextResult cable = ParseObjectResponse(
        ConfigTableType::Cables, "C1,Short Cable,M,D,T,S,01.01.26,1 MHz,1 MHz,1\r1e+06,0.5");
    ASSERT_EQ(cable.status, ObjectTextResult::Status::Parsed);
    run.document.AddItem(std::move(cable.item));
    EXPECT_FALSE(run.transfer.TransferToDevice(nullptr));
    ASSERT_EQ(run.statusRows.size(), 1u);
    EXPECT_EQ(run.statusRows[0].tableLabel, "Cable");
    EXPECT_EQ(run.statusRows[0].name, "Short Cable");
    EXPECT_EQ(run.statusRows[0].entries, 1);
    EXPECT_EQ(run.statusRows[0].minimum, 2);
    EXPECT_TRUE(run.f.prompt.texts.isEmpty()); // not even the warning
}

TEST(ConfigTransferSim, Firmware14WritesWithoutSetupChecks)
{
    TransferRun run(Sims{{"--firmware", "V1.4.2"}});
    ASSERT_TRUE(run.f.StartedSims());
    ASSERT_TRUE(run.Run(false));
    ASSERT_EQ(run.document.ItemCount(ConfigTableType::Setups), 2);
    ASSERT_TRUE(run.Run(true));
    const QString sent = run.f.CommandsWithoutErrorQueries().join('\n');
    EXPECT_TRUE(sent.contains("SU_SAVE 2,"));
    EXPECT_FALSE(sent.contains("SU_CHECK?"));
}
