// The four mode commands against the virtual instrument: the commands of
// each switch, the display corrections, the finish with the full refresh and
// a live answer that arrives after the switch.
#include "LiveFixture.h"

#include "core/Hints.h"
#include "data/DatasetTypes.h"

#include <gtest/gtest.h>

using namespace zev;
using namespace zev::test;

namespace {

struct SwitchCase {
    const char* name;
    QStringList simArguments;
    int mode;
    // The commands of the switch, up to the start of the state refresh.
    QStringList commands;
    int modeAfter;
};

class ModeSwitchSim : public ::testing::TestWithParam<SwitchCase> {};

// The commands before the refresh's first query ("DATE?"), without the
// "MODE?" with which the link confirms every mode change.
QStringList SwitchCommands(const QStringList& since)
{
    const qsizetype refresh = since.indexOf("DATE?");
    QStringList commands = refresh < 0 ? since : since.mid(0, refresh);
    commands.removeAll("MODE?");
    return commands;
}

} // namespace

TEST_P(ModeSwitchSim, SendsTheSwitchAndCorrectionsThenRefreshesFully)
{
    const SwitchCase& c = GetParam();
    LiveFixture f(c.simArguments);
    ASSERT_TRUE(f.StartedSims());
    ASSERT_TRUE(f.ConnectLive());
    EXPECT_TRUE(f.Remote().ModeCommandEnabled());
    f.Mark();
    f.Remote().SwitchMode(c.mode);
    // The refresh and its status poll follow the switch as further sequences.
    ASSERT_TRUE(InstrumentSession::RunUntil([&] {
        return f.Session().Link().Sequence().Target() == nullptr && f.State().StateComplete();
    }, 20000));
    const QStringList since = f.SinceMark();
    EXPECT_EQ(SwitchCommands(since), c.commands);
    EXPECT_EQ(f.State().mode, c.modeAfter);
    // The full refresh reads the noise thresholds (firmware 1.5, not in spectrum mode).
    if (c.modeAfter == InstrumentState::ModeSafety || c.modeAfter == InstrumentState::ModeTime) {
        EXPECT_TRUE(since.contains("NOISE_CAP_FACT?"));
    }
    EXPECT_FALSE(f.Model().ShowsLive());
}

INSTANTIATE_TEST_SUITE_P(
    Modes, ModeSwitchSim,
    ::testing::Values(
        SwitchCase{"SafetyDetailed", {}, InstrumentState::ModeSafety,
                   {"CT_SRV_SEL?", "MODE SAFETY", "DISPLAY_COND?"}, InstrumentState::ModeSafety},
        SwitchCase{"SafetyCondensed", {"--answer", "DISPLAY_COND?=CONDENSED", "--answer", "IE_MAX?=7.5"},
                   InstrumentState::ModeSafety,
                   {"CT_SRV_SEL?", "MODE SAFETY", "DISPLAY_COND?", "IE_MAX?", "DISPLAY_COND DETAIL", "IE_MAX 7.5"},
                   InstrumentState::ModeSafety},
        SwitchCase{"TimeAlreadyBoth", {"--answer", "DISPLAY?=BOTH"}, InstrumentState::ModeTime,
                   {"MODE TIME", "DISPLAY?"}, InstrumentState::ModeTime},
        SwitchCase{"TimeNumeric", {}, InstrumentState::ModeTime, {"MODE TIME", "DISPLAY?", "DISPLAY BOTH"},
                   InstrumentState::ModeTime},
        SwitchCase{"UmtsTable", {}, InstrumentState::ModeUmts, {"MODE UMTS", "DISPLAY_UMTS?", "DISPLAY_UMTS BOTH"},
                   InstrumentState::ModeUmts},
        SwitchCase{"Umts14WithoutDisplayQuery", {"--firmware", "V1.4.0"}, InstrumentState::ModeUmts, {"MODE UMTS"},
                   InstrumentState::ModeUmts},
        SwitchCase{"SpectrumFromTime", {"--mode", "TIME", "--answer", "DISPLAY?=BOTH"}, InstrumentState::ModeSpectrum,
                   {"MODE SPECTRUM"}, InstrumentState::ModeSpectrum}),
    [](const ::testing::TestParamInfo<SwitchCase>& info) { return std::string(info.param.name); });

TEST(ModeSwitchSimRefused, SafetyWithoutServiceTableKeepsTheMode)
{
    LiveFixture f({"--no-service-table"});
    ASSERT_TRUE(f.StartedSims());
    ASSERT_TRUE(f.ConnectLive());
    bool refused = false;
    QObject::connect(&f.Remote(), &RemoteOperation::modeSwitchRefused, [&] { refused = true; });
    f.Mark();
    f.Remote().SwitchMode(InstrumentState::ModeSafety);
    ASSERT_TRUE(f.WaitForIdle());
    EXPECT_EQ(f.SinceMark(), QStringList({"CT_SRV_SEL?"}));
    EXPECT_TRUE(refused);
    EXPECT_EQ(f.State().mode, InstrumentState::ModeSpectrum);
    EXPECT_TRUE(f.prompt.texts.contains("No service table is available on ZEV.\nUnable to use Safety Evaluation Mode."));
    EXPECT_TRUE(f.State().StateComplete()); // no refresh was needed
}

TEST(ModeSwitchSimRefused, IgnoredWhileASequenceRuns)
{
    LiveFixture f({});
    ASSERT_TRUE(f.StartedSims());
    ASSERT_TRUE(f.ConnectLive());
    ASSERT_TRUE(f.Remote().Refresh());
    EXPECT_FALSE(f.Remote().ModeCommandEnabled());
    f.Remote().SwitchMode(InstrumentState::ModeTime);
    ASSERT_TRUE(f.WaitForIdle());
    EXPECT_EQ(f.Sim().Count("MODE TIME"), 0);
}

TEST(ModeSwitchSimStale, DataAnswerAfterTheSwitchIsDropped)
{
    LiveFixture f({"--sweep-ms", "1", "--answer", "DISPLAY?=BOTH"});
    ASSERT_TRUE(f.StartedSims());
    ASSERT_TRUE(f.ConnectLive());
    bool spectrumShown = false;
    QObject watcher; // ends the connection before the fixture goes
    QObject::connect(&f.Session().Notify(), &Notifier::notified, &watcher, [&](int hint, void*) {
        if (hint == HINT_DISPLAY_CHANGED && f.Model().DatasetType() == TypeSpec)
            spectrumShown = true;
    });
    // A spectrum query is on its way when the user switches to time analysis.
    f.Conn().SetStepPending(true);
    f.Remote().PostDataQuery();
    f.Remote().SwitchMode(InstrumentState::ModeTime);
    ASSERT_TRUE(InstrumentSession::RunUntil([&] {
        return f.Session().Link().Sequence().Target() == nullptr && f.State().StateComplete() && !f.Conn().StepPending();
    }, 20000));
    EXPECT_EQ(f.Sim().Count("SPEC?"), 1);
    EXPECT_FALSE(spectrumShown);
    // The next tick brings the data of the new mode.
    ASSERT_TRUE(f.Tick());
    EXPECT_EQ(f.Model().DatasetType(), TypeVal);
}
