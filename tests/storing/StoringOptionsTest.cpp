// The storing options in the settings store and the time texts of the
// storing bar.
#include "TestSettings.h"

#include "storing/StoringOptions.h"
#include "storing/TimeText.h"

#include <gtest/gtest.h>

using namespace zev;

namespace {

// A fixed moment, so the default start date can be compared exactly.
const QDateTime kNow(QDate(2026, 12, 14), QTime(8, 30, 0));

TEST(StoringOptions, DefaultsWhenNothingIsStored)
{
    test::TestSettings settings;
    // With nothing stored, the start date is the `now` passed in. The duration is 86399 seconds,
    // which is 23:59:59.
    const StoringOptions o = StoringOptions::Read(settings.Store(), kNow);
    EXPECT_EQ(o.storingType, StoringOptions::Conditional);
    EXPECT_FALSE(o.asOftenAsPossible);
    EXPECT_EQ(o.resolutionSeconds, 10);
    EXPECT_EQ(o.startDate, kNow);
    EXPECT_EQ(o.durationSeconds, 86399);
    EXPECT_EQ(o.conditionalMode, StoringOptions::FirstOverThreshold);
    EXPECT_EQ(o.numberOfDatasets, -1);
}

TEST(StoringOptions, WrittenUnderTheirKeysAndReadBack)
{
    test::TestSettings settings;
    StoringOptions o;
    o.storingType = StoringOptions::TimeControlled;
    o.asOftenAsPossible = true;
    // 3601 seconds, one hour and one second, must come back unchanged.
    o.resolutionSeconds = 3600 + 1;
    o.startDate = QDateTime(QDate(2027, 1, 2), QTime(6, 0, 0));
    // 43200 seconds is written as 0.5 of a day. The start date is written as a day count whose
    // fraction is the time of day, so 06:00 adds 0.25.
    o.durationSeconds = 12 * 3600;
    o.conditionalMode = StoringOptions::AllOverThreshold;
    o.numberOfDatasets = 50;
    o.Write(settings.Store());
    QSettings& s = settings.Store();
    // The raw keys are read directly, so their names and number formats are part of what this
    // pins.
    EXPECT_EQ(s.value("Storing Options/Storing Type").toInt(), 1);
    EXPECT_EQ(s.value("Storing Options/As Often As Possible").toInt(), 1);
    EXPECT_DOUBLE_EQ(s.value("Storing Options/Duration").toString().toDouble(), 0.5); // half a day
    EXPECT_EQ(s.value("Storing Options/Number Of Datasets").toInt(), 50);
    // 02.01.2027 06:00 is day 46389 and a quarter.
    EXPECT_DOUBLE_EQ(s.value("Storing Options/Start Date").toString().toDouble(), 46389.25);

    const StoringOptions r = StoringOptions::Read(s, kNow);
    EXPECT_EQ(r.storingType, o.storingType);
    EXPECT_TRUE(r.asOftenAsPossible);
    EXPECT_EQ(r.resolutionSeconds, 3601);
    EXPECT_EQ(r.startDate, o.startDate);
    EXPECT_EQ(r.durationSeconds, 43200);
    EXPECT_EQ(r.conditionalMode, StoringOptions::AllOverThreshold);
    EXPECT_EQ(r.numberOfDatasets, 50);
}

TEST(StoringOptions, UnknownChoicesReadAsTheFirst)
{
    test::TestSettings settings;
    // Out-of-range choices (7, and -3) must read back as the first choice of each list, not as an
    // invalid enumerator.
    settings.Store().setValue("Storing Options/Storing Type", 7);
    settings.Store().setValue("Storing Options/Conditional Mode", -3);
    const StoringOptions o = StoringOptions::Read(settings.Store(), kNow);
    EXPECT_EQ(o.storingType, StoringOptions::Conditional);
    EXPECT_EQ(o.conditionalMode, StoringOptions::FirstOverThreshold);
}

struct HmsCase {
    const char* text;
    int maxHours;
    bool ok;
    qint64 seconds;
    const char* message;
};

class HmsEntry : public ::testing::TestWithParam<HmsCase> {};

TEST_P(HmsEntry, ParsesOrGivesTheRangeMessage)
{
    const HmsCase& c = GetParam();
    // seconds starts at -1, so a success that never sets it shows. It is compared only when
    // parsing succeeds, and the message must be empty then.
    qint64 seconds = -1;
    QString message;
    EXPECT_EQ(ParseHms(c.text, c.maxHours, seconds, message), c.ok) << c.text;
    if (c.ok) {
        EXPECT_EQ(seconds, c.seconds);
    }
    EXPECT_EQ(message, QString::fromUtf8(c.message));
}

// maxHours sets both the accepted hour range and the bound named in the message: 23 gives 23:59:59
// and 99 gives 99:59:59. Minutes of 60 and non-digits get the same range message. 99:59:59 is
// 99*3600 + 59*60 + 59 = 359999.
INSTANTIATE_TEST_SUITE_P(Texts, HmsEntry, ::testing::Values(
    HmsCase{"00:00:00", 23, true, 0, ""},
    HmsCase{"23:59:59", 23, true, 86399, ""},
    HmsCase{"24:00:00", 23, false, 0, "Invalid Input: Legal values range from 00:00:00 to 23:59:59."},
    HmsCase{"12:60:00", 23, false, 0, "Invalid Input: Legal values range from 00:00:00 to 23:59:59."},
    HmsCase{"99:59:59", 99, true, 359999, ""},
    HmsCase{"01:00:05", 99, true, 3605, ""},
    HmsCase{"100:00:00", 99, false, 0, "Invalid Input: Legal values range from 00:00:00 to 99:59:59."},
    HmsCase{"ab:cd:ef", 99, false, 0, "Invalid Input: Legal values range from 00:00:00 to 99:59:59."}));

TEST(TimeText, CountdownShowsDaysFromOneDayOn)
{
    // 25*3600 = 90000 s is one day plus 3600 s, giving "1 day(s), 01:00:00", while 86399 stays
    // without days. RemainingText uses "Time remaining" below a day and switches to the countdown
    // form from one day on.
    EXPECT_EQ(CountdownText(25 * 3600), "Countdown: 1 day(s), 01:00:00");
    EXPECT_EQ(CountdownText(86399), "Countdown: 23:59:59");
    EXPECT_EQ(CountdownText(2 * 86400 + 61), "Countdown: 2 day(s), 00:01:01");
    EXPECT_EQ(RemainingText(65), "Time remaining: 00:01:05");
    EXPECT_EQ(RemainingText(86400 + 5), "Countdown: 1 day(s), 00:00:05");
}

} // namespace
