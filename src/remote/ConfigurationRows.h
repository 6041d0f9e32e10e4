#pragma once

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace zev {

class InstrumentState;

// What the configuration bar shows, taken from the instrument state.
namespace configuration {

// The seven rows of "Device Information" (label, value); values are empty
// while not connected.
std::vector<std::pair<QString, QString>> DeviceInformationRows(const InstrumentState& state, bool connected);
// The "Battery" and "Memory" values alone.
QString BatteryText(const InstrumentState& state);
QString MemoryText(const InstrumentState& state);

// The five mode pages, in the bar's order.
enum Page { General = 0, Safety = 1, Spectrum = 2, Umts = 3, Time = 4 };
constexpr int kPageCount = 5;
QString PageTitle(int page);

// One row of a mode page: its label, the command that sets it, the
// instrument's keywords with the texts shown for them, the index of the
// state's value (-1 when unknown) and whether it may be changed now.
struct PageRow {
    QString label;
    const char* command = nullptr;
    QStringList keywords;
    QStringList texts;
    int current = -1;
    bool enabled = false;
};

// `idle`: the link is connected and no command sequence runs.
std::vector<PageRow> PageRows(const InstrumentState& state, int page, bool idle);

} // namespace configuration
} // namespace zev
