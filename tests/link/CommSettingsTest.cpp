/*
 * Checks that LoadCommSettings reads the "Communication Parameters" group into a CommSettings.
 * Missing or out-of-range values are replaced, and the load reports whether the stored values
 * passed. It also checks that SaveCommSettings writes flags as "true"/"false" text and numbers as
 * integers. Each load case writes its pairs into a fresh TestSettings store, loads into a struct
 * with a poisoned port and compares every field. The save test rereads the written file through a
 * second QSettings and then loads it back.
 */
#include "link/CommSettings.h"

#include "TestSettings.h"

#include <gtest/gtest.h>

#include <QSettings>

using namespace zev;

namespace {

struct StoredValue {
    const char* key;
    QVariant value;
};

struct LoadCase {
    const char* name;
    std::vector<StoredValue> stored;
    bool valid;
    CommSettings expected;
};

// Arguments are passed positionally into the aggregate, in the order the comparisons below check
// the fields: search, port, baud, dialog, timeout, wait, repeat.
CommSettings Make(bool autoSearch, int port, bool high, bool dialog, int timeout, int wait, int repeat)
{
    return CommSettings{autoSearch, port, high, dialog, timeout, wait, repeat};
}

// A full set of in-range values with flags stored as text; every variant case below changes
// exactly one key of it.
const std::vector<StoredValue> kComplete = {
    {"Automatic Search", "false"}, {"Port", 4}, {"High Baud Rate", "true"}, {"Always Show Dialog", "false"},
    {"Timeout", 800}, {"Wait Time After Write Command", 12}, {"Repeat Count", 3}};

// Works on a copy and returns it, so kComplete is never altered; a key that is not in the list
// adds nothing.
std::vector<StoredValue> With(std::vector<StoredValue> values, const char* key, QVariant value)
{
    for (StoredValue& v : values) {
        if (QLatin1String(v.key) == QLatin1String(key))
            v.value = value;
    }
    return values;
}

} // namespace

TEST(CommSettings, LoadsCorrectsAndReportsInvalidValues)
{
    // Two kinds of correction show here. A port of 0 or 300 falls back to 1 and a flag text of
    // "yes" to false, and the load reports invalid. A zero timeout, wait or repeat count, or a
    // negative repeat, becomes 5000, 5 or 1 and the load still reports valid.
    const LoadCase cases[] = {
        {"nothing stored", {}, false, Make(true, 1, false, true, 5000, 5, 1)},
        {"complete", kComplete, true, Make(false, 4, true, false, 800, 12, 3)},
        {"port 300", With(kComplete, "Port", 300), false, Make(false, 1, true, false, 800, 12, 3)},
        {"port 0", With(kComplete, "Port", 0), false, Make(false, 1, true, false, 800, 12, 3)},
        {"bad flag", With(kComplete, "High Baud Rate", "yes"), false, Make(false, 4, false, false, 800, 12, 3)},
        {"timeout 0", With(kComplete, "Timeout", 0), true, Make(false, 4, true, false, 5000, 12, 3)},
        {"repeat 0", With(kComplete, "Repeat Count", 0), true, Make(false, 4, true, false, 800, 12, 1)},
        {"repeat -2", With(kComplete, "Repeat Count", -2), true, Make(false, 4, true, false, 800, 12, 1)},
        {"wait 0", With(kComplete, "Wait Time After Write Command", 0), true, Make(false, 4, true, false, 800, 5, 3)},
    };
    for (const LoadCase& c : cases) {
        test::TestSettings settings;
        settings.Store().beginGroup("Communication Parameters");
        for (const StoredValue& v : c.stored)
            settings.Store().setValue(v.key, v.value);
        settings.Store().endGroup();

        CommSettings loaded;
        loaded.port = 99; // must be overwritten
        EXPECT_EQ(LoadCommSettings(settings.Store(), loaded), c.valid) << c.name;
        EXPECT_EQ(loaded.automaticSearch, c.expected.automaticSearch) << c.name;
        EXPECT_EQ(loaded.port, c.expected.port) << c.name;
        EXPECT_EQ(loaded.highBaudRate, c.expected.highBaudRate) << c.name;
        EXPECT_EQ(loaded.alwaysShowDialog, c.expected.alwaysShowDialog) << c.name;
        EXPECT_EQ(loaded.timeout, c.expected.timeout) << c.name;
        EXPECT_EQ(loaded.waitTimeAfterWrite, c.expected.waitTimeAfterWrite) << c.name;
        EXPECT_EQ(loaded.repeatCount, c.expected.repeatCount) << c.name;
    }
}

TEST(CommSettings, SavesFlagsAsTextAndNumbersAsIntegers)
{
    test::TestSettings settings;
    SaveCommSettings(settings.Store(), Make(false, 7, true, false, 900, 8, 2));
    // Flushes the store to its file so the separate QSettings opened on the same path reads what
    // was saved.
    settings.Store().sync();

    QSettings reread(settings.Path(), QSettings::IniFormat);
    reread.beginGroup("Communication Parameters");
    EXPECT_EQ(reread.value("Automatic Search").toString(), "false");
    EXPECT_EQ(reread.value("High Baud Rate").toString(), "true");
    EXPECT_EQ(reread.value("Port").toInt(), 7);
    EXPECT_EQ(reread.value("Timeout").toInt(), 900);
    reread.endGroup();

    CommSettings loaded;
    // Loading the reread store proves that the text flags and plain integers the save writes pass
    // the loader's checks.
    EXPECT_TRUE(LoadCommSettings(reread, loaded));
    EXPECT_EQ(loaded.port, 7);
    EXPECT_TRUE(loaded.highBaudRate);
    EXPECT_EQ(loaded.repeatCount, 2);
}
