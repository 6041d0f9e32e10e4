// The edit dialogs' range checks and the texts a new value is sent with.
#include "remote/ModeOptionInput.h"

#include "config/FieldDescriptor.h"
#include "config/FieldValue.h"

#include <gtest/gtest.h>

using namespace zev;

namespace {

// One row of the frequency table. `hertz` is compared only when the row is accepted, so refused
// rows carry 0.0 that is never read. `refusal` defaults to the range message, and rows whose text
// is not a number override it with the plain "Invalid Input.".
struct FrequencyCase {
    const char* text;
    FrequencyUnit unit;
    bool accepted;
    double hertz;
    // A refused number gets the range message; text that is no number this.
    const char* refusal = "Invalid Input: Legal values range from 9 kHz to 6 GHz.";
};

class FrequencyInput : public ::testing::TestWithParam<FrequencyCase> {};

// Limits of the sim's "F_LIMITS?": 9 kHz to 6 GHz.
const ValueLimits kFrequencyLimits{true, 9000.0, 6e9};

// Each case's number is multiplied by its unit and compared with inclusive limits. For example,
// "0.009" MHz gives 9000 Hz, which equals the lower limit and is accepted, while "8.999" kHz gives
// 8999 Hz and is refused.
TEST_P(FrequencyInput, ChecksTheNumberTimesTheUnitAgainstTheLimits)
{
    const FrequencyCase& c = GetParam();
    const ValueInput input = CheckFrequencyInput(QString::fromLatin1(c.text), c.unit, kFrequencyLimits);
    EXPECT_EQ(input.accepted, c.accepted) << c.text;
    // An accepted input must carry no message. A refused input's value is not checked, only its
    // text.
    if (c.accepted) {
        EXPECT_DOUBLE_EQ(input.value, c.hertz);
        EXPECT_TRUE(input.message.isEmpty());
    } else {
        EXPECT_EQ(input.message, c.refusal);
    }
}

// "935,2" shows that a decimal comma is read as a point. "-1" parses as a number, so it gets the
// range message. "1e" and "" do not parse, so they get the plain message. Case names use the index
// because the parameters have no printable names.
INSTANTIATE_TEST_SUITE_P(Limits, FrequencyInput,
    ::testing::Values(FrequencyCase{"9", FrequencyUnit::kHz, true, 9000.0},          // lower limit exactly
                      FrequencyCase{"0.009", FrequencyUnit::MHz, true, 9000.0},
                      FrequencyCase{"6", FrequencyUnit::GHz, true, 6e9},             // upper limit exactly
                      FrequencyCase{"6000", FrequencyUnit::MHz, true, 6e9},
                      FrequencyCase{"8.999", FrequencyUnit::kHz, false, 0.0},
                      FrequencyCase{"6.0001", FrequencyUnit::GHz, false, 0.0},
                      FrequencyCase{"935,2", FrequencyUnit::MHz, true, 935.2e6},     // decimal comma
                      FrequencyCase{"-1", FrequencyUnit::MHz, false, 0.0},
                      FrequencyCase{"abc", FrequencyUnit::MHz, false, 0.0, "Invalid Input."},
                      FrequencyCase{"1e", FrequencyUnit::MHz, false, 0.0, "Invalid Input."},
                      FrequencyCase{"", FrequencyUnit::MHz, false, 0.0, "Invalid Input."}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// `message` is compared for every case, so an accepted case's empty string requires the input to
// carry no message at all.
struct ValueCase {
    const char* text;
    ValueLimits limits;
    QString unit;
    bool accepted;
    const char* message;
};

class LevelInput : public ::testing::TestWithParam<ValueCase> {};

TEST_P(LevelInput, ChecksTheValueAgainstTheLimitsAsTheStateKeepsThem)
{
    const ValueCase& c = GetParam();
    const ValueInput input = CheckValueInput(QString::fromLatin1(c.text), c.limits, c.unit, true);
    EXPECT_EQ(input.accepted, c.accepted) << c.text;
    EXPECT_EQ(input.message, QString::fromLatin1(c.message));
}

// The state keeps level limits as 32-bit floats: 0.3 read back is not 0.3.
const ValueLimits kRange{true, -60.0, 40.0};
// double(0.3f) is 0.300000011920929..., slightly above the typed 0.3. The "0.3" case below is
// still expected to be accepted, so the check must tolerate the float rounding of the stored limit
// rather than compare the doubles strictly.
const ValueLimits kThreshold{true, double(0.3f), double(100.0f)};

// Level refusals print both limits with two decimals and the unit. The threshold's lower limit is
// rescaled, so 0.3 V/m reads "300.0 mV/m". With default ValueLimits, any number passes ("12") and
// only non-numbers are refused.
INSTANTIATE_TEST_SUITE_P(Limits, LevelInput,
    ::testing::Values(ValueCase{"40", kRange, "dBm", true, ""},
                      ValueCase{"-60", kRange, "dBm", true, ""},
                      ValueCase{"40.01", kRange, "dBm", false, "Invalid Input: Legal values range from -60.00 dBm to 40.00 dBm."},
                      ValueCase{"-60.5", kRange, "dBm", false, "Invalid Input: Legal values range from -60.00 dBm to 40.00 dBm."},
                      ValueCase{"0.3", kThreshold, "V/m", true, ""},
                      ValueCase{"0.29", kThreshold, "V/m", false, "Invalid Input: Legal values range from 300.0 mV/m to 100.0 V/m."},
                      ValueCase{"12", ValueLimits{}, "V/m", true, ""},
                      ValueCase{"x", ValueLimits{}, "V/m", false, "Invalid Input."}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// "2.5" lies inside 1..20 but is refused with the range message because it is not whole. "0" and
// "21" fall outside the limits. Integer limits are printed without decimals.
TEST(IntegerInput, WholeNumbersWithinTheLimits)
{
    const ValueLimits services{true, 1.0, 20.0};
    const ValueInput three = CheckIntegerInput("3", services);
    ASSERT_TRUE(three.accepted);
    EXPECT_DOUBLE_EQ(three.value, 3.0);
    EXPECT_TRUE(CheckIntegerInput("20", services).accepted);
    for (const char* text : {"2.5", "21", "0"}) {
        const ValueInput input = CheckIntegerInput(text, services);
        EXPECT_FALSE(input.accepted) << text;
        EXPECT_EQ(input.message, "Invalid Input: Legal values range from 1 to 20.") << text;
    }
    EXPECT_EQ(CheckIntegerInput("x", services).message, "Invalid Input.");
}

// Minutes are multiplied by 60. So "2" min gives 120 s, "60" min gives 3600 s and is accepted at
// the upper limit, and "61" min gives 3660 s and is refused. The message always states the limits
// in seconds. "2 min" contains unit text, so it is not a number.
TEST(TimeInput, MinutesAreSecondsTimesSixtyWithinTheLimits)
{
    const ValueLimits limits{true, 60.0, 3600.0};
    ValueInput input = CheckTimeInput("2", TimeUnit::Minutes, limits);
    ASSERT_TRUE(input.accepted);
    EXPECT_DOUBLE_EQ(input.value, 120.0);
    EXPECT_TRUE(CheckTimeInput("60", TimeUnit::Minutes, limits).accepted);
    input = CheckTimeInput("61", TimeUnit::Minutes, limits);
    EXPECT_FALSE(input.accepted);
    EXPECT_EQ(input.message, "Invalid Input: Legal values range from 60 s to 3600 s.");
    EXPECT_FALSE(CheckTimeInput("59", TimeUnit::Seconds, limits).accepted);
    EXPECT_EQ(CheckTimeInput("2 min", TimeUnit::Minutes, limits).message, "Invalid Input.");
}

// A refused number names the parameter in front of the range; text that is
// no number keeps the plain message.
TEST(RefusalText, NamesTheParameterOfARangeRefusal)
{
    // highOpen makes the upper bound exclusive, and highBy names the parameter that sets it. 3 GHz
    // equals the bound and is refused, while 2999.999999 MHz (2999999999 Hz) lies just below it
    // and is accepted. The refusal appends "(Fmax, excluded)".
    ValueLimits limits{true, 9000.0, 3e9};
    limits.highOpen = true;
    limits.highBy = QStringLiteral("Fmax");
    const ValueInput above = CheckFrequencyInput("3", FrequencyUnit::GHz, limits);
    EXPECT_FALSE(above.accepted);
    EXPECT_EQ(RefusalText("Fmin", above),
              "Fmin: Invalid Input: Legal values range from 9 kHz to 3 GHz (Fmax, excluded).");
    const ValueInput text = CheckFrequencyInput("3 GHz", FrequencyUnit::GHz, limits);
    EXPECT_EQ(RefusalText("Fmin", text), "Invalid Input.");
    EXPECT_TRUE(CheckFrequencyInput("2999.999999", FrequencyUnit::MHz, limits).accepted);
}

// The unit chosen is the largest one in which the number is at least 1. So 999999 Hz stays in kHz
// as "999.999", while 1e6 Hz becomes "1" MHz.
TEST(ValueShown, FrequencyInTheLargestUnitItReaches)
{
    struct Case {
        double hertz;
        FrequencyUnit unit;
        const char* number;
    };
    for (const Case& c : {Case{1e9, FrequencyUnit::GHz, "1"}, Case{999999.0, FrequencyUnit::kHz, "999.999"},
                          Case{1e6, FrequencyUnit::MHz, "1"}, Case{935.2e6, FrequencyUnit::MHz, "935.2"},
                          Case{9000.0, FrequencyUnit::kHz, "9"}}) {
        const FrequencyShown shown = ShowFrequency(c.hertz);
        EXPECT_EQ(shown.unit, c.unit) << c.hertz;
        EXPECT_EQ(shown.number, c.number) << c.hertz;
    }
    // 120 s is a whole number of minutes, so it is shown as 2 min. 90 s would be 1.5 min and stays
    // in seconds.
    EXPECT_EQ(ShowTime(120).unit, TimeUnit::Minutes);
    EXPECT_EQ(ShowTime(120).number, "2");
    EXPECT_EQ(ShowTime(90).unit, TimeUnit::Seconds);
}

// The second argument is the value to format, and the value objects supply the descriptor. Output
// follows the %g-like instrument form ("2e+08", "-15"), but widens the precision so that no digits
// are lost. A real value of 0.3 comes out as "0.3", not as its float rounding.
TEST(ParameterText, KeepsTheInstrumentFormUnlessItWouldLoseDigits)
{
    const FieldDescriptor frequency = FieldDescriptor::MakeFrequency("Fmin [%s]");
    const FieldDescriptor level = FieldDescriptor::MakeReal("Meas. Range [%s]");
    const FieldDescriptor integer = FieldDescriptor::MakeInteger("Sel. First Service", 1, 50);
    const FrequencyValue f(&frequency, 1e8);
    const RealValue r(&level, -20.0f);
    const IntegerValue i(&integer, 1);
    EXPECT_EQ(ParameterText(f, 2e8), "2e+08");
    EXPECT_EQ(ParameterText(f, 935.2e6), "9.352e+08");
    // Six significant digits would send 1.23457e+09.
    EXPECT_EQ(ParameterText(f, 1234567890.0), "1.23456789e+09");
    EXPECT_EQ(ParameterText(r, -15.0), "-15");
    EXPECT_EQ(ParameterText(r, 0.3), "0.3");
    EXPECT_EQ(ParameterText(i, 7.0), "7");
}

} // namespace
