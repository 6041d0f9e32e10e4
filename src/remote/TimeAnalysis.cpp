/*
 * Turns a value history into what the time-analysis pages show: the duty cycle of the Value page,
 * the observation window and its zoom, the time axis and the curve points to draw. Axis times are
 * seconds relative to the newest history entry, which sits at 0, so older entries have negative
 * times. HistoryWindow and HistoryEntryAt map back to history time by adding the newest entry's
 * time. Axis and zoom texts switch to minutes once the lower limit lies more than 180 s back.
 */
#include "remote/TimeAnalysis.h"

#include "config/FieldValue.h"
#include "data/DatasetLabels.h"
#include "data/UtabData.h"
#include "data/ValData.h"
#include "remote/DisplayModel.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace zev {
namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("zev", text);
}

// Above this many seconds the time axis and the zoom limits count minutes.
constexpr double kMinutesFrom = 180.0;

} // namespace

// Each entry is converted to linear power through LinearScale, and the mean is divided by the
// highest; for example, linear powers 1, 1 and 2 give (4 / 3) / 2 ≈ 0.667. When no entry's linear
// value is above zero, there is no result, which avoids dividing by zero.
std::optional<double> DutyCycle(std::span<const HistoryRecord> history, const QString& unit)
{
    if (history.empty())
        return std::nullopt;
    const LinearScale scale(unit);
    double sum = 0.0;
    double highest = 0.0;
    for (const HistoryRecord& entry : history) {
        const double linear = scale.ToLinear(entry.value);
        sum += linear;
        highest = std::max(highest, linear);
    }
    if (highest <= 0.0)
        return std::nullopt;
    return sum / double(history.size()) / highest;
}

// All three conditions must hold: detector RMS, result type ACT or AVG, and at least one history
// entry.
bool ShowsDutyCycle(const CValData& val, std::span<const HistoryRecord> history)
{
    const QString detector = FieldText(val.Parameter(label::Detector));
    const QString result = FieldText(val.Parameter(label::ResultType));
    return detector == QLatin1String("RMS") && (result == QLatin1String("ACT") || result == QLatin1String("AVG"))
        && !history.empty();
}

TimeValueTexts TimeValuePage(const CValData& val, std::span<const HistoryRecord> history, const ValueStyle& style)
{
    TimeValueTexts texts;
    texts.time = FieldText(val.Parameter(label::Time));
    texts.value = Tr("Value: %1").arg(style.Text(val.Value(), val.ValueNoiseFlag()));
    if (ShowsDutyCycle(val, history)) {
        if (const auto duty = DutyCycle(history, val.UnitKeyword())) {
            texts.dutyCycle = QString::asprintf("%.4f", *duty);
            texts.dutyCycleNote = Tr("(Pavg/Pmax)");
        }
    }
    return texts;
}

std::span<const HistoryRecord> ShownHistory(const CDisplayModel& model)
{
    if (model.IsEmpty())
        return {};
    return model.History().Entries();
}

// A positive observation choice on the model wins over the dataset. Otherwise the dataset's
// seconds (60 when missing) are rounded to whole minutes, at least 1; for example, 90 s gives
// lround(1.5) = 2.
int ObservationMinutes(const CDisplayModel& model)
{
    if (model.IsEmpty())
        return 1;
    if (model.ObservationChoice() > 0)
        return model.ObservationChoice();
    const double seconds = FieldNumber(model.Dataset()->Parameter(label::ObservationTime), 60.0);
    return std::max(1, int(std::lround(seconds / 60.0)));
}

TimeWindow TimeWindowOf(const CDisplayModel& model)
{
    TimeWindow window;
    window.length = ObservationMinutes(model) * 60.0;
    window.min = -window.length;
    window.max = 0.0;
    const HistoryZoom& zoom = model.HistoryZoomRange();
    // The zoom limits may come in either order. Both are clamped into [-length, 0], and the zoom
    // is only taken when a positive width remains; for example, -500..-400 s on a 300 s window
    // clamps to -300..-300 and is ignored.
    if (zoom.set) {
        const double low = std::clamp(std::min(zoom.min, zoom.max), -window.length, 0.0);
        const double high = std::clamp(std::max(zoom.min, zoom.max), -window.length, 0.0);
        if (high > low) {
            window.min = low;
            window.max = high;
            window.zoomed = true;
        }
    }
    return window;
}

int TimeAxisDivisions(int minutes)
{
    switch (minutes) {
    case 5:
    case 10:
    case 50:
        return 5;
    case 20:
        return 4;
    default:
        // 1, 2, 3, 6, 30, 60 and any length outside the list.
        return 6;
    }
}

TimeAxis MakeTimeAxis(double minimum, double maximum, int divisions)
{
    TimeAxis axis;
    axis.minutes = std::fabs(minimum) > kMinutesFrom;
    axis.title = Tr("Time [%1]").arg(axis.minutes ? QStringLiteral("min") : QStringLiteral("s"));
    // A window that is not finite has no ticks to show.
    if (!std::isfinite(minimum) || !std::isfinite(maximum))
        return axis;
    divisions = std::max(1, divisions);
    // This gives divisions + 1 ticks, both ends included; for example, -600 to 0 with 4 divisions
    // gives -600, -450, -300, -150 and 0, labelled -10.00 to 0.00 min.
    for (int k = 0; k <= divisions; ++k) {
        // Weighted ends, so no span of huge values overflows.
        const double share = double(k) / divisions;
        const double tick = minimum * (1.0 - share) + maximum * share;
        axis.ticks << tick;
        axis.labels << QString::asprintf("%.*f", 2, axis.minutes ? tick / 60.0 : tick);
    }
    return axis;
}

QString ZoomLimitText(double seconds, double lowerLimit)
{
    const bool minutes = std::fabs(lowerLimit) > kMinutesFrom;
    return QString::asprintf("%.*f %s", 2, minutes ? seconds / 60.0 : seconds, minutes ? "min" : "s");
}

HistoryCurve HistoryWindow(std::span<const HistoryRecord> history, double seconds, const ValueStyle& style,
                           int columns)
{
    return HistoryWindow(history, -seconds, 0.0, style, columns);
}

HistoryCurve HistoryWindow(std::span<const HistoryRecord> history, double from, double to, const ValueStyle& style,
                           int columns)
{
    HistoryCurve curve;
    // An empty history, or an interval that is empty, reversed or NaN, gives no points.
    if (history.empty() || !(to > from))
        return curve;
    const double newest = history.back().time;
    const double start = newest + from;
    const double end = newest + to;
    const auto byTime = [](const HistoryRecord& entry, double time) { return entry.time < time; };
    // The binary searches rely on the history being ordered by time. The interval is closed, so
    // entries exactly at start or end are both kept.
    const auto first = std::lower_bound(history.begin(), history.end(), start, byTime);
    const auto last = std::upper_bound(history.begin(), history.end(), end,
                                       [](double time, const HistoryRecord& entry) { return time < entry.time; });
    const std::size_t count = std::size_t(std::max<std::ptrdiff_t>(0, last - first));
    // With no column count, or at most two entries per column on average, every entry is returned
    // unreduced.
    if (columns <= 0 || count <= std::size_t(columns) * 2) {
        curve.times.reserve(qsizetype(count));
        curve.levels.reserve(qsizetype(count));
        for (auto it = first; it < last; ++it) {
            curve.times << double(it->time) - newest;
            curve.levels << style.Level(it->value);
        }
        return curve;
    }
    // Per pixel column the lowest and highest entry, in their time order.
    const double width = (end - start) / columns;
    const auto columnOf = [&](const HistoryRecord& entry) {
        return std::clamp(int((double(entry.time) - start) / width), 0, columns - 1);
    };
    auto it = first;
    while (it < last) {
        const int column = columnOf(*it);
        auto low = it;
        auto high = it;
        auto next = it;
        while (next < last && columnOf(*next) == column) {
            if (next->value < low->value)
                low = next;
            if (next->value > high->value)
                high = next;
            ++next;
        }
        const auto a = low < high ? low : high;
        const auto b = low < high ? high : low;
        curve.times << double(a->time) - newest;
        curve.levels << style.Level(a->value);
        if (b != a) {
            curve.times << double(b->time) - newest;
            curve.levels << style.Level(b->value);
        }
        it = next;
    }
    return curve;
}

std::optional<HistoryRecord> HistoryEntryAt(std::span<const HistoryRecord> history, double axisTime)
{
    if (history.empty())
        return std::nullopt;
    // The axis time is shifted back to history time, and the nearer neighbour is returned, with a
    // tie going to the earlier entry. Times outside the history clamp to its first or last entry.
    const double time = history.back().time + axisTime;
    const auto after = std::lower_bound(history.begin(), history.end(), time,
                                        [](const HistoryRecord& entry, double t) { return entry.time < t; });
    if (after == history.begin())
        return *after;
    if (after == history.end())
        return history.back();
    const auto before = after - 1;
    return time - before->time <= after->time - time ? *before : *after;
}

} // namespace zev
