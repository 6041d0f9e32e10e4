// The UMTS scrambling-code selection with its table confirmation loop, and
// the live zoom rows of the spectrum mode, against the virtual instrument.
#include "ModeOptionsFixture.h"

#include "link/CommandNames.h"
#include "link/ParameterTable.h"
#include "link/SerialLink.h"
#include "remote/LiveZoom.h"
#include "remote/ModeOptionModel.h"

#include <gtest/gtest.h>

using namespace zev;
using namespace zev::test;

namespace {

TEST(UmtsCodeSelectionSim, EachCodeWaitsForTheTableToShowIt)
{
    // The instrument's table shows a selection one table read late.
    ModeOptionsFixture f({"--mode", "UMTS", "--umts-select-lag", "1"});
    // With a lag of one, the table shows a change only on the second read after it, so each code's
    // table is read until it shows the requested state: 17 and 301 need two reads each, while 244
    // needs one.
    ASSERT_TRUE(f.ConnectLive());
    ModeOptionModel model(f.Context());
    model.Rebuild();
    f.MarkCommands();
    // Each pair is a code and the state it should get. The codes go out one at a time, in the
    // order given, and each waits for its table confirmation before the next is sent.
    ASSERT_TRUE(model.ApplyCodeSelection({{17, false}, {244, true}, {301, false}}));
    // This is checked before WaitIdle, so the history is cleared by the ApplyCodeSelection call
    // itself, once for the whole selection.
    EXPECT_EQ(f.historyClears, 1);
    ASSERT_TRUE(f.WaitIdle());
    // 244 is selected already, so its first table confirms it.
    EXPECT_EQ(f.CommandsBeforeRefresh(),
              QStringList({"UMTS_SCR_SEL 17,No", "UTAB?", "UTAB?", "UMTS_SCR_SEL 244,Yes", "UTAB?",
                           "UMTS_SCR_SEL 301,No", "UTAB?", "UTAB?"}));
    // The refresh after the loop still has to finish with a complete state, and no prompt may have
    // been raised along the way.
    EXPECT_TRUE(f.session.State().StateComplete());
    EXPECT_TRUE(f.session.prompt.texts.isEmpty());
}

TEST(UmtsCodeSelectionSim, WithoutDelayOneTableReadPerCode)
{
    // With no lag, the first table read after each selection already shows it, so each code costs
    // exactly one "UTAB?".
    ModeOptionsFixture f({"--mode", "UMTS", "--umts-select-lag", "0"});
    ASSERT_TRUE(f.ConnectLive());
    ModeOptionModel model(f.Context());
    model.Rebuild();
    f.MarkCommands();
    ASSERT_TRUE(model.ApplyCodeSelection({{17, false}, {244, false}}));
    ASSERT_TRUE(f.WaitIdle());
    EXPECT_EQ(f.CommandsBeforeRefresh(),
              QStringList({"UMTS_SCR_SEL 17,No", "UTAB?", "UMTS_SCR_SEL 244,No", "UTAB?"}));

    // "Select All" clears the history and selects every code again.
    f.MarkCommands();
    // Unlike a code list, "Select All" is expected to be one command with no table read after it.
    // The history count rises to 2 because this press clears it once more.
    ASSERT_TRUE(model.Press(FindModeOptionRow(model.Rows(), "Select All")));
    EXPECT_EQ(f.historyClears, 2);
    ASSERT_TRUE(f.WaitIdle());
    EXPECT_EQ(f.CommandsBeforeRefresh(), QStringList({"UMTS_SCR_SEL_ALL"}));
}

TEST(UmtsCodeSelectionSim, TheMenuListsTheLiveTable)
{
    ModeOptionsFixture f({"--mode", "UMTS"});
    ASSERT_TRUE(f.ConnectLive());
    ModeOptionModel model(f.Context());
    model.Rebuild();
    // AvailableCodes stays empty until the fixture marks the table as shown, even though the
    // session is live.
    EXPECT_TRUE(model.AvailableCodes().empty());
    f.utabShown = true;
    // The codes come back in the table's cell order, not sorted. For these two cells, the test
    // expects the one whose last field is 0 to read as selected and the one with 1 as not.
    f.utab.Cells() = {UtabCellRecord{260, 0.1f, 0.2f, "A", 0}, UtabCellRecord{12, 0.1f, 0.2f, "B", 1}};
    const auto codes = model.AvailableCodes();
    ASSERT_EQ(codes.size(), 2u);
    EXPECT_EQ(codes[0].code, 260);
    EXPECT_TRUE(codes[0].selected);
    EXPECT_EQ(codes[1].code, 12);
    EXPECT_FALSE(codes[1].selected);
    bool requested = false;
    QObject::connect(&model, &ModeOptionModel::selectMenuRequested, [&requested] { requested = true; });
    // "Select Menu" only asks for the selection menu through the signal, and no command is
    // expected from it.
    ASSERT_TRUE(model.Press(FindModeOptionRow(model.Rows(), "Select Menu")));
    EXPECT_TRUE(requested);
    // An empty selection sends nothing.
    EXPECT_FALSE(model.ApplyCodeSelection({}));
}

TEST(LiveZoomSim, ExecZoomMeasuresTheZoomedRange)
{
    ModeOptionsFixture f;
    ASSERT_TRUE(f.ConnectLive());
    ModeOptionModel model(f.Context());
    f.spectrum.liveZoomSet = true;
    f.spectrum.liveZoomMin = 100e6;
    f.spectrum.liveZoomMax = 3e9;
    model.Rebuild();
    // Each zoom edit writes straight into the spectrum's live zoom and raises one hint, so two
    // edits give two hints.
    ASSERT_TRUE(model.SetValue(FindModeOptionRow(model.Rows(), "Zoom min"), 900e6));
    ASSERT_TRUE(model.SetValue(FindModeOptionRow(model.Rows(), "Zoom max"), 1.8e9));
    EXPECT_EQ(f.liveZoomHints, 2);
    EXPECT_DOUBLE_EQ(f.spectrum.liveZoomMin, 900e6);
    EXPECT_EQ(model.Rows()[FindModeOptionRow(model.Rows(), "Zoom max")].valueText, "1.8 GHz");
    f.MarkCommands();
    ASSERT_TRUE(model.Press(FindModeOptionRow(model.Rows(), "Exec Zoom")));
    ASSERT_TRUE(f.WaitIdle());
    // Values are sent in exponent form, so 900e6 goes out as "9e+08". The refresh then reads them
    // back in the same text.
    EXPECT_EQ(f.CommandsBeforeRefresh(), QStringList({"F_MIN 9e+08", "F_MAX 1.8e+09"}));
    EXPECT_EQ(f.session.State().Parameter(labels::Fmin)->ToText(), "9e+08");
    EXPECT_EQ(f.session.State().Parameter(labels::Fmax)->ToText(), "1.8e+09");
}

TEST(LiveZoomSim, ExecZoomKeepsTheInstrumentsRangeValidAtEveryStep)
{
    // Here the instrument's range starts at 100..200 MHz, and each case checks which edge goes
    // first so that min < max holds after every command.
    struct Case {
        const char* name;
        double zoomMin;
        double zoomMax;
        QStringList sent;
        const char* fmin;
        const char* fmax;
    };
    const Case cases[] = {
        // Wholly above the measured 100..200 MHz: a minimum sent first would
        // lie above the maximum, which the instrument refuses.
        {"above", 500e6, 800e6, {"F_MAX 8e+08", "F_MIN 5e+08"}, "5e+08", "8e+08"},
        // The first spectrum's range reaches half a step beyond the limits.
        {"band edges", 9000.0 - 50.0, 6e9 + 50.0, {"F_MIN 9000", "F_MAX 6e+09"}, "9000", "6e+09"},
        {"reversed", 190e6, 120e6, {"F_MIN 1.2e+08", "F_MAX 1.9e+08"}, "1.2e+08", "1.9e+08"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The two answers fix the range the instrument reports before the zoom at 100 MHz to 200
        // MHz.
        ModeOptionsFixture f({"--answer", "F_MIN?=1e+08", "--answer", "F_MAX?=2e+08"});
        ASSERT_TRUE(f.ConnectLive());
        ModeOptionModel model(f.Context());
        f.spectrum.liveZoomSet = true;
        f.spectrum.liveZoomMin = c.zoomMin;
        f.spectrum.liveZoomMax = c.zoomMax;
        model.Rebuild();
        f.MarkCommands();
        ASSERT_TRUE(model.Press(FindModeOptionRow(model.Rows(), "Exec Zoom")));
        ASSERT_TRUE(f.WaitIdle());
        EXPECT_EQ(f.CommandsBeforeRefresh(), c.sent);
        // A refused frequency would have dropped the link or left a prompt, so these two checks
        // prove that every step was accepted.
        EXPECT_EQ(f.session.Session().Link().Link().State(), LinkState::Connected);
        EXPECT_TRUE(f.session.prompt.texts.isEmpty()) << f.session.prompt.texts.join('|').toStdString();
        EXPECT_EQ(f.session.State().Parameter(labels::Fmin)->ToText(), c.fmin);
        EXPECT_EQ(f.session.State().Parameter(labels::Fmax)->ToText(), c.fmax);
    }
}

TEST(LiveZoom, ExecZoomStepsClipOrderAndSequenceTheRange)
{
    // Known limits of 9 kHz to 6 GHz, used by every case except "limits unknown".
    const ValueLimits limits{true, 9000.0, 6e9};
    struct Case {
        const char* name;
        double zoomMin, zoomMax;
        ValueLimits limits;
        double currentMax;
        std::vector<std::pair<const char*, double>> steps;
    };
    // If the clipped minimum reaches currentMax (for example 200e6 against 200e6), F_MAX goes
    // first. A reversed pair is swapped first, nothing is clipped when the limits are unknown, and
    // a range outside the limits or of zero width gives no steps.
    const Case cases[] = {
        {"inside", 900e6, 1.2e9, limits, 3e9, {{cmd::F_MIN, 900e6}, {cmd::F_MAX, 1.2e9}}},
        {"below", 10e6, 50e6, limits, 3e9, {{cmd::F_MIN, 10e6}, {cmd::F_MAX, 50e6}}},
        {"above", 500e6, 800e6, limits, 200e6, {{cmd::F_MAX, 800e6}, {cmd::F_MIN, 500e6}}},
        {"minimum at the maximum", 200e6, 800e6, limits, 200e6, {{cmd::F_MAX, 800e6}, {cmd::F_MIN, 200e6}}},
        {"clipped", 8950.0, 6.00005e9, limits, 3e9, {{cmd::F_MIN, 9000.0}, {cmd::F_MAX, 6e9}}},
        {"clipped above", 5e9, 7e9, limits, 3e9, {{cmd::F_MAX, 6e9}, {cmd::F_MIN, 5e9}}},
        {"reversed", 1.2e9, 900e6, limits, 3e9, {{cmd::F_MIN, 900e6}, {cmd::F_MAX, 1.2e9}}},
        {"limits unknown", 1.0, 7e9, ValueLimits{}, 3e9, {{cmd::F_MIN, 1.0}, {cmd::F_MAX, 7e9}}},
        {"beyond the limits", 7e9, 8e9, limits, 3e9, {}},
        {"empty", 1e9, 1e9, limits, 3e9, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // This is the pure step builder that Exec Zoom uses, tested here without an instrument.
        const std::vector<ZoomStep> steps = ExecZoomSteps(c.zoomMin, c.zoomMax, c.limits, c.currentMax);
        ASSERT_EQ(steps.size(), c.steps.size());
        for (size_t i = 0; i < steps.size(); ++i) {
            EXPECT_EQ(steps[i].command, c.steps[i].first);
            EXPECT_DOUBLE_EQ(steps[i].hertz, c.steps[i].second);
        }
    }
}

TEST(LiveZoomSim, ZoomToMarkerSendsNothing)
{
    ModeOptionsFixture f;
    ASSERT_TRUE(f.ConnectLive());
    ModeOptionModel model(f.Context());
    model.Rebuild();
    // The row index is taken once and reused, because the marker press below must go to the same
    // row.
    const int row = FindModeOptionRow(model.Rows(), "Zoom to Mrk");
    // Without a marker there is nothing to zoom to.
    EXPECT_FALSE(model.Press(row));
    f.visibleLow = 100e6;
    f.visibleHigh = 3e9;
    f.spectrum.marker.set = true;
    f.spectrum.marker.frequency = 1e9;
    f.MarkCommands();
    // A marker at 1 GHz with a visible span of 2.9 GHz gives a half-width of 2.6 % of the span,
    // 75.4 MHz, so the zoom becomes 924.6 MHz to 1075.4 MHz.
    ASSERT_TRUE(model.Press(row));
    EXPECT_EQ(f.liveZoomHints, 1);
    EXPECT_TRUE(f.spectrum.liveZoomSet);
    EXPECT_DOUBLE_EQ(f.spectrum.liveZoomMin, 1e9 - 2.9e9 * 0.026);
    EXPECT_DOUBLE_EQ(f.spectrum.liveZoomMax, 1e9 + 2.9e9 * 0.026);
    f.WaitQueue();
    // "Zoom to Mrk" changes only the local zoom, so no command goes out and the model stays
    // enabled.
    EXPECT_TRUE(f.CommandsSinceMark().isEmpty());
    EXPECT_TRUE(model.Enabled());
}

TEST(LiveZoom, MarkerRangeIsClippedToTheVisibleSpan)
{
    struct Case {
        double marker, low, high, zoomLow, zoomHigh;
    };
    // With a span of 2000 the half-width is 52. A marker at 10 gives -42, which is clipped to 0
    // while the top stays at 62. A marker at 1990 gives 2042, which is clipped to 2000 while the
    // bottom stays at 1938.
    for (const Case& c : {Case{1000.0, 0.0, 2000.0, 948.0, 1052.0}, Case{10.0, 0.0, 2000.0, 0.0, 62.0},
                          Case{1990.0, 0.0, 2000.0, 1938.0, 2000.0}}) {
        double low = 0.0;
        double high = 0.0;
        ZoomAroundMarker(c.marker, c.low, c.high, low, high);
        EXPECT_DOUBLE_EQ(low, c.zoomLow) << c.marker;
        EXPECT_DOUBLE_EQ(high, c.zoomHigh) << c.marker;
    }
}

} // namespace
