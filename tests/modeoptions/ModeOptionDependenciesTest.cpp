// The limits of the value rows narrowed by the values they depend on: what
// the instrument would refuse is refused before anything is sent.
#include "remote/ModeOptionRows.h"

#include "link/CommandNames.h"
#include "link/InstrumentState.h"
#include "link/ParameterTable.h"
#include "remote/SpectrumState.h"

#include <gtest/gtest.h>

using namespace zev;

namespace {

// Feeds one query's answer into the state the way the link would: the parameter table is tried
// first, then the limit table, and the test fails if neither knows the query or the state rejects
// the text.
void Answer(InstrumentState& state, const char* query, const char* answer)
{
    if (const ParameterRow* row = ParameterForQuery(query)) {
        ASSERT_TRUE(state.SetParameter(row->label, row->descriptor, row->decimals, answer)) << query;
        return;
    }
    const LimitRow* limit = LimitForQuery(query);
    ASSERT_NE(limit, nullptr) << query;
    ASSERT_TRUE(state.SetLimit(limit->label, limit->descriptor, answer)) << query;
}

// The instrument's values: 100 MHz to 3 GHz (centre 1.55 GHz, span 2.9 GHz)
// within limits of 9 kHz to 6 GHz; services 2 to 12 of 1 to 20.
void Fill(InstrumentState& state, int mode, const char* frequencyMode)
{
    state.mode = mode;
    Answer(state, cmd::F_MIN_Q, "1e+08");
    Answer(state, cmd::F_MAX_Q, "3e+09");
    Answer(state, cmd::F_CENT_Q, "1.55e+09");
    Answer(state, cmd::F_SPAN_Q, "2.9e+09");
    // Limits arrive as one low,high pair, here 9 kHz and 6 GHz.
    Answer(state, cmd::F_LIMITS_Q, "9000,6e+09");
    Answer(state, cmd::F_MODE_Q, frequencyMode);
    Answer(state, cmd::IE_MIN_Q, "2");
    Answer(state, cmd::IE_MAX_Q, "12");
    Answer(state, cmd::IE_LIMITS_Q, "1,20");
    Answer(state, cmd::UNIT_Q, "dBm");
}

struct DependencyCase {
    const char* name;
    int mode;
    const char* frequencyMode;
    const char* row;
    double value;
    // Whether WithinValueLimits must accept value for the chosen row.
    bool accepted;
    const char* range; // the range as the dialog and the message write it
};

void PrintTo(const DependencyCase& c, std::ostream* os)
{
    *os << c.name;
}

class DependentLimits : public ::testing::TestWithParam<DependencyCase> {};

TEST_P(DependentLimits, RefuseWhatTheOtherValuesForbid)
{
    const DependencyCase& c = GetParam();
    InstrumentState state;
    Fill(state, c.mode, c.frequencyMode);
    SpectrumState spectrum;
    // A live zoom of 200 MHz to 500 MHz gives the Zoom min and Zoom max rows values that bound
    // each other.
    spectrum.liveZoomSet = true;
    spectrum.liveZoomMin = 2e8;
    spectrum.liveZoomMax = 5e8;
    // Rows are built from the filled state and the zoom, then picked by label; a label that is not
    // found ends the case.
    const std::vector<ModeOptionRow> rows = BuildModeOptionRows(state, &spectrum);
    const int index = FindModeOptionRow(rows, c.row);
    ASSERT_GE(index, 0) << c.row;
    const ModeOptionRow& row = rows[size_t(index)];
    // A value exactly on an excluded bound, such as Fmin at 3 GHz, must be refused, while a value
    // on an included bound, such as 9 kHz, must be accepted.
    EXPECT_EQ(WithinValueLimits(c.value, row.limits), c.accepted) << c.value;
    // Frequency rows write their bounds with FrequencyText, so 3e9 becomes 3 GHz; other rows use
    // plain numbers, so 12 stays 12.
    const auto format = [&row](double v) {
        return row.editKind == ValueEditKind::Frequency ? FrequencyText(v) : QString::number(v);
    };
    // The range text names the row each bound comes from and marks open ends as excluded; for
    // example, Fmin runs from the 9 kHz limit, included, up to Fmax at 3 GHz, excluded.
    EXPECT_EQ(RangeText(row.limits, format), c.range);
}

// Short name for the mode that most cases use.
constexpr int kSpectrum = InstrumentState::ModeSpectrum;

// Only the distance down to the lower limit binds Fspan, because the upward side, 6e9 − 1.55e9 =
// 4.45e9, is larger; service bounds are inclusive, while Fmin against Fmax, Fspan at zero and both
// zoom bounds are exclusive; in time mode, Fcent ignores the span.
INSTANTIATE_TEST_SUITE_P(Rows, DependentLimits, ::testing::Values(
    DependencyCase{"FminBelowFmax", kSpectrum, "MIN_MAX", "Fmin", 2.999e9, true, "9 kHz to 3 GHz (Fmax, excluded)"},
    DependencyCase{"FminAtFmax", kSpectrum, "MIN_MAX", "Fmin", 3e9, false, "9 kHz to 3 GHz (Fmax, excluded)"},
    DependencyCase{"FminAboveFmax", kSpectrum, "MIN_MAX", "Fmin", 4e9, false, "9 kHz to 3 GHz (Fmax, excluded)"},
    DependencyCase{"FminAtLowerLimit", kSpectrum, "MIN_MAX", "Fmin", 9000.0, true, "9 kHz to 3 GHz (Fmax, excluded)"},
    DependencyCase{"FminBelowLimit", kSpectrum, "MIN_MAX", "Fmin", 8999.0, false, "9 kHz to 3 GHz (Fmax, excluded)"},
    DependencyCase{"FmaxAtFmin", kSpectrum, "MIN_MAX", "Fmax", 1e8, false, "100 MHz (Fmin, excluded) to 6 GHz"},
    DependencyCase{"FmaxBelowFmin", kSpectrum, "MIN_MAX", "Fmax", 5e7, false, "100 MHz (Fmin, excluded) to 6 GHz"},
    DependencyCase{"FmaxJustAboveFmin", kSpectrum, "MIN_MAX", "Fmax", 100000001.0, true,
                   "100 MHz (Fmin, excluded) to 6 GHz"},
    DependencyCase{"FmaxAtUpperLimit", kSpectrum, "MIN_MAX", "Fmax", 6e9, true, "100 MHz (Fmin, excluded) to 6 GHz"},
    // Half the span (1.45 GHz) must fit on both sides of the centre: from
    // 9 kHz + 1.45 GHz to 6 GHz - 1.45 GHz.
    DependencyCase{"FcentLowest", kSpectrum, "CENT_SPAN", "Fcent", 1450009000.0, true,
                   "1.450009 GHz (Fspan) to 4.55 GHz (Fspan)"},
    DependencyCase{"FcentTooLow", kSpectrum, "CENT_SPAN", "Fcent", 1.45e9, false,
                   "1.450009 GHz (Fspan) to 4.55 GHz (Fspan)"},
    DependencyCase{"FcentTooHigh", kSpectrum, "CENT_SPAN", "Fcent", 4.6e9, false,
                   "1.450009 GHz (Fspan) to 4.55 GHz (Fspan)"},
    // Twice the distance from 1.55 GHz down to 9 kHz.
    DependencyCase{"FspanWidest", kSpectrum, "CENT_SPAN", "Fspan", 3099982000.0, true,
                   "0 Hz (excluded) to 3.099982 GHz (Fcent)"},
    DependencyCase{"FspanTooWide", kSpectrum, "CENT_SPAN", "Fspan", 3.1e9, false,
                   "0 Hz (excluded) to 3.099982 GHz (Fcent)"},
    DependencyCase{"FspanZero", kSpectrum, "CENT_SPAN", "Fspan", 0.0, false,
                   "0 Hz (excluded) to 3.099982 GHz (Fcent)"},
    // Time analysis measures at the centre alone: only the limits count.
    DependencyCase{"TimeFcentAnywhere", InstrumentState::ModeTime, "MIN_MAX", "Fcent", 5.9e9, true, "9 kHz to 6 GHz"},
    DependencyCase{"FirstServiceAtLast", InstrumentState::ModeSafety, "MIN_MAX", "Sel. First Service", 12, true,
                   "1 to 12 (Sel. Last Service)"},
    DependencyCase{"FirstServiceAfterLast", InstrumentState::ModeSafety, "MIN_MAX", "Sel. First Service", 13, false,
                   "1 to 12 (Sel. Last Service)"},
    DependencyCase{"LastServiceBeforeFirst", InstrumentState::ModeSafety, "MIN_MAX", "Sel. Last Service", 1, false,
                   "2 (Sel. First Service) to 20"},
    DependencyCase{"LastServiceAtLimit", InstrumentState::ModeSafety, "MIN_MAX", "Sel. Last Service", 20, true,
                   "2 (Sel. First Service) to 20"},
    DependencyCase{"ZoomMinAtZoomMax", kSpectrum, "MIN_MAX", "Zoom min", 5e8, false,
                   "9 kHz to 500 MHz (Zoom max, excluded)"},
    DependencyCase{"ZoomMaxAboveZoomMin", kSpectrum, "MIN_MAX", "Zoom max", 2.5e8, true,
                   "200 MHz (Zoom min, excluded) to 6 GHz"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
