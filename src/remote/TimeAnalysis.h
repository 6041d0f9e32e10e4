#pragma once

#include "data/HistoryData.h"
#include "remote/DisplayRows.h"

#include <QList>

#include <optional>
#include <span>
#include <vector>

namespace zev {

class CValData;

// The duty cycle of a history: the mean linear power over the highest, in
// 0..1; none for an empty history or one without power.
std::optional<double> DutyCycle(std::span<const HistoryRecord> history, const QString& unit);
// Whether the value page shows a duty cycle: detector "RMS", result type
// "ACT" or "AVG" and a history with entries.
bool ShowsDutyCycle(const CValData& val, std::span<const HistoryRecord> history);

// The texts of the time-analysis "Value" page.
struct TimeValueTexts {
    QString time;          // the dataset's time of day
    QString value;         // "Value: -41.20 dBm"
    QString dutyCycle;     // "0.5000" or empty
    QString dutyCycleNote; // "(Pavg/Pmax)" or empty
};
TimeValueTexts TimeValuePage(const CValData& val, std::span<const HistoryRecord> history, const ValueStyle& style);

// The history the graphs show: the live history, which a stored VAL or UTAB
// dataset replaced with its own when it was selected.
std::span<const HistoryRecord> ShownHistory(const CDisplayModel& model);

// The observation length in minutes the history graphs span: the dataset's
// "Observation Time" (seconds), 1 minute when it has none.
int ObservationMinutes(const CDisplayModel& model);
// The part of the time axis the history graphs show, in axis seconds
// (newest entry at 0): the observation length, or the graphical zoom
// ("Minimum Time", "Maximum Time") within it.
struct TimeWindow {
    double length = 60.0; // the observation length in seconds
    double min = -60.0;
    double max = 0.0;
    bool zoomed = false;
};
TimeWindow TimeWindowOf(const CDisplayModel& model);

// Time-axis divisions for an observation length in minutes (6 for lengths
// outside the table).
int TimeAxisDivisions(int minutes);

// The time axis of a history graph from `minimum` to `maximum` seconds
// (maximum usually 0): minutes when |minimum| exceeds 180 s.
struct TimeAxis {
    bool minutes = false;
    QString title;          // "Time [s]" or "Time [min]"
    QList<double> ticks;    // in seconds
    QStringList labels;     // two decimals in the axis unit
};
TimeAxis MakeTimeAxis(double minimum, double maximum, int divisions);
// A zoom limit in seconds as the options show it: "-90.00 s" or "-4.50 min",
// minutes when |lowerLimit| exceeds 180 s.
QString ZoomLimitText(double seconds, double lowerLimit);

// The history entries inside the last `seconds` of the history, with times
// shifted so the newest entry is at 0.
struct HistoryCurve {
    QList<double> times;
    QList<double> levels;
};
// The entries are reduced to at most two per pixel column (the lowest and
// the highest) when `columns` is positive, so drawing does not grow with the
// length of the history.
HistoryCurve HistoryWindow(std::span<const HistoryRecord> history, double seconds, const ValueStyle& style,
                           int columns = 0);
// The entries from axis time `from` to `to` (seconds, newest at 0).
HistoryCurve HistoryWindow(std::span<const HistoryRecord> history, double from, double to, const ValueStyle& style,
                           int columns);
// The entry nearest to a time on the graph's axis (seconds, newest at 0).
std::optional<HistoryRecord> HistoryEntryAt(std::span<const HistoryRecord> history, double axisTime);

} // namespace zev
