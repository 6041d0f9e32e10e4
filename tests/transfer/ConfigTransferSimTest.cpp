// The configuration transfer against the virtual instrument.
#include "SessionFixture.h"

#include "config/AntennaItem.h"
#include "config/ConfigDocument.h"
#include "config/ConfigText.h"
#include "config/ServiceTableItem.h"
#include "config/SetupItem.h"
#include "config/transfer/ConfigTransfer.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <functional>

using namespace zev;
using namespace zev::test;

namespace {

// Answers every setup check with one fixed choice and remembers the checks.
class RecordingChooser : public SetupCheckChooser {
public:
    // Keeps the one answer that every call to Choose returns, whatever the check holds.
    explicit RecordingChooser(Answer answer) : m_answer(answer) {}
    // Ignores the component array and records each check's setup name in call order. An empty list
    // afterwards means no setup check needed a decision.
    Answer Choose(const SetupCheck& check, std::array<int, kSetupComponentCount>&) override
    {
        setups << check.setupName;
        return m_answer;
    }
    QStringList setups;

private:
    Answer m_answer;
};

// Builds an antenna by parsing the same object text a pull would receive, so the item matches a
// pulled one: two calibration points, 100 MHz with 30 and 3 GHz with 40, after the header fields,
// each separated by a carriage return. Position 0 leaves the slot to the push, which the
// positioning test below shows filling the lowest free slots.
std::unique_ptr<ConfigItem> Antenna(const QString& shortName, const QString& longName, int position)
{
    const QString text = shortName + "," + longName +
                         ",Tavomi,Probe,T1,S1,01.01.26,100 MHz,3 GHz,E-FIELD,-30,1CH,2\r1e+08,30\r3e+09,40";
    ObjectTextResult parsed = ParseObjectResponse(ConfigTableType::Antennas, text);
    // EXPECT rather than ASSERT, because gtest's ASSERT macros only compile in functions returning
    // void.
    EXPECT_EQ(parsed.status, ObjectTextResult::Status::Parsed);
    // The cast relies on an antenna item being a ListConfigItem, which carries the device
    // position.
    static_cast<ListConfigItem&>(*parsed.item).SetDevicePosition(position);
    return std::move(parsed.item);
}

// A session connected for one transfer, with a document and the transfer.
struct TransferRun {
    // Members are built in declaration order: f, chooser, document, then transfer. The transfer
    // can be handed the document, the session link, the state info, the prompt and the chooser
    // only because all of these come earlier in the struct. The status callback replaces
    // statusRows with each report.
    explicit TransferRun(Sims sims, SetupCheckChooser::Answer answer = SetupCheckChooser::Answer::Ignore)
        : f(std::move(sims)), chooser(answer),
          transfer(document, f.Session().Link(), f.State().Info(), f.prompt, chooser,
                   [this](const std::vector<MinSizeRow>& rows) { statusRows = rows; })
    {
        // Starts from an empty document, so the tests only see items they add or pull.
        document.New();
        f.UseManualPort();
        // Once a connection for a device operation is up, the fixture calls this starter, and it
        // runs the transfer's matching half: ReadAll for a pull, WriteAll for anything else. This
        // is what makes ConnectAndWait actually move data.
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
        // Accepts the confirmation prompt that the transfer commands may show before they proceed.
        f.prompt.answer = PromptAnswer::Yes;
        // This first step only validates and confirms, with no connection yet. A false result
        // means the transfer refused, as the too-short-list test shows with its status row.
        const bool confirmed = toDevice ? transfer.TransferToDevice(nullptr) : transfer.TransferFromDevice(nullptr);
        if (!confirmed)
            return false;
        // Connects with the task matching the direction, and the starter installed in the
        // constructor then launches ReadAll or WriteAll.
        if (!f.ConnectAndWait(toDevice ? ConnectTask::TransferToDevice : ConnectTask::TransferFromDevice, false))
            return false;
        // Pumps events for at most 60000 ms until the transfer stops. The run only counts as a
        // success when it also reports Completed, so a transfer that stopped early yields false.
        return InstrumentSession::RunUntil([&] { return !transfer.Running(); }, 60000) && transfer.Completed();
    }

    // Keeps the sent commands starting with prefix and cuts each at its first comma. For example,
    // "CT_ANT_DS 2,P2,..." becomes "CT_ANT_DS 2", so tests can compare slot order without the
    // object text.
    QStringList Sent(const QString& prefix)
    {
        QStringList lines;
        for (const QString& line : f.CommandsWithoutErrorQueries())
            if (line.startsWith(prefix))
                lines << line.section(',', 0, 0);
        return lines;
    }

    // The fixture owns the simulators, the session, the connection and the recording prompt used
    // by every run.
    SessionFixture f;
    RecordingChooser chooser;
    CConfigDoc document;
    ConfigTransfer transfer;
    // Holds only the latest report; tests clear it themselves before a second attempt.
    std::vector<MinSizeRow> statusRows;
};

} // namespace

// The simulator fills only slots 2 and 5. The pulled antennas are numbered 1 and 2 by their order
// on the device, not by slot number, and the long name shows which slot the first came from.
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

// P2 keeps slot 2, and the two new antennas take the free slots 1 and 3. The commands follow
// document order, so the expected list reads 2, 1, 3.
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
    // The mode restore must come after the last service-table clear, so it is the final step of
    // the push.
    ASSERT_GT(mode, lines.lastIndexOf(QRegularExpression("^CT_SRV_CLR .*")));
    EXPECT_EQ(lines[mode - 1], "MODE?");
    // All 20 service-table slots are cleared when none was written.
    EXPECT_EQ(run.Sent("CT_SRV_CLR").size(), 20);
}

// Twenty positioned antennas occupy every slot, so the unpositioned 21st finds none. The push
// still completes, and the object's text is never sent.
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

// Pulls first so the document holds the instrument's two setups, then pushes them back.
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
    // The checks run back to back, and only after the last save of setup 2, so all setups are
    // written before any is checked.
    EXPECT_EQ(check2, check1 + 1);
    EXPECT_LT(lines.lastIndexOf(QRegularExpression("^SU_SAVE 2,.*")), check1);
    EXPECT_TRUE(run.chooser.setups.isEmpty()); // everything still where the setups expect it
}

// With Delete as the answer, the push clears the setup the chooser was asked about. It then reads
// all 20 setup slots back, which leaves a single setup in the document.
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

// A pull, a push of that pull, and a fresh pull into an empty document must give byte-identical
// files, showing the push writes exactly what the pull reads.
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

// This cable has one calibration point where two are the minimum. The check runs inside
// TransferToDevice before any connection, and it reports exactly one row naming the table, the
// object and both counts.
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

// On firmware 1.4.2 the setups are still saved, but no SU_CHECK query is sent.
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

TEST(ConfigTransferSim, PushThenPullKeepsEveryDigitOfTheNumbers)
{
    TransferRun run(Sims{{}});
    ASSERT_TRUE(run.f.StartedSims());
    auto antenna = std::make_unique<AntennaItem>();
    antenna->LongName().SetText("Exact Antenna");
    antenna->Points().Append(CalibrationPoint(935212500.0, 12.345678f));
    antenna->Points().Append(CalibrationPoint(1805212500.0, 0.1f));
    antenna->Mnol().SetValue(-31.25f);
    antenna->UpdateFrequencyRange();
    run.document.AddItem(std::move(antenna));
    auto services = std::make_unique<ServiceTableItem>();
    services->LongName().SetText("Exact Services");
    services->Entries().Append(ServiceEntry(935212500.0, 935412500.0, "GSM"));
    services->Entries().Append(ServiceEntry(123456.7, 200000.0, "Low"));
    run.document.AddItem(std::move(services));
    ASSERT_TRUE(run.Run(true));
    EXPECT_TRUE(run.f.CommandsWithoutErrorQueries().join('\n').contains("9.352125e+08,9.354125e+08,GSM"));

    run.document.New();
    ASSERT_TRUE(run.Run(false));
    const auto* pulledAntenna = static_cast<AntennaItem*>(run.document.Item(ConfigTableType::Antennas, 0));
    ASSERT_NE(pulledAntenna, nullptr);
    ASSERT_EQ(pulledAntenna->EntryCount(), 2);
    EXPECT_EQ(pulledAntenna->Points()[0].frequency.Value(), 935212500.0);
    EXPECT_EQ(pulledAntenna->Points()[0].factor.Value(), 12.345678f);
    EXPECT_EQ(pulledAntenna->Points()[1].frequency.Value(), 1805212500.0);
    EXPECT_EQ(pulledAntenna->Points()[1].factor.Value(), 0.1f);
    const auto* pulledServices = static_cast<ServiceTableItem*>(run.document.Item(ConfigTableType::ServiceTables, 0));
    ASSERT_NE(pulledServices, nullptr);
    ASSERT_EQ(pulledServices->EntryCount(), 2);
    EXPECT_EQ(pulledServices->Entries()[0].lowerFrequency.Value(), 935212500.0);
    EXPECT_EQ(pulledServices->Entries()[0].upperFrequency.Value(), 935412500.0);
    EXPECT_EQ(pulledServices->Entries()[1].lowerFrequency.Value(), 123456.7);
}

TEST(ConfigTransferSim, PullMakesDuplicateLongNamesUnique)
{
    // The simulator gives antenna 2 and service table 2 the same long names as their first
    // entries. The pull then appends " (1)" to the later duplicate.
    TransferRun run(Sims{{"--long-name", "ANT:2=E-Field Probe 1", "--long-name", "SRV:2=Mobile Services"}});
    ASSERT_TRUE(run.f.StartedSims());
    ASSERT_TRUE(run.Run(false));
    QStringList antennas, services;
    for (const auto& item : run.document.GetTable(ConfigTableType::Antennas))
        antennas << item->UniqueName().Text();
    for (const auto& item : run.document.GetTable(ConfigTableType::ServiceTables))
        services << item->UniqueName().Text();
    EXPECT_EQ(antennas, QStringList({"E-Field Probe 1", "E-Field Probe 1 (1)", "H-Field Probe"}));
    EXPECT_EQ(services, QStringList({"Mobile Services", "Mobile Services (1)"}));
    // The instrument's own standard keeps its name: setups refer to it.
    EXPECT_EQ(run.document.Item(ConfigTableType::Standards, 0)->UniqueName().Text(), "ICNIRP General Public");
}

// An object whose text holds a separator after it entered the document (as
// an edit in place would leave it).
TEST(ConfigTransferSim, SeparatorsInTextsStopThePushBeforeAnythingIsSent)
{
    // Each case names its spoil, the mutation applied after the items are added, and the table
    // label, object name and reason expected in the single status row.
    struct Case {
        const char* what;
        std::function<void(CConfigDoc&)> spoil;
        const char* table;
        const char* name;
        const char* reason;
    };
    const Case cases[] = {
        {"semicolon in the manufacturer",
         [](CConfigDoc& d) { static_cast<AntennaItem*>(d.Item(ConfigTableType::Antennas, 0))->Manufacturer().SetText("Tavomi; Inc"); },
         "Antenna", "Clean Antenna", "\"Manufacturer\" contains a comma, a semicolon or a line break."},
        {"comma in the long name",
         [](CConfigDoc& d) { d.Item(ConfigTableType::Antennas, 0)->UniqueName().SetText("Probe, new"); },
         "Antenna", "Probe, new", "\"Long Name\" contains a comma, a semicolon or a line break."},
        {"line feed in a service name",
         [](CConfigDoc& d) {
             static_cast<ServiceTableItem*>(d.Item(ConfigTableType::ServiceTables, 0))->Entries()[1].serviceName.SetText("FM\nradio");
         },
         "Service Table", "Clean Services", "\"Service Name\" in entry 2 contains a comma, a semicolon or a line break."},
        {"carriage return in a setup name",
         [](CConfigDoc& d) { d.Item(ConfigTableType::Setups, 0)->UniqueName().SetText("Roof\rtop"); },
         "Setup", "Roof\rtop", "\"Name\" contains a comma, a semicolon or a line break."},
    };
    // Each case builds a fresh run, so commands and status rows from earlier cases cannot leak
    // into it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TransferRun run(Sims{{}});
        ASSERT_TRUE(run.f.StartedSims());
        run.document.AddItem(Antenna("CA", "Clean Antenna", 0));
        auto services = std::make_unique<ServiceTableItem>();
        services->LongName().SetText("Clean Services");
        services->Entries().Append(ServiceEntry(1e6, 2e6, "AM"));
        services->Entries().Append(ServiceEntry(87.5e6, 108e6, "FM"));
        run.document.AddItem(std::move(services));
        auto setup = std::make_unique<SetupItem>();
        setup->Name().SetText("Roof");
        run.document.AddItem(std::move(setup));
        // Spoiling after AddItem bypasses any checks that adding performs, so only the push's own
        // validation can catch the separator.
        c.spoil(run.document);

        EXPECT_FALSE(run.transfer.TransferToDevice(nullptr));
        ASSERT_EQ(run.statusRows.size(), 1u);
        EXPECT_EQ(run.statusRows[0].tableLabel, c.table);
        EXPECT_EQ(run.statusRows[0].name, c.name);
        EXPECT_EQ(run.statusRows[0].reason, c.reason);
        EXPECT_TRUE(run.f.prompt.texts.isEmpty()); // not even the warning

        // Reached without the command's check, the write refuses as well.
        run.statusRows.clear();
        // Connecting with the push task calls WriteAll directly through the starter, skipping
        // TransferToDevice. The write must still report the row, never start running, and send no
        // clear or data-set commands.
        ASSERT_TRUE(run.f.ConnectAndWait(ConnectTask::TransferToDevice, false));
        EXPECT_EQ(run.statusRows.size(), 1u);
        EXPECT_FALSE(run.transfer.Running());
        EXPECT_FALSE(run.transfer.Completed());
        const QString sent = run.f.CommandsWithoutErrorQueries().join('\n');
        EXPECT_FALSE(sent.contains("CLR")) << sent.toStdString();
        EXPECT_FALSE(sent.contains("_DS ")) << sent.toStdString();
    }
}

// simArguments are appended to the antenna-slot arguments, message is the only prompt text
// expected, and serviceTablesKept is how many service tables survive the stop.
struct RefusedObjectCase {
    const char* name;
    QStringList simArguments;
    const char* message;
    int serviceTablesKept;
};

class ConfigPullRefused : public ::testing::TestWithParam<RefusedObjectCase> {};

// A service table's text does not arrive as an object: the pull stops there
// with its message and the objects read before it stay in the document.
TEST_P(ConfigPullRefused, StopsAndKeepsTheObjectsReadSoFar)
{
    const RefusedObjectCase c = GetParam();
    // Both antennas, in slots 2 and 5, come before the failing service table.
    TransferRun run(Sims{QStringList{"--antenna-slots", "2,5"} + c.simArguments});
    ASSERT_TRUE(run.f.StartedSims());
    // Run returns false because the transfer stops without completing.
    EXPECT_FALSE(run.Run(false));

    EXPECT_EQ(run.f.prompt.texts, QStringList{c.message});
    EXPECT_FALSE(run.transfer.Completed());
    // Antennas, the cable and the standard read before the service table stay in the document.
    EXPECT_EQ(run.document.ItemCount(ConfigTableType::Antennas), 2);
    EXPECT_EQ(run.document.ItemCount(ConfigTableType::Cables), 1);
    EXPECT_EQ(run.document.ItemCount(ConfigTableType::Standards), 1);
    EXPECT_EQ(run.document.ItemCount(ConfigTableType::ServiceTables), c.serviceTablesKept);
    EXPECT_EQ(run.f.Session().Link().Link().State(), LinkState::Disconnected);
}

// Uses each case's name as the suffix of the generated test name.
INSTANTIATE_TEST_SUITE_P(
    Objects, ConfigPullRefused,
    ::testing::Values(RefusedObjectCase{"MalformedText", {"--garbage", "CT_SRV_DS?"},
                                        "Unable to continue current task due to an internal error.", 0}),
    [](const auto& info) { return std::string(info.param.name); });
