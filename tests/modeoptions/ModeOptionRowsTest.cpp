// The rows of the "Mode Options" grid per instrument mode, from the state.
#include "remote/ModeOptionRows.h"

#include "link/CommandNames.h"
#include "link/InstrumentState.h"
#include "link/ParameterTable.h"
#include "remote/SpectrumState.h"

#include <gtest/gtest.h>

using namespace zev;

namespace {

// Answers as the instrument gives them, by query.
void Answer(InstrumentState& state, const char* query, const char* answer)
{
    // A known parameter query stores the answer with the row's descriptor and decimals. Any other
    // query must be a limit query, otherwise the assertion fails and names that query.
    if (const ParameterRow* row = ParameterForQuery(query)) {
        ASSERT_TRUE(state.SetParameter(row->label, row->descriptor, row->decimals, answer)) << query;
        return;
    }
    const LimitRow* limit = LimitForQuery(query);
    ASSERT_NE(limit, nullptr) << query;
    ASSERT_TRUE(state.SetLimit(limit->label, limit->descriptor, answer)) << query;
}

// The state after a refresh in `mode`, with every parameter the bar may show.
void Fill(InstrumentState& state, int mode, bool withRbwAuto = true)
{
    // The mode is set first, then every answer the bar may need is stored. When withRbwAuto is
    // false, RBW_AUTO_Q is never answered, as on an instrument without automatic RBW. Limit
    // answers are "low,high" pairs.
    state.mode = mode;
    Answer(state, cmd::MR_Q, "-20");
    Answer(state, cmd::MR_LIMITS_Q, "-60,40");
    Answer(state, cmd::MR_AUTO_Q, "OFF");
    Answer(state, cmd::RBW_Q, "100000");
    Answer(state, cmd::RBW_LIMITS_Q, "100,5e+06");
    if (withRbwAuto)
        Answer(state, cmd::RBW_AUTO_Q, "ON");
    Answer(state, cmd::F_MIN_Q, "1e+08");
    Answer(state, cmd::F_MAX_Q, "3e+09");
    Answer(state, cmd::F_CENT_Q, "1.55e+09");
    Answer(state, cmd::F_SPAN_Q, "2.9e+09");
    Answer(state, cmd::F_LIMITS_Q, "9000,6e+09");
    Answer(state, cmd::F_MODE_Q, "MIN_MAX");
    Answer(state, cmd::TRACE_Q, "MAX");
    Answer(state, cmd::UNIT_Q, "dBm");
    Answer(state, cmd::IE_MIN_Q, "2");
    Answer(state, cmd::IE_MAX_Q, "12");
    Answer(state, cmd::IE_LIMITS_Q, "1,20");
    Answer(state, cmd::DETECT_Q, "PEAK");
}

// Labels are collected in row order, so the comparisons also check the order of the rows.
QStringList Labels(const std::vector<ModeOptionRow>& rows)
{
    QStringList labels;
    for (const ModeOptionRow& row : rows)
        labels << row.label;
    return labels;
}

struct ModeCase {
    int mode;
    QStringList labels;
};

class RowsPerMode : public ::testing::TestWithParam<ModeCase> {};

// Rows are built with a default, non-null SpectrumState. The expected list includes the "Main
// Parameters" header and both "Unit" rows.
TEST_P(RowsPerMode, FollowTheModeInOrder)
{
    InstrumentState state;
    Fill(state, GetParam().mode);
    SpectrumState spectrum;
    EXPECT_EQ(Labels(BuildModeOptionRows(state, &spectrum)), GetParam().labels);
}

// Each mode orders the rows differently. Safety puts Fmin/Fmax first and adds the service rows.
// UMTS has the table commands, and Time has Detector. An unknown mode yields no rows, not even the
// header.
INSTANTIATE_TEST_SUITE_P(Modes, RowsPerMode, ::testing::Values(
    ModeCase{InstrumentState::ModeSpectrum,
             {"Main Parameters", "Meas. Range", "Automatic Measurement Range", "MR Search", "RBW", "RBW Automatic",
              "Frequency Selected By", "Fmin", "Fmax", "Full Span", "Result Type", "Unit", "Unit", "Zoom",
              "Zoom min", "Zoom max", "Exec Zoom", "Zoom to Mrk"}},
    ModeCase{InstrumentState::ModeSafety,
             {"Main Parameters", "Fmin", "Fmax", "RBW", "RBW Automatic", "Sel. First Service", "Sel. Last Service",
              "Sel. All Services", "Meas. Range", "Automatic Measurement Range", "MR Search", "Result Type", "Unit",
              "Unit"}},
    ModeCase{InstrumentState::ModeUmts,
             {"Main Parameters", "Fcent", "Table Reset", "Max Reset", "Meas. Range", "Automatic Measurement Range",
              "MR Search", "Result Type", "Select Menu", "Select All", "Unit", "Unit"}},
    ModeCase{InstrumentState::ModeTime,
             {"Main Parameters", "Fcent", "Detector", "RBW", "Meas. Range", "Automatic Measurement Range",
              "MR Search", "Result Type", "Unit", "Unit"}},
    ModeCase{InstrumentState::ModeUnknown, {}}),
    [](const auto& info) { return "Mode" + std::to_string(info.param.mode); });

// The second F_MODE answer replaces MIN_MAX. Fmin then disappears and Fspan directly follows
// Fcent. The choice row shows the second of its two texts. A null spectrum pointer is accepted.
TEST(ModeOptionRows, CentreAndSpanReplaceFminAndFmax)
{
    InstrumentState state;
    Fill(state, InstrumentState::ModeSpectrum);
    Answer(state, cmd::F_MODE_Q, "CENT_SPAN");
    const auto rows = BuildModeOptionRows(state, nullptr);
    EXPECT_EQ(FindModeOptionRow(rows, "Fmin"), -1);
    const int centre = FindModeOptionRow(rows, "Fcent");
    ASSERT_GE(centre, 0);
    EXPECT_EQ(FindModeOptionRow(rows, "Fspan"), centre + 1);
    EXPECT_EQ(rows[centre].command, cmd::F_CENT);
    EXPECT_EQ(rows[centre].valueText, "1.55 GHz");
    const ModeOptionRow& mode = rows[FindModeOptionRow(rows, "Frequency Selected By")];
    EXPECT_EQ(mode.valueText, "Fcent/Fspan");
    EXPECT_EQ(mode.choices, QStringList({"Fmin/Fmax", "Fcent/Fspan"}));
}

// "-20" is shown with two decimals and dBm. The limits come from the "-60,40" answer, with `known`
// set. Fmin's limits come from F_LIMITS and RBW's upper limit from RBW_LIMITS. The trace choice
// index points at the answered keyword "MAX".
TEST(ModeOptionRows, ValueRowsCarryCommandLimitsAndTexts)
{
    InstrumentState state;
    Fill(state, InstrumentState::ModeSpectrum);
    const auto rows = BuildModeOptionRows(state, nullptr);
    const ModeOptionRow& range = rows[FindModeOptionRow(rows, "Meas. Range")];
    EXPECT_EQ(range.command, cmd::MR);
    EXPECT_EQ(range.editKind, ValueEditKind::Value);
    EXPECT_EQ(range.valueText, "-20.00 dBm");
    EXPECT_TRUE(range.limits.known);
    EXPECT_DOUBLE_EQ(range.limits.low, -60.0);
    EXPECT_DOUBLE_EQ(range.limits.high, 40.0);
    const ModeOptionRow& fmin = rows[FindModeOptionRow(rows, "Fmin")];
    EXPECT_EQ(fmin.command, cmd::F_MIN);
    EXPECT_EQ(fmin.editKind, ValueEditKind::Frequency);
    EXPECT_EQ(fmin.valueText, "100 MHz");
    EXPECT_DOUBLE_EQ(fmin.limits.low, 9000.0);
    const ModeOptionRow& rbw = rows[FindModeOptionRow(rows, "RBW")];
    EXPECT_EQ(rbw.editKind, ValueEditKind::Frequency);
    EXPECT_DOUBLE_EQ(rbw.limits.high, 5e6);
    const ModeOptionRow& trace = rows[FindModeOptionRow(rows, "Result Type")];
    EXPECT_EQ(trace.command, cmd::TRACE);
    EXPECT_EQ(trace.keywords[trace.choiceIndex], "MAX");
    const ModeOptionRow& full = rows[FindModeOptionRow(rows, "Full Span")];
    EXPECT_EQ(full.type, ModeOptionRowType::Button);
    EXPECT_EQ(full.command, cmd::F_FULL);
    // Without a live spectrum the zoom rows cannot be edited.
    EXPECT_FALSE(rows[FindModeOptionRow(rows, "Zoom min")].editable);
}

// Once liveZoomSet is true, the zoom rows become editable and show liveZoomMin and liveZoomMax as
// frequencies, for example 900e6 as "900 MHz".
TEST(ModeOptionRows, ZoomRowsShowTheLiveZoomRange)
{
    InstrumentState state;
    Fill(state, InstrumentState::ModeSpectrum);
    SpectrumState spectrum;
    spectrum.liveZoomSet = true;
    spectrum.liveZoomMin = 900e6;
    spectrum.liveZoomMax = 1.8e9;
    const auto rows = BuildModeOptionRows(state, &spectrum);
    const ModeOptionRow& low = rows[FindModeOptionRow(rows, "Zoom min")];
    EXPECT_TRUE(low.editable);
    EXPECT_EQ(low.action, ModeOptionAction::ZoomMin);
    EXPECT_EQ(low.valueText, "900 MHz");
    EXPECT_EQ(rows[FindModeOptionRow(rows, "Zoom max")].valueText, "1.8 GHz");
}

// In Safety mode Fmin is read-only. Without an RBW_AUTO answer the "RBW Automatic" row is left
// out. The first service's upper limit is the current last service (12), while the last service's
// upper limit is IE_LIMITS' upper bound (20).
TEST(ModeOptionRows, SafetyShowsTheRangeButLetsTheServicesChooseIt)
{
    InstrumentState state;
    Fill(state, InstrumentState::ModeSafety, false);
    const auto rows = BuildModeOptionRows(state, nullptr);
    EXPECT_FALSE(rows[FindModeOptionRow(rows, "Fmin")].editable);
    // Older instruments have no automatic RBW in this mode.
    EXPECT_EQ(FindModeOptionRow(rows, "RBW Automatic"), -1);
    const ModeOptionRow& first = rows[FindModeOptionRow(rows, "Sel. First Service")];
    EXPECT_TRUE(first.editable);
    EXPECT_EQ(first.command, cmd::IE_MIN);
    EXPECT_EQ(first.editKind, ValueEditKind::Integer);
    EXPECT_EQ(first.valueText, "2");
    // Up to the last selected service (12), not the table's end (20).
    EXPECT_DOUBLE_EQ(first.limits.high, 12.0);
    EXPECT_DOUBLE_EQ(rows[FindModeOptionRow(rows, "Sel. Last Service")].limits.high, 20.0);
}

// The unit list writes the units as every display does; the keywords stay
// what the instrument takes.
TEST(ModeOptionRows, UnitChoicesAreWrittenAsDisplayed)
{
    InstrumentState state;
    Fill(state, InstrumentState::ModeSpectrum);
    const auto rows = BuildModeOptionRows(state, nullptr);
    const ModeOptionRow& unit = rows[FindModeOptionRow(rows, "Unit")];
    ASSERT_EQ(unit.choices.size(), unit.keywords.size());
    const qsizetype micro = unit.keywords.indexOf("dBuV");
    const qsizetype density = unit.keywords.indexOf("W/m^2");
    ASSERT_GE(micro, 0);
    ASSERT_GE(density, 0);
    EXPECT_EQ(unit.choices[micro], QString::fromUtf8("dBµV"));
    EXPECT_EQ(unit.choices[density], QString::fromUtf8("W/m²"));
    EXPECT_EQ(unit.choices[unit.keywords.indexOf("dBm")], "dBm");
}

// These are lookups by label for other bars. A label without a value command, such as "Unit",
// gives nullptr.
TEST(ModeOptionRows, CommandTablesOfOtherBars)
{
    EXPECT_EQ(ValueCommandFor("Y-Scale Ref"), cmd::Y_REF);
    EXPECT_EQ(ValueCommandFor("Threshold"), cmd::THRESH);
    EXPECT_EQ(ValueCommandFor("Sel. Last Service"), cmd::IE_MAX);
    EXPECT_EQ(ChoiceCommandFor("Detector"), cmd::DETECT);
    EXPECT_EQ(ChoiceCommandFor("RBW Automatic"), cmd::RBW_AUTO);
    EXPECT_EQ(ValueCommandFor("Unit"), nullptr);
}

} // namespace
