// Changes from the mode options against the virtual instrument: each one a
// foreground sequence of its own commands, then the state refresh that reads
// the values back.
#include "ModeOptionsFixture.h"

#include "link/CommandNames.h"
#include "link/InstrumentLink.h"
#include "link/ParameterTable.h"
#include "remote/ModeOptionModel.h"
#include "remote/ParameterChange.h"

#include <gtest/gtest.h>

using namespace zev;
using namespace zev::test;

namespace {

enum class Act { Value, Choice, Press };

struct ChangeCase {
    const char* name;
    const char* row;
    Act act;
    double value;      // Value: the accepted value; Choice: the keyword index
    QStringList sent;  // what reaches the instrument before the refresh
    int label;         // state parameter read back
    const char* readBack;
};

void PrintTo(const ChangeCase& c, std::ostream* os)
{
    *os << c.name;
}

class ModeOptionChange : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(ModeOptionChange, SendsItsCommandThenRefreshesTheState)
{
    const ChangeCase& c = GetParam();
    ModeOptionsFixture f;
    ASSERT_TRUE(f.ConnectLive());
    ModeOptionModel model(f.Context());
    model.Rebuild();
    const int row = FindModeOptionRow(model.Rows(), c.row);
    ASSERT_GE(row, 0) << c.row;
    f.MarkCommands();

    bool started = false;
    switch (c.act) {
    case Act::Value: started = model.SetValue(row, c.value); break;
    case Act::Choice: started = model.Choose(row, int(c.value)); break;
    case Act::Press: started = model.Press(row); break;
    }
    ASSERT_TRUE(started);
    // The cells are disabled while the sequence runs.
    EXPECT_FALSE(model.Enabled());
    ASSERT_TRUE(f.WaitIdle());

    EXPECT_EQ(f.CommandsBeforeRefresh(), c.sent);
    const QStringList after = f.CommandsSinceMark();
    ASSERT_GT(after.size(), c.sent.size());
    EXPECT_EQ(after[c.sent.size()], "DATE?"); // the refresh follows at once
    EXPECT_TRUE(after.contains("POWER_MODE?"));  // ... through to its status poll
    ASSERT_NE(f.session.State().Parameter(c.label), nullptr);
    EXPECT_EQ(f.session.State().Parameter(c.label)->ToText(), c.readBack);
    EXPECT_TRUE(f.session.State().StateComplete());
    EXPECT_TRUE(model.Enabled());
}

INSTANTIATE_TEST_SUITE_P(Rows, ModeOptionChange, ::testing::Values(
    ChangeCase{"Fmin", "Fmin", Act::Value, 200e6, {"F_MIN 2e+08"}, labels::Fmin, "2e+08"},
    ChangeCase{"FmaxToTheHertz", "Fmax", Act::Value, 2112456789.0, {"F_MAX 2112456789"}, labels::Fmax, "2112456789"},
    ChangeCase{"MeasRange", "Meas. Range", Act::Value, 5.0, {"MR 5"}, labels::MeasRange, "5"},
    ChangeCase{"Unit", "Unit", Act::Choice, 0, {"UNIT dBm"}, labels::Unit, "dBm"},
    ChangeCase{"ResultType", "Result Type", Act::Choice, 2, {"TRACE MAX"}, 378, "MAX"},
    ChangeCase{"RbwAutomatic", "RBW Automatic", Act::Choice, 3, {"RBW_AUTO OFF"}, 316, "OFF"},
    ChangeCase{"MeasRangeAutomatic", "Automatic Measurement Range", Act::Choice, 1, {"MR_AUTO OFF"},
               labels::MeasRangeAuto, "OFF"},
    ChangeCase{"FullSpan", "Full Span", Act::Press, 0, {"F_FULL"}, labels::Fmin, "9000"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ModeOptionChangeSim, FrequencySelectionSwitchRebuildsWithCentreAndSpan)
{
    ModeOptionsFixture f;
    ASSERT_TRUE(f.ConnectLive());
    ModeOptionModel model(f.Context());
    model.Rebuild();
    ASSERT_GE(FindModeOptionRow(model.Rows(), "Fmin"), 0);
    f.MarkCommands();
    ASSERT_TRUE(model.Choose(FindModeOptionRow(model.Rows(), "Frequency Selected By"), 1));
    ASSERT_TRUE(f.WaitIdle());
    EXPECT_EQ(f.CommandsBeforeRefresh(), QStringList({"F_MODE CENT_SPAN"}));
    // Rebuilt at the end of the refresh's sequence.
    EXPECT_EQ(FindModeOptionRow(model.Rows(), "Fmin"), -1);
    const int centre = FindModeOptionRow(model.Rows(), "Fcent");
    ASSERT_GE(centre, 0);
    EXPECT_EQ(model.Rows()[centre].valueText, "1.55 GHz");
    EXPECT_EQ(model.Rows()[centre + 1].label, "Fspan");

    // A centre change moves the whole range on the instrument.
    f.MarkCommands();
    ASSERT_TRUE(model.SetValue(centre, 2e9));
    ASSERT_TRUE(f.WaitIdle());
    EXPECT_EQ(f.CommandsBeforeRefresh(), QStringList({"F_CENT 2e+09"}));
    EXPECT_EQ(f.session.State().Parameter(labels::Fmin)->ToText(), "5.5e+08");
    EXPECT_EQ(f.session.State().Parameter(labels::Fmax)->ToText(), "3.45e+09");
}

TEST(ModeOptionChangeSim, NothingStartsWhileAnotherSequenceRuns)
{
    ModeOptionsFixture f;
    ASSERT_TRUE(f.ConnectLive());
    ModeOptionModel model(f.Context());
    model.Rebuild();
    ASSERT_TRUE(f.session.Conn().Refresh(false));
    f.MarkCommands();
    EXPECT_FALSE(model.Press(FindModeOptionRow(model.Rows(), "Full Span")));
    EXPECT_FALSE(model.SetValue(FindModeOptionRow(model.Rows(), "Fmin"), 2e8));
    ASSERT_TRUE(f.WaitIdle());
    EXPECT_FALSE(f.CommandsSinceMark().contains("F_FULL"));
    EXPECT_FALSE(f.CommandsSinceMark().contains("F_MIN 2e+08"));
}

TEST(ModeOptionChangeSim, SafetyServiceRange)
{
    ModeOptionsFixture f({"--mode", "SAFETY"});
    ASSERT_TRUE(f.ConnectLive());
    ModeOptionModel model(f.Context());
    model.Rebuild();
    f.MarkCommands();
    ASSERT_TRUE(model.SetValue(FindModeOptionRow(model.Rows(), "Sel. First Service"), 3));
    ASSERT_TRUE(f.WaitIdle());
    EXPECT_EQ(f.CommandsBeforeRefresh(), QStringList({"IE_MIN 3"}));
    EXPECT_EQ(f.session.State().Parameter(446)->ToText(), "3");
    f.MarkCommands();
    ASSERT_TRUE(model.Press(FindModeOptionRow(model.Rows(), "Sel. All Services")));
    ASSERT_TRUE(f.WaitIdle());
    EXPECT_EQ(f.CommandsBeforeRefresh(), QStringList({"IE_FULL"}));
    EXPECT_EQ(f.session.State().Parameter(446)->ToText(), "1");
}

TEST(ModeOptionChangeSim, DisconnectEmptiesTheGrid)
{
    ModeOptionsFixture f;
    ASSERT_TRUE(f.ConnectLive());
    ModeOptionModel model(f.Context());
    model.Rebuild();
    ASSERT_FALSE(model.Rows().empty());
    f.session.Conn().DisconnectAndWait();
    EXPECT_TRUE(model.Rows().empty());
    EXPECT_FALSE(model.Enabled());
}

} // namespace

namespace {

// Edits the instrument refuses with error 404, which ends the session: the
// bar refuses them before sending. Sent anyway (past the bar), the virtual
// instrument answers them as the instrument does and the link drops.
struct RefusedCase {
    const char* name;
    QStringList simArguments;
    bool centreAndSpan; // switch the frequency selection first
    const char* row;
    double value;
    const char* command;
    const char* parameter;
};

void PrintTo(const RefusedCase& c, std::ostream* os)
{
    *os << c.name;
}

class RefusedEdit : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedEdit, IsNotSentAndTheSessionStays)
{
    const RefusedCase& c = GetParam();
    ModeOptionsFixture f(c.simArguments);
    ASSERT_TRUE(f.ConnectLive());
    ModeOptionModel model(f.Context());
    model.Rebuild();
    if (c.centreAndSpan) {
        ASSERT_TRUE(model.Choose(FindModeOptionRow(model.Rows(), "Frequency Selected By"), 1));
        ASSERT_TRUE(f.WaitIdle());
    }
    const int row = FindModeOptionRow(model.Rows(), c.row);
    ASSERT_GE(row, 0) << c.row;

    f.MarkCommands();
    EXPECT_FALSE(model.SetValue(row, c.value));
    EXPECT_FALSE(model.SetValue(model.KeyOf(row), c.value));
    ASSERT_TRUE(f.WaitIdle());
    EXPECT_TRUE(f.CommandsSinceMark().filter(QString::fromLatin1(c.command) + QLatin1Char(' ')).isEmpty())
        << f.CommandsSinceMark().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(f.session.Session().Link().Link().State(), LinkState::Connected);
    EXPECT_TRUE(f.session.prompt.texts.isEmpty());

    // The same setting sent past the bar: the instrument refuses it.
    ASSERT_TRUE(ParameterChange::Start(f.Context(), {{c.command, QString::fromLatin1(c.parameter)}}));
    ASSERT_TRUE(f.WaitIdle());
    EXPECT_NE(f.session.Session().Link().Link().State(), LinkState::Connected);
    ASSERT_FALSE(f.session.prompt.texts.isEmpty());
    EXPECT_TRUE(f.session.prompt.texts.front().contains("Error 404")) << f.session.prompt.texts.front().toStdString();
}

// The virtual instrument starts at 100 MHz to 3 GHz within 9 kHz to 6 GHz,
// services 1 to 12 of 1 to 50.
INSTANTIATE_TEST_SUITE_P(Rows, RefusedEdit, ::testing::Values(
    RefusedCase{"FminAboveFmax", {}, false, "Fmin", 3.5e9, cmd::F_MIN, "3.5e+09"},
    RefusedCase{"FminAtFmax", {}, false, "Fmin", 3e9, cmd::F_MIN, "3e+09"},
    RefusedCase{"FmaxBelowFmin", {}, false, "Fmax", 5e7, cmd::F_MAX, "5e+07"},
    RefusedCase{"FspanBeyondTheLimits", {}, true, "Fspan", 3.2e9, cmd::F_SPAN, "3.2e+09"},
    RefusedCase{"FcentPushingTheRangeOut", {}, true, "Fcent", 5e9, cmd::F_CENT, "5e+09"},
    RefusedCase{"FirstServiceAfterLast", {"--mode", "SAFETY"}, false, "Sel. First Service", 13, cmd::IE_MIN, "13"}),
    [](const auto& info) { return std::string(info.param.name); });

// The time analysis measures at the centre alone: a centre far from the
// spectrum range is valid there and reaches the instrument.
TEST(ModeOptionChangeSim, TimeAnalysisCentreIsBoundByTheLimitsOnly)
{
    ModeOptionsFixture f({"--mode", "TIME"});
    ASSERT_TRUE(f.ConnectLive());
    ModeOptionModel model(f.Context());
    model.Rebuild();
    f.MarkCommands();
    ASSERT_TRUE(model.SetValue(FindModeOptionRow(model.Rows(), "Fcent"), 5.9e9));
    ASSERT_TRUE(f.WaitIdle());
    EXPECT_EQ(f.CommandsBeforeRefresh(), QStringList({"F_CENT 5.9e+09"}));
    EXPECT_EQ(f.session.State().Parameter(312)->ToText(), "5.9e+09");
    EXPECT_TRUE(f.session.prompt.texts.isEmpty());
}

} // namespace
