// The live chain against the virtual instrument: which queries follow
// "REMOTE?", when the data query is left out, and what the live dataset holds.
#include "LiveFixture.h"

#include "core/Hints.h"
#include "core/Notifier.h"
#include "config/FieldValue.h"
#include "data/DatasetLabels.h"
#include "data/DatasetTypes.h"
#include "data/SpecData.h"
#include "data/UtabData.h"

#include <gtest/gtest.h>

using namespace zev;
using namespace zev::test;

namespace {

// One live-chain case: simArguments go to the simulator, chain is the list of commands one tick
// must send, and type is the dataset type that tick must produce.
struct ChainCase {
    const char* name;
    QStringList simArguments;
    QStringList chain;
    int type;
};

class LiveChainSim : public ::testing::TestWithParam<ChainCase> {};

// A sweep every millisecond, so every tick finds a new one.
QStringList Fast(QStringList arguments)
{
    // The list is taken by value, so the flag is appended to a copy and the caller's list is left
    // unchanged.
    return arguments << "--sweep-ms" << "1";
}

} // namespace

// Mark and SinceMark frame the commands that the simulator received during a single Tick; the
// header values checked afterwards must match what the simulator reports as the instrument state.
TEST_P(LiveChainSim, QueriesFollowFirmwareAndModeAndEndInTheLiveDataset)
{
    const ChainCase& c = GetParam();
    LiveFixture f(Fast(c.simArguments));
    ASSERT_TRUE(f.StartedSims());
    ASSERT_TRUE(f.ConnectLive());
    f.Mark();
    ASSERT_TRUE(f.Tick());
    EXPECT_EQ(f.SinceMark(), c.chain);
    ASSERT_TRUE(f.Model().ShowsLive());
    ASSERT_EQ(f.Model().DatasetType(), c.type);
    EXPECT_EQ(f.hints.back(), HINT_DISPLAY_CHANGED);
    // The header comes from the instrument state.
    const CDatasetData& data = *f.Model().Dataset();
    EXPECT_EQ(data.Parameter(label::StoreMode)->ToText(), "MAN");
    EXPECT_EQ(data.Parameter(label::Unit)->ToText(), "V/m");
    EXPECT_EQ(data.Parameter(label::DeviceSerial)->ToText(), "101234");
    EXPECT_EQ(data.Parameter(label::CableName)->ToText(), "C1.5");
    EXPECT_EQ(data.Parameter(label::AntennaName)->ToText(), "EF-1");
    EXPECT_EQ(f.Remote().Status().sweepCounter > 0, true);
}

// Reading the table: firmware V1.4.0 adds AVG_FLAG? and OVL_FLAG? before the data query, TIME mode
// leaves out SWP_TIME?, and each mode ends with its own data query: SPEC?, TAB?, VAL? or UTAB?.
INSTANTIATE_TEST_SUITE_P(
    Modes, LiveChainSim,
    ::testing::Values(
        ChainCase{"Spectrum15", {}, {"REMOTE?", "SWP_COUNT?", "SWP_TIME?", "AVG_PROG?", "SPEC?"}, TypeSpec},
        ChainCase{"Spectrum14", {"--firmware", "V1.4.0"},
                  {"REMOTE?", "SWP_COUNT?", "SWP_TIME?", "AVG_PROG?", "AVG_FLAG?", "OVL_FLAG?", "SPEC?"}, TypeSpec},
        ChainCase{"Safety", {"--mode", "SAFETY"}, {"REMOTE?", "SWP_COUNT?", "SWP_TIME?", "AVG_PROG?", "TAB?"}, TypeTab},
        ChainCase{"TimeSkipsSweepTime", {"--mode", "TIME"}, {"REMOTE?", "SWP_COUNT?", "AVG_PROG?", "VAL?"}, TypeVal},
        ChainCase{"Time14", {"--mode", "TIME", "--firmware", "V1.4.0"},
                  {"REMOTE?", "SWP_COUNT?", "AVG_PROG?", "AVG_FLAG?", "OVL_FLAG?", "VAL?"}, TypeVal},
        ChainCase{"Umts", {"--mode", "UMTS"}, {"REMOTE?", "SWP_COUNT?", "SWP_TIME?", "AVG_PROG?", "UTAB?"}, TypeUtab}),
    [](const ::testing::TestParamInfo<ChainCase>& info) { return std::string(info.param.name); });

TEST(LiveChainSimFlags, OlderFirmwareTakesTheFlagsFromTheChain)
{
    // With --overdrive on the older firmware, both the status and the dataset take their overdrive
    // flag from the chain's answers, and the dataset comes out as version 1.
    LiveFixture f(Fast({"--firmware", "V1.4.0", "--overdrive"}));
    ASSERT_TRUE(f.StartedSims());
    ASSERT_TRUE(f.ConnectLive());
    ASSERT_TRUE(f.Tick());
    ASSERT_TRUE(f.Model().ShowsLive());
    EXPECT_EQ(f.Remote().Status().overdriveFlag, 0); // "OV"
    EXPECT_EQ(f.Model().Dataset()->OverdriveFlag(), 0);
    EXPECT_EQ(f.Model().Dataset()->Version(), 1);
}

TEST(LiveChainSimSpectrum, FirstSpectrumSetsTheSpanAndFeedsThePeaks)
{
    // Trace: F_MIN 1e8, F_MAX 2e8 and RBW 1e5 give (2e8 − 1e8) / 1e5 + 1 = 1001 points; half the
    // 1e5 spacing, 50000, pads each end of the span.
    LiveFixture f(Fast({"--answer", "F_MIN?=1e+08", "--answer", "F_MAX?=2e+08", "--answer", "RBW?=100000"}));
    ASSERT_TRUE(f.StartedSims());
    ASSERT_TRUE(f.ConnectLive());
    ASSERT_TRUE(f.Tick());
    ASSERT_EQ(f.Model().DatasetType(), TypeSpec);
    const auto& spec = static_cast<const CSpecData&>(*f.Model().Dataset());
    ASSERT_EQ(spec.Values().size(), 1001u);
    EXPECT_EQ(f.Model().StartCounter(), 1);
    const SpectrumState& s = f.Model().Spectrum();
    EXPECT_TRUE(s.liveZoomSet);
    EXPECT_DOUBLE_EQ(s.liveZoomMin, 1e8 - 50000.0);
    EXPECT_DOUBLE_EQ(s.liveZoomMax, 2e8 + 50000.0);
    // The three carriers of the simulated spectrum are found, the strongest first.
    ASSERT_GE(s.peaks.size(), 3u);
    // The last peak listed must lie within 2e5 of 1.21e8.
    EXPECT_NEAR(s.peaks.back().frequency, 1.21e8, 2e5);
    ASSERT_TRUE(f.Tick());
    EXPECT_EQ(f.Model().StartCounter(), 2);
}

TEST(LiveChainSimCounter, ZeroCounterSendsNoDataQuery)
{
    // A sweep counter fixed at 0 means no sweep is ready, so no tick goes past SWP_COUNT? and the
    // display never turns live.
    LiveFixture f({"--sweep-fixed", "0"});
    ASSERT_TRUE(f.StartedSims());
    ASSERT_TRUE(f.ConnectLive());
    f.Mark();
    ASSERT_TRUE(f.Tick());
    ASSERT_TRUE(f.Tick());
    EXPECT_EQ(f.SinceMark(), QStringList({"REMOTE?", "SWP_COUNT?", "REMOTE?", "SWP_COUNT?"}));
    EXPECT_FALSE(f.Model().ShowsLive());
}

TEST(LiveChainSimCounter, UnchangedCounterKeepsTheDisplay)
{
    // A fixed counter of 7 lets the first tick fetch data; every later tick sees the same counter
    // and stops after SWP_COUNT?.
    LiveFixture f({"--sweep-fixed", "7"});
    ASSERT_TRUE(f.StartedSims());
    ASSERT_TRUE(f.ConnectLive());
    ASSERT_TRUE(f.Tick());
    ASSERT_TRUE(f.Model().ShowsLive());
    const CDatasetData* shown = f.Model().Dataset();
    const size_t hintCount = f.hints.size();
    f.Mark();
    ASSERT_TRUE(f.Tick());
    EXPECT_EQ(f.SinceMark(), QStringList({"REMOTE?", "SWP_COUNT?"}));
    EXPECT_EQ(f.Model().Dataset(), shown);
    // Only hints recorded after hintCount are counted, so a HINT_DISPLAY_CHANGED from the first
    // tick does not count.
    EXPECT_EQ(std::count(f.hints.begin() + long(hintCount), f.hints.end(), int(HINT_DISPLAY_CHANGED)), 0);
}

TEST(LiveChainSimStops, NoChainWithoutTheLiveSignal)
{
    LiveFixture f(Fast({}));
    ASSERT_TRUE(f.StartedSims());
    ASSERT_TRUE(f.ConnectLive());
    // With the live signal off, a tick sends only REMOTE? and nothing after it.
    f.Conn().SetLiveSignal(false);
    f.Mark();
    ASSERT_TRUE(f.Tick());
    EXPECT_EQ(f.SinceMark(), QStringList({"REMOTE?"}));
}

TEST(LiveChainSimStops, RecordingFetchesItsOwnData)
{
    LiveFixture f(Fast({}));
    ASSERT_TRUE(f.StartedSims());
    ASSERT_TRUE(f.ConnectLive());
    // While the recording check returns true, a tick stops after REMOTE? and leaves data queries
    // to the recording.
    f.Remote().SetRecordingCheck([] { return true; });
    f.Mark();
    ASSERT_TRUE(f.Tick());
    EXPECT_EQ(f.SinceMark(), QStringList({"REMOTE?"}));
}

TEST(LiveChainSimStops, RemoteSwitchedOffAtTheDeviceClosesTheLink)
{
    LiveFixture f(Fast({"--remote-off-after", "3"}));
    ASSERT_TRUE(f.StartedSims());
    ASSERT_TRUE(f.ConnectLive());
    // The loop ticks at most six times and stops as soon as the link leaves Connected, so a link
    // that never drops fails the test instead of hanging it.
    for (int i = 0; i < 6 && f.Session().Link().Link().State() == LinkState::Connected; ++i)
        ASSERT_TRUE(f.Tick());
    EXPECT_EQ(f.Session().Link().Link().State(), LinkState::Disconnected);
    EXPECT_TRUE(f.prompt.texts.contains(
        "Remote mode was deactivated manually on the device.\nThe current connection will be terminated."));
    EXPECT_FALSE(f.Model().ShowsLive());
}

// The line drops a few commands into the live session: one message, the
// link closed, the live signal off and the live display cleared.
TEST(LiveChainSimStops, LineDroppedMidSessionClosesTheLinkWithItsMessage)
{
    // How many commands connecting takes, a run without the drop tells.
    int connectCommands = 0;
    {
        LiveFixture calibration(Fast({}));
        ASSERT_TRUE(calibration.StartedSims());
        ASSERT_TRUE(calibration.ConnectLive());
        connectCommands = int(calibration.Sim().ReceivedCommands().size());
    }
    // A drop five commands after connecting ends, counted from the calibration run, falls inside
    // the live ticks rather than inside the connection.
    LiveFixture f(Fast({"--close-after", QString::number(connectCommands + 5)}));
    ASSERT_TRUE(f.StartedSims());
    ASSERT_TRUE(f.ConnectLive());
    ASSERT_TRUE(f.Tick());
    ASSERT_GE(f.Sim().Count("SPEC?"), 1) << "no live cycle before the drop";
    for (int i = 0; i < 10 && f.Session().Link().Link().State() == LinkState::Connected; ++i)
        ASSERT_TRUE(f.Tick());

    EXPECT_TRUE(f.Sim().WaitForExit(5000));
    EXPECT_EQ(f.Session().Link().Link().State(), LinkState::Disconnected);
    EXPECT_EQ(f.prompt.texts, QStringList{"Unable to maintain connection."});
    // The single message was open while the failing command was pinned beside it.
    EXPECT_EQ(f.prompt.pinnedWhileOpen.size(), 1);
    EXPECT_FALSE(f.prompt.pinnedWhileOpen.value(0).isEmpty()) << "the failing command was not shown";
    EXPECT_FALSE(f.Conn().LiveSignal());
    EXPECT_FALSE(f.Model().ShowsLive());
}

// While the view prints only the tick's "REMOTE?" goes out; the chain
// resumes afterwards.
TEST(LiveChainSimStops, PrintingPausesTheChain)
{
    LiveFixture f(Fast({}));
    ASSERT_TRUE(f.StartedSims());
    ASSERT_TRUE(f.ConnectLive());
    // While printing, each tick stops after REMOTE?; switching printing off lets the next tick run
    // the whole chain again.
    f.Remote().SetPrinting(true);
    f.Mark();
    ASSERT_TRUE(f.Tick());
    ASSERT_TRUE(f.Tick());
    EXPECT_EQ(f.SinceMark(), QStringList({"REMOTE?", "REMOTE?"}));
    EXPECT_FALSE(f.Model().ShowsLive());
    f.Remote().SetPrinting(false);
    f.Mark();
    ASSERT_TRUE(f.Tick());
    EXPECT_TRUE(f.SinceMark().contains("SPEC?")) << qPrintable(f.SinceMark().join(QLatin1Char(' ')));
    EXPECT_TRUE(f.Model().ShowsLive());
}

// A data query already on its way when printing begins: its answer is dropped.
TEST(LiveChainSimStops, PrintingDropsTheAnswerOfAPendingQuery)
{
    LiveFixture f(Fast({}));
    ASSERT_TRUE(f.StartedSims());
    ASSERT_TRUE(f.ConnectLive());
    // Printing is switched on at HINT_DATA_REQUESTED, when SPEC? is already on its way, so the
    // answer arrives during printing and must be dropped; the handler is disconnected after the
    // tick so that later hints do not turn printing on again.
    const QMetaObject::Connection startPrinting =
        QObject::connect(&f.Remote().Notify(), &Notifier::notified, [&f](int hint, void*) {
            if (hint == HINT_DATA_REQUESTED)
                f.Remote().SetPrinting(true);
        });
    f.Mark();
    ASSERT_TRUE(f.Tick());
    QObject::disconnect(startPrinting);
    EXPECT_TRUE(f.SinceMark().contains("SPEC?")) << qPrintable(f.SinceMark().join(QLatin1Char(' ')));
    EXPECT_FALSE(f.Model().ShowsLive());
    f.Remote().SetPrinting(false);
}
