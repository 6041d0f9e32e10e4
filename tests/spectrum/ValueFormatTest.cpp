/*
 * Checks how values, frequencies and levels are turned into text and numbers for display, each
 * through a table of inputs and expected results. FormatValue takes a value, a unit, whether the
 * unit is appended and a number format, and its text is compared with an expected UTF-8 string.
 * FormatFrequency takes a frequency and two span limits, and the span decides the number of
 * decimals. ToLinear, ConvertFromLinear and LinearScale are checked against each other in both
 * directions. DisplayValue converts a value between two units according to where the value comes
 * from.
 */
#include "data/LevelConversion.h"
#include "remote/ValueFormat.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zev {
namespace {

// One row of the value table. The unit is written in ASCII, with "^2", while the expected text
// holds the micro sign and the superscript two.
struct FormatCase {
    double value;
    const char* unit;
    bool withUnit;
    NumberFormat format;
    const char* expected;
};

// Gives gtest a short readable name for a failing row: the value, the unit, and " exp" for the
// exponential format.
void PrintTo(const FormatCase& c, std::ostream* os)
{
    *os << c.value << ' ' << c.unit << (c.format == NumberFormat::Exponential ? " exp" : "");
}

class FormatValueTest : public ::testing::TestWithParam<FormatCase> {};

// The unit and the expected text are both converted from UTF-8, so the µ and ² in the expected
// strings become the same QString characters that the formatter writes.
TEST_P(FormatValueTest, WritesTheInstrumentsText)
{
    const FormatCase& c = GetParam();
    EXPECT_EQ(FormatValue(c.value, QString::fromUtf8(c.unit), c.withUnit, c.format), QString::fromUtf8(c.expected));
}

// Short aliases that keep each row of the table on one line.
constexpr auto N = NumberFormat::Normal;
constexpr auto E = NumberFormat::Exponential;

// The rows show a four-digit rule: a scaled value below 10 gets three decimals, below 100 gets
// two, and otherwise one. So 999940 becomes 999.9 kV/m, while 999960 rounds to 1000.0 k and
// carries on to 1.000 MV/m. Giga is the largest prefix, so 5e12 stays 5000.0 GV/m. Percent gets
// seven decimals, and anything below 1e-7 is written as "< 0.0000001 %". The exponential format
// writes the prefix's power of three as "E3" or "E-3", and writes no exponent at all when there is
// no prefix.
INSTANTIATE_TEST_SUITE_P(
    Rules, FormatValueTest,
    ::testing::Values(
        // The carry to the next prefix, but not into the unprefixed range.
        FormatCase{999960.0, "V/m", true, N, "1.000 MV/m"},
        FormatCase{999.96, "V/m", true, N, "1000.0 V/m"},
        FormatCase{999940.0, "V/m", true, N, "999.9 kV/m"},
        FormatCase{0.99996, "V/m", true, N, "1.000 V/m"},
        FormatCase{5e12, "V/m", true, N, "5000.0 GV/m"},
        // Decimals by magnitude of the scaled value.
        FormatCase{1.5, "V/m", true, N, "1.500 V/m"},
        FormatCase{15.0, "V/m", true, N, "15.00 V/m"},
        FormatCase{150.0, "V/m", true, N, "150.0 V/m"},
        FormatCase{-2500.0, "V/m", true, N, "-2.500 kV/m"},
        FormatCase{0.0, "V/m", true, N, "0.000 V/m"},
        FormatCase{1e-13, "V/m", true, N, "100.0 fV/m"},
        FormatCase{3.2e-10, "A/m", true, N, "320.0 pA/m"},
        // Micro sign and superscript two.
        FormatCase{0.0123, "W/m^2", true, N, "12.30 mW/m\u00b2"},
        FormatCase{2.5e-6, "A", true, N, "2.500 \u00b5A"},
        FormatCase{4.2e-9, "W/cm^2", true, N, "4.200 nW/cm\u00b2"},
        // dB units: two decimals, no prefix, whatever the magnitude.
        FormatCase{-43.216, "dBm", true, N, "-43.22 dBm"},
        FormatCase{12345.678, "dBuV/m", true, N, "12345.68 dB\u00b5V/m"},
        FormatCase{-43.216, "dBm", false, N, "-43.22"},
        // Percent.
        FormatCase{5e-8, "%", true, N, "< 0.0000001 %"},
        FormatCase{1e-7, "%", false, N, "0.0000001"},
        FormatCase{12.5, "%", false, N, "12.5000000"},
        // Exponential number format.
        FormatCase{2500.0, "V/m", true, E, "2.500 E3 V/m"},
        FormatCase{999960.0, "V/m", true, E, "1.000 E6 V/m"},
        FormatCase{0.0042, "W/m^2", true, E, "4.200 E-3 W/m\u00b2"},
        FormatCase{1.5, "V/m", true, E, "1.500 V/m"},
        FormatCase{-61.0, "dBm", true, E, "-61.00 dBm"},
        // Without the unit a prefix still follows the figure.
        FormatCase{2500.0, "V/m", false, N, "2.500 k"},
        FormatCase{2500.0, "V/m", false, E, "2.500 E3"},
        FormatCase{7.0, "V/m", false, N, "7.000"}));

// One row of the frequency table: a frequency in Hz, and the two limits whose span sets the
// decimals.
struct FrequencyCase {
    double frequency;
    double fmin;
    double fmax;
    const char* expected;
};

// The expected text alone names the case.
void PrintTo(const FrequencyCase& c, std::ostream* os)
{
    *os << c.expected;
}

class FormatFrequencyTest : public ::testing::TestWithParam<FrequencyCase> {};

TEST_P(FormatFrequencyTest, UsesTheDecimalsOfTheSpan)
{
    const FrequencyCase& c = GetParam();
    // The expected frequency texts are plain ASCII, so Latin-1 is enough here.
    EXPECT_EQ(FormatFrequency(c.frequency, c.fmin, c.fmax), QString::fromLatin1(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Spans, FormatFrequencyTest,
    ::testing::Values(FrequencyCase{935.2e6, 930e6, 932.5e6, "935.20 MHz"},           // 2.5 MHz: one raised to two
                      FrequencyCase{100.0125e6, 100e6, 100.0125e6, "100.0125 MHz"},   // four decimals
                      FrequencyCase{100.0125e6, 100.0125e6, 100e6, "100.0125 MHz"},   // reversed limits
                      FrequencyCase{87.654321e6, 80e6, 81.23456e6, "87.65432 MHz"},   // five decimals
                      FrequencyCase{1.5e9, 0.0, 3e9, "1500.00 MHz"},                  // whole MHz span
                      FrequencyCase{433.92e6, 433.92e6, 433.92e6, "433.92 MHz"}));    // no span

// One row of the conversion table: a unit, a level in that unit, and the linear quantity expected
// for it.
struct LinearCase {
    const char* unit;
    double level;
    double linear;
};

void PrintTo(const LinearCase& c, std::ostream* os)
{
    *os << c.level << ' ' << c.unit;
}

class ToLinearTest : public ::testing::TestWithParam<LinearCase> {};

TEST_P(ToLinearTest, GivesTheInstrumentsLinearQuantity)
{
    const LinearCase& c = GetParam();
    const QString unit = QString::fromLatin1(c.unit);
    // The comparison uses a ratio because the linear values run from 1e-6 to over 10000, and no
    // single absolute tolerance fits them all.
    EXPECT_NEAR(ToLinear(c.level, unit) / c.linear, 1.0, 1e-9) << c.unit;
    // A LinearScale built for the unit must give the same result as the free function ToLinear.
    EXPECT_NEAR(LinearScale(unit).ToLinear(c.level) / c.linear, 1.0, 1e-9) << c.unit;
    // And back again.
    EXPECT_NEAR(ConvertFromLinear(ToLinear(c.level, unit), unit), c.level, 1e-9 * std::max(1.0, std::fabs(c.level)))
        << c.unit;
    // The tolerance is 1e-9 times the larger of 1 and |level|. This makes it relative for levels
    // such as 145.76 and absolute near 0 dBm.
    EXPECT_NEAR(LinearScale(unit).FromLinear(c.linear), ConvertFromLinear(c.linear, unit),
                1e-9 * std::max(1.0, std::fabs(c.level)))
        << c.unit;
    // FromLogLinear takes the natural logarithm of the linear value. For example, log(1e-3) must
    // give back 0 dBm.
    EXPECT_NEAR(LinearScale(unit).FromLogLinear(std::log(c.linear)), c.level, 1e-9 * std::max(1.0, std::fabs(c.level)))
        << c.unit;
}

// 16.9897 dBV, 76.9897 dBmV and 136.9897 dBuV, which lie 60 dB apart, all give 1.0. 145.76331 and
// 125.76331 dBuV/m give 1.0 and 0.01, so 20 dB is a factor of 100. "A" and "A/m" square the level,
// and "A/m" also multiplies it by 376.991118. "V/m" gives 1/376.991118 for 1. "W/cm^2" multiplies
// by 10000, "%" divides by 100, and the unknown "furlongs" is left unchanged.
INSTANTIATE_TEST_SUITE_P(
    Units, ToLinearTest,
    ::testing::Values(LinearCase{"%", 50.0, 0.5}, LinearCase{"A", 2.0, 4.0}, LinearCase{"dBm", 0.0, 1e-3},
                      LinearCase{"dBm", -30.0, 1e-6}, LinearCase{"dBV", 16.9897, 1.0},
                      LinearCase{"dBmV", 76.9897, 1.0}, LinearCase{"dBuV", 136.9897, 1.0},
                      LinearCase{"W/m^2", 0.25, 0.25}, LinearCase{"W/cm^2", 1.0, 10000.0},
                      LinearCase{"A/m", 2.0, 4.0 * 376.991118}, LinearCase{"V/m", 1.0, 0.0026525823878959394},
                      LinearCase{"dBA/m", -25.76331, 1.0}, LinearCase{"dBV/m", 25.76331, 1.0},
                      LinearCase{"dBmV/m", 85.76331, 1.0}, LinearCase{"dBuV/m", 145.76331, 1.0},
                      LinearCase{"dBuV/m", 125.76331, 0.01}, LinearCase{"furlongs", 3.5, 3.5}));

// The last two checks compare exactly, because those values pass through without arithmetic.
TEST(DisplayValueTest, ConvertsStoredValuesOnlyAndShowsNothingAsZero)
{
    // 0 dBm is 1 mW, which is 106.9897 dBuV.
    EXPECT_NEAR(DisplayValue(0.0, DisplaySource::Stored, QStringLiteral("dBm"), QStringLiteral("dBuV")), 106.9897,
                1e-9);
    // 1 V/m in a stored dataset shown in dBuV/m.
    EXPECT_NEAR(DisplayValue(1.0, DisplaySource::Stored, QStringLiteral("V/m"), QStringLiteral("dBuV/m")), 120.0,
                1e-4);
    // A live value is not converted even though the two units differ.
    EXPECT_EQ(DisplayValue(-12.5, DisplaySource::Live, QStringLiteral("dBm"), QStringLiteral("dBuV")), -12.5);
    // When nothing is shown, the result is 0 whatever value is passed.
    EXPECT_EQ(DisplayValue(-12.5, DisplaySource::Nothing, QStringLiteral("dBm"), QStringLiteral("dBuV")), 0.0);
}

} // namespace
} // namespace zev
