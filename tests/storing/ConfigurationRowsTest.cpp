// The rows of the configuration bar taken from the instrument state: device
// information with battery and memory, and the enabling of the mode pages.
#include "link/CommandNames.h"
#include "link/InstrumentState.h"
#include "link/ParameterTable.h"
#include "remote/ConfigurationRows.h"

#include <gtest/gtest.h>

using namespace zev;
using namespace zev::configuration;

namespace {

// Returns the value of the first row with that label. The "<no row>" text makes a missing row fail
// visibly, even where the expected value is empty.
QString Value(const std::vector<std::pair<QString, QString>>& rows, const char* label)
{
    for (const auto& [name, value] : rows) {
        if (name == QLatin1String(label))
            return value;
    }
    return QStringLiteral("<no row>");
}

// The power source code, the battery and memory levels, and the texts expected for them.
struct PowerCase {
    int source;
    int battery;
    int memory;
    const char* batteryText;
    const char* memoryText;
};

class PowerRows : public ::testing::TestWithParam<PowerCase> {};

TEST_P(PowerRows, BatteryAndMemoryShowOnlyPercentagesInRange)
{
    const PowerCase& c = GetParam();
    InstrumentState state;
    state.powerSource = c.source;
    state.batteryLevel = c.battery;
    state.memoryLevel = c.memory;
    // The second argument is true here. The device information test below shows that false leaves
    // every value empty.
    const auto rows = DeviceInformationRows(state, true);
    EXPECT_EQ(Value(rows, "Battery"), c.batteryText);
    EXPECT_EQ(Value(rows, "Memory"), c.memoryText);
}

// A battery level shows as a percentage only from 0 to 100 with source 1. Source 2 shows "External
// Power" whatever the level, and source 0 shows nothing. The memory level shows from 0 to 100, and
// 101 or -1 leave it empty.
INSTANTIATE_TEST_SUITE_P(Values, PowerRows, ::testing::Values(
    PowerCase{1, 87, 12, "87%", "12%"},
    PowerCase{1, 101, 100, "", "100%"},   // battery 101 on battery power: empty
    PowerCase{1, 0, 101, "0%", ""},
    PowerCase{2, 101, -1, "External Power", ""},
    PowerCase{0, 50, 0, "", "0%"}));

TEST(DeviceInformation, SevenRowsWithTheFirmwarePrefixEmptyWhenDisconnected)
{
    InstrumentState state;
    // The answer's fields are separated by commas. The calibration date "15.03.26" comes back as
    // "03/15/2026", and the firmware "V1.5.7" gains the "ZEV-FW " prefix.
    ASSERT_TRUE(state.Info().ParseDeviceInfo("ZEV,ZEV-3000,Tavomi,101234,HW 2.1,15.03.26,V1.5.7"));
    state.Info().StoreDeviceId("ID-77");
    const auto rows = DeviceInformationRows(state, true);
    // Seven rows exactly. Five of them are checked by value.
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_EQ(Value(rows, "Device Type"), "ZEV-3000");
    EXPECT_EQ(Value(rows, "Serial Number"), "101234");
    EXPECT_EQ(Value(rows, "ID Number"), "ID-77");
    EXPECT_EQ(Value(rows, "Firmware Version"), "ZEV-FW V1.5.7");
    EXPECT_EQ(Value(rows, "Calibration Date"), "03/15/2026");
    // With false, the labels remain but every value is empty.
    for (const auto& [label, value] : DeviceInformationRows(state, false))
        EXPECT_TRUE(value.isEmpty()) << label.toStdString();
}

// Collects the labels of the enabled rows in page order, always passing true as the third argument
// of PageRows.
std::vector<QString> EnabledLabels(const InstrumentState& state, int page)
{
    std::vector<QString> labels;
    for (const PageRow& row : PageRows(state, page, true)) {
        if (row.enabled)
            labels.push_back(row.label);
    }
    return labels;
}

TEST(ModePages, Firmware14KeepsTheNewerRowsDisabled)
{
    InstrumentState state;
    ASSERT_TRUE(state.Info().ParseDeviceInfo("ZEV,ZEV-3000,Tavomi,1,HW,15.03.26,V1.4.2"));
    state.mode = InstrumentState::ModeSafety;
    // With firmware 1.4, only these older rows of the current mode's page are enabled. The labels,
    // including "AVERAGE TIME", are compared exactly as they stand.
    EXPECT_EQ(EnabledLabels(state, Safety), (std::vector<QString>{"Number of Averages", "Noise Threshold"}));
    state.mode = InstrumentState::ModeSpectrum;
    EXPECT_EQ(EnabledLabels(state, Spectrum), (std::vector<QString>{"Number of Averages", "RBW Automatic"}));
    state.mode = InstrumentState::ModeTime;
    EXPECT_EQ(EnabledLabels(state, Time), (std::vector<QString>{"AVERAGE TIME", "Noise Threshold"}));
    state.mode = InstrumentState::ModeUmts;
    EXPECT_EQ(EnabledLabels(state, Umts), (std::vector<QString>{"Number of Averages", "Selection of Demod. Algorithm",
                                                                 "Noise Threshold", "Graph Content"}));
}

TEST(ModePages, Firmware15EnablesThePageOfTheCurrentModeOnly)
{
    InstrumentState state;
    ASSERT_TRUE(state.Info().ParseDeviceInfo("ZEV,ZEV-3000,Tavomi,1,HW,15.03.26,V1.5.7"));
    state.mode = InstrumentState::ModeSafety;
    // With firmware 1.5, the current mode's page has six enabled rows and the other mode pages
    // have none. General has three enabled rows whatever the mode.
    EXPECT_EQ(EnabledLabels(state, Safety).size(), 6u);
    EXPECT_TRUE(EnabledLabels(state, Spectrum).empty());
    EXPECT_TRUE(EnabledLabels(state, Umts).empty());
    EXPECT_EQ(EnabledLabels(state, General).size(), 3u); // always
    // While a sequence runs nothing may be changed.
    for (const PageRow& row : PageRows(state, General, false))
        EXPECT_FALSE(row.enabled);
}

TEST(ModePages, RowsShowTheStateValueAndTheirTexts)
{
    InstrumentState state;
    // Looks up the table row by its query command, then stores "6" through that row's label,
    // descriptor and decimals.
    const ParameterRow* factor = ParameterForQuery(cmd::NOISE_CAP_FACT_Q);
    ASSERT_NE(factor, nullptr);
    ASSERT_TRUE(state.SetParameter(factor->label, factor->descriptor, factor->decimals, "6"));
    const std::vector<PageRow> rows = PageRows(state, Umts, true);
    // The Umts page has seven rows. Row 5 shows the stored value as the index of its choice: "6"
    // is choice 2, whose text is "6 dB". Row 2 offers 30 choices, starting at "1 min".
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_EQ(rows[5].label, "Noise Threshold Factor");
    EXPECT_EQ(rows[5].current, 2);
    EXPECT_EQ(rows[5].texts.value(2), "6 dB");
    EXPECT_EQ(rows[2].texts.size(), 30);
    EXPECT_EQ(rows[2].texts.first(), "1 min");
    EXPECT_EQ(rows[6].texts, QStringList({"Value", "Max. Value"}));
}

} // namespace
