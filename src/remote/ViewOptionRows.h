#pragma once

#include "remote/ModeOptionRows.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace zev {

class CDisplayModel;
class InstrumentState;

// The cells of the "Dataset View Options" bar.
enum class ViewOptionKind {
    Title,  // a section title, bold
    List,   // a drop-down of texts
    Switch, // toggles between two texts
    Value,  // a number edited in an edit dialog
    Color,  // a colour chosen in the colour dialog
    Button, // an action
};

// What a row of the bar changes or does.
enum class ViewOption {
    None,
    Unit,
    NumberFormat,
    YScaleRange,
    YScaleRef,
    YScaleAuto,
    ObservationLength,
    HighestPeak,
    NextPeakRight,
    NextPeakLeft,
    NextHigherPeak,
    NextLowerPeak,
    Integration,
    FIntMin,
    FIntMax,
    Peaks,
    Threshold,
    ThresholdValue,
    CondensedTable,
    Column,
    ExtrPol,
    ExtrPolFactor,
    MarkerPosition,
    ScrCodeColor,
    TotalAnalogColor,
    YMinimum,
    YMaximum,
    Fmin,
    Fmax,
    MinimumTime,
    MaximumTime,
    FullSpan,
    LineWidth,
    LineColor,
    ResetSettings,
};

struct ViewOptionRow {
    ViewOptionKind kind = ViewOptionKind::Title;
    ViewOption option = ViewOption::None;
    QString label;
    QString value;       // the current text of the value cell
    QStringList choices; // List and Switch

    // Value cells: the edit dialog, the current value in the dialog's unit
    // (hertz, seconds, a level in the display unit or a plain number), the
    // unit a level dialog shows and the range the dialog accepts.
    ValueEditKind editKind = ValueEditKind::Value;
    double number = 0.0;
    QString unit;
    ValueLimits limits;

    bool operator==(const ViewOptionRow&) const = default;
};

// The bar's rows for the selected page of what the model shows, section by
// section; empty when nothing is shown or the page does not fit the type.
// `state` gives the limits of live levels (measurement range, threshold).
std::vector<ViewOptionRow> ViewOptionRowsFor(const CDisplayModel& model, int pageCode,
                                             const InstrumentState* state = nullptr);

// The units of the same quantity as `unitKeyword`, in the instrument's order.
QStringList UnitsOfSameQuantity(const QString& unitKeyword);

// When the bar rebuilds its grid: on a display change, a cleared live
// display and a new band range, but for live data only while a rebuild is
// pending (after a command sequence or one of the bar's buttons) or the
// display holds, so a live update every second leaves the grid alone.
class ViewOptionsRebuild {
public:
    // Marks the grid stale (sequence end, buttons).
    void MarkStale() { m_stale = true; }
    bool Stale() const { return m_stale; }
    // Whether `hint` rebuilds the grid now; clears the pending rebuild when it does.
    bool OnHint(int hint, bool live, bool hold);

private:
    bool m_stale = true;
};

} // namespace zev
