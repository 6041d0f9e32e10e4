/*
 * Builds the rows of the "Dataset View Options" bar for one page code and the dataset the display
 * model shows, and decides when the bar's grid is rebuilt. ViewOptionRowsFor first checks that the
 * page fits the model's dataset type. It then appends sections in a fixed order: unit (stored
 * data), display scales (live data), marker, evaluation, safety, UMTS, zoom (stored spectra and
 * time graphs), line, and a closing reset button. Small builders fill each row's label, value text
 * and choices, plus the edit dialog kind, current number and limits for value cells.
 * ViewOptionsRebuild keeps one pending-rebuild flag that hint handling sets and consumes.
 */
#include "remote/ViewOptionRows.h"

#include "core/Hints.h"
#include "data/DatasetTypes.h"
#include "data/DisplaySettings.h"
#include "link/InstrumentState.h"
#include "remote/DisplayModel.h"
#include "data/SpecData.h"
#include "remote/DisplayRows.h"
#include "remote/LevelAxis.h"
#include "remote/PageCodes.h"
#include "remote/SpectrumEvaluation.h"
#include "remote/TimeAnalysis.h"
#include "remote/ValueFormat.h"

#include <QCoreApplication>

namespace zev {
namespace {

QString Tr(const char* text)
{
    // Labels reach the builders marked with QT_TRANSLATE_NOOP only, so this is where they are
    // actually translated, in the same "zev" context they were marked in.
    return QCoreApplication::translate("zev", text);
}

// Limits the instrument state gives for live levels.
constexpr int kMeasRangeLimits = 381;
// Both constants are labels passed to InstrumentState::Limit, not levels themselves; StateLimits
// gives no limits when the state holds no slot under the label.
constexpr int kThresholdLimits = 597;
// The extrapolation factor multiplies a power: any positive number up to this.
constexpr double kMaxExtrapolationFactor = 1000.0;

// The candidate units in the order the Unit drop-down offers them: UnitsOfSameQuantity filters
// this list without reordering it.
const QStringList kUnits = QStringLiteral("dBm,dBV,dBmV,dBuV,dBV/m,dBmV/m,dBuV/m,dBA/m,V/m,A/m,W/m^2,W/cm^2,%,A")
                               .split(QLatin1Char(','));

// The dataset type that a page code shows.
int TypeOfPage(int pageCode)
{
    // Spectrum and peak table share TypeSpec, and the UMTS pages share TypeUtab, so one dataset
    // serves several pages; 0 means an unknown page, for which ViewOptionsRowsFor builds no rows.
    switch (pageCode) {
    case PAGE_SPECTRUM:
    case PAGE_PEAK_TABLE:
        return TypeSpec;
    case PAGE_SAFETY:
        return TypeTab;
    case PAGE_LIST:
        return TypeList;
    case PAGE_TIME_VALUE:
    case PAGE_TIME_GRAPH:
    case PAGE_TIME_MIXED:
        return TypeVal;
    case PAGE_UMTS_TABLE:
    case PAGE_UMTS_BAR_GRAPH:
    case PAGE_UMTS_MIXED:
    case PAGE_UMTS_VALUE:
    case PAGE_UMTS_GRAPH:
        return TypeUtab;
    default:
        return 0;
    }
}

bool IsTimePage(int pageCode)
{
    return pageCode == PAGE_TIME_VALUE || pageCode == PAGE_TIME_GRAPH || pageCode == PAGE_TIME_MIXED;
}

bool IsUmtsPage(int pageCode)
{
    // A range test: it relies on the UMTS page codes running contiguously from PAGE_UMTS_TABLE to
    // PAGE_UMTS_GRAPH, so a UMTS code outside that span would not count.
    return pageCode >= PAGE_UMTS_TABLE && pageCode <= PAGE_UMTS_GRAPH;
}

// Pages that draw a chart with a marker: all but the tables and value pages.
bool HasMarker(int pageCode)
{
    // The UMTS bar graph gets a marker but no line (compare HasLine), so it shows the marker
    // buttons without a Line section.
    return pageCode == PAGE_SPECTRUM || pageCode == PAGE_UMTS_BAR_GRAPH || pageCode == PAGE_UMTS_MIXED
        || pageCode == PAGE_UMTS_GRAPH || pageCode == PAGE_TIME_GRAPH || pageCode == PAGE_TIME_MIXED;
}

// Pages that draw a line.
bool HasLine(int pageCode)
{
    return pageCode == PAGE_SPECTRUM || pageCode == PAGE_UMTS_MIXED || pageCode == PAGE_UMTS_GRAPH
        || pageCode == PAGE_TIME_GRAPH || pageCode == PAGE_TIME_MIXED;
}

// Pages that draw levels on a Y scale: the spectrum, the time graphs and
// the UMTS bar and history graphs.
bool HasLevelScale(int pageCode)
{
    return pageCode == PAGE_SPECTRUM || IsTimePage(pageCode) || pageCode == PAGE_UMTS_BAR_GRAPH
        || pageCode == PAGE_UMTS_MIXED || pageCode == PAGE_UMTS_GRAPH;
}

bool HasHistoryGraph(int pageCode)
{
    // Together with IsTimePage this decides the Observation Length list; PAGE_TIME_VALUE has no
    // history graph but still gets the list through IsTimePage.
    return pageCode == PAGE_UMTS_MIXED || pageCode == PAGE_UMTS_GRAPH || pageCode == PAGE_TIME_GRAPH
        || pageCode == PAGE_TIME_MIXED;
}

// Value-cell fields (edit kind, number, unit, limits) keep their defaults here; only Value fills
// them.
ViewOptionRow Row(ViewOptionKind kind, ViewOption option, const char* text, const QString& value = QString(),
                  const QStringList& choices = {})
{
    ViewOptionRow row;
    row.kind = kind;
    row.option = option;
    row.label = Tr(text);
    row.value = value;
    row.choices = choices;
    return row;
}

ViewOptionRow Title(const char* text)
{
    return Row(ViewOptionKind::Title, ViewOption::None, text);
}

ViewOptionRow Button(ViewOption option, const char* text)
{
    return Row(ViewOptionKind::Button, option, text);
}

ViewOptionRow Switch(ViewOption option, const char* text, bool on)
{
    // The choices are always "ON" then "OFF", and the value is one of them, so the shown text
    // always matches a choice.
    return Row(ViewOptionKind::Switch, option, text, on ? QStringLiteral("ON") : QStringLiteral("OFF"),
               {QStringLiteral("ON"), QStringLiteral("OFF")});
}

ViewOptionRow List(ViewOption option, const char* text, const QString& value, const QStringList& choices)
{
    return Row(ViewOptionKind::List, option, text, value, choices);
}

// A value cell edited in the dialog of `kind` within `limits`.
ViewOptionRow Value(ViewOption option, const char* text, const QString& value, ValueEditKind kind, double number,
                    const ValueLimits& limits, const QString& unit = QString())
{
    ViewOptionRow row = Row(ViewOptionKind::Value, option, text, value);
    row.editKind = kind;
    row.number = number;
    row.limits = limits;
    row.unit = unit;
    return row;
}

// Orders the bounds, so Closed(0, -600) yields low -600 and high 0; unlike the default-constructed
// limits returned elsewhere, these have known set.
ValueLimits Closed(double low, double high)
{
    ValueLimits limits;
    limits.known = true;
    limits.low = std::min(low, high);
    limits.high = std::max(low, high);
    return limits;
}

// The limits of a live level from the instrument state; none for stored
// datasets, whose levels the instrument never sees.
ValueLimits StateLimits(const CDisplayModel& model, const InstrumentState* state, int label)
{
    // Stored datasets and a missing state both leave the level unlimited in the dialog.
    if (!state || !model.ShowsLive())
        return {};
    const LimitSlot* slot = state->Limit(label);
    // A slot lacking either bound gives no limits at all rather than a half-open range.
    if (!slot || !slot->low || !slot->high)
        return {};
    return Closed(FieldNumber(slot->low.get()), FieldNumber(slot->high.get()));
}

// The frequencies the spectrum spans: what zoom and band limits may take.
ValueLimits SpectrumLimits(const CDisplayModel& model)
{
    // Any dataset that is not a spectrum yields unknown limits, so the frequency dialogs then
    // accept any value.
    const auto* spec = dynamic_cast<const CSpecData*>(model.Dataset());
    if (!spec)
        return {};
    const FrequencyRange span = GridOf(*spec).Span();
    return Closed(span.min, span.max);
}

// A frequency cell: MHz with three decimals.
ViewOptionRow FrequencyCell(ViewOption option, const char* text, double hertz, const ValueLimits& limits)
{
    // The text is in MHz while number stays in hertz for the dialog: 935200000 Hz shows "935.200
    // MHz" with number 935200000.
    return Value(option, text, QString::asprintf("%.3f MHz", hertz / 1e6), ValueEditKind::Frequency, hertz, limits);
}

// A level cell: shown and edited in the display unit.
ViewOptionRow LevelCell(ViewOption option, const char* text, const CDisplayModel& model, double displayed,
                        const ValueLimits& limits)
{
    // `displayed` must already be converted to the display unit (callers use DisplayLevel or the
    // level axis); the dialog's unit text comes from the same unit, so text, number and dialog
    // agree.
    const QString unit = DisplayUnit(model);
    return Value(option, text, FormatValue(displayed, unit, true), ValueEditKind::Value, displayed, limits,
                 UnitDisplayText(unit));
}

ViewOptionRow Color(ViewOption option, const char* text, const QString& value)
{
    return Row(ViewOptionKind::Color, option, text, value);
}

QString Setting(const CDisplayModel& model, int label)
{
    return DisplaySettingText(model, label);
}

void AddUnitSection(std::vector<ViewOptionRow>& rows, const CDisplayModel& model)
{
    rows.push_back(Title(QT_TRANSLATE_NOOP("zev", "Unit")));
    QStringList units;
    // The choices come from the dataset's own unit keyword, while the current value uses the
    // display unit; the value matches a choice only when the display unit is one of that
    // quantity's units.
    for (const QString& unit : UnitsOfSameQuantity(model.Dataset()->UnitKeyword()))
        units << UnitDisplayText(unit);
    rows.push_back(
        List(ViewOption::Unit, QT_TRANSLATE_NOOP("zev", "Unit"), UnitDisplayText(DisplayUnit(model)), units));
    rows.push_back(List(ViewOption::NumberFormat, QT_TRANSLATE_NOOP("zev", "Number Format"),
                        Setting(model, setting::NumberFormat),
                        {QStringLiteral("NORMAL"), QStringLiteral("EXPONENTIAL")}));
}

void AddDisplaySection(std::vector<ViewOptionRow>& rows, const CDisplayModel& model, int pageCode,
                       const InstrumentState* state)
{
    rows.push_back(Title(QT_TRANSLATE_NOOP("zev", "Display")));
    if (HasLevelScale(pageCode)) {
        // Formatted without decimals so a range of 60.0 reads "60 dB", the same text as the list
        // choice; a range outside the list shows a text that no choice matches.
        rows.push_back(List(ViewOption::YScaleRange, QT_TRANSLATE_NOOP("zev", "Y-Scale Range"),
                            QString::asprintf("%.0f dB", model.YScaleRange()),
                            {QStringLiteral("20 dB"), QStringLiteral("40 dB"), QStringLiteral("60 dB"),
                             QStringLiteral("80 dB"), QStringLiteral("100 dB")}));
        // The reference is stored in the model's base unit and converted here for display; its
        // limits come from the instrument's measurement-range slot.
        rows.push_back(LevelCell(ViewOption::YScaleRef, QT_TRANSLATE_NOOP("zev", "Y-Scale Ref"), model,
                                 DisplayLevel(model, model.YScaleRef()),
                                 StateLimits(model, state, kMeasRangeLimits)));
        rows.push_back(Button(ViewOption::YScaleAuto, QT_TRANSLATE_NOOP("zev", "Y-Scale Auto")));
    }
    if (IsTimePage(pageCode) || HasHistoryGraph(pageCode)) {
        rows.push_back(List(ViewOption::ObservationLength, QT_TRANSLATE_NOOP("zev", "Observ. Length"),
                            QStringLiteral("%1 min").arg(ObservationMinutes(model)),
                            {QStringLiteral("1 min"), QStringLiteral("2 min"), QStringLiteral("3 min"),
                             QStringLiteral("5 min"), QStringLiteral("6 min"), QStringLiteral("10 min"),
                             QStringLiteral("20 min"), QStringLiteral("30 min"), QStringLiteral("50 min"),
                             QStringLiteral("60 min")}));
    }
}

void AddMarkerSection(std::vector<ViewOptionRow>& rows)
{
    rows.push_back(Title(QT_TRANSLATE_NOOP("zev", "Marker")));
    rows.push_back(Button(ViewOption::HighestPeak, QT_TRANSLATE_NOOP("zev", "Highest Peak")));
    rows.push_back(Button(ViewOption::NextPeakRight, QT_TRANSLATE_NOOP("zev", "Next Peak Right")));
    rows.push_back(Button(ViewOption::NextPeakLeft, QT_TRANSLATE_NOOP("zev", "Next Peak Left")));
    rows.push_back(Button(ViewOption::NextHigherPeak, QT_TRANSLATE_NOOP("zev", "Next Higher Peak")));
    rows.push_back(Button(ViewOption::NextLowerPeak, QT_TRANSLATE_NOOP("zev", "Next Lower Peak")));
}

void AddZoomSection(std::vector<ViewOptionRow>& rows, const CDisplayModel& model, int pageCode)
{
    rows.push_back(Title(QT_TRANSLATE_NOOP("zev", "Graphical Zoom")));
    // The levels may be zoomed within the level axis of the page.
    const LevelZoom levels = LevelZoomOf(model);
    // Zooming is bounded by the full axis, while the cells show the currently zoomed part.
    const ValueLimits levelLimits = Closed(levels.full.bottom, levels.full.top);
    rows.push_back(LevelCell(ViewOption::YMinimum, QT_TRANSLATE_NOOP("zev", "Y-Minimum"), model, levels.shown.bottom,
                             levelLimits));
    rows.push_back(LevelCell(ViewOption::YMaximum, QT_TRANSLATE_NOOP("zev", "Y-Maximum"), model, levels.shown.top,
                             levelLimits));
    if (pageCode == PAGE_SPECTRUM) {
        const auto* spec = dynamic_cast<const CSpecData*>(model.Dataset());
        // Falls back to a default-constructed range when the dataset is not a spectrum, so the
        // cells still appear.
        const FrequencyRange range = spec ? ZoomRange(model.Spectrum(), GridOf(*spec)) : FrequencyRange{};
        const ValueLimits limits = SpectrumLimits(model);
        rows.push_back(FrequencyCell(ViewOption::Fmin, QT_TRANSLATE_NOOP("zev", "Fmin"), range.min, limits));
        rows.push_back(FrequencyCell(ViewOption::Fmax, QT_TRANSLATE_NOOP("zev", "Fmax"), range.max, limits));
    } else {
        const TimeWindow window = TimeWindowOf(model);
        // Times count back from the newest sample at 0, so a window 600 s long accepts -600 to 0 s
        // for both limits.
        const ValueLimits limits = Closed(-window.length, 0.0);
        rows.push_back(Value(ViewOption::MinimumTime, QT_TRANSLATE_NOOP("zev", "Minimum Time"),
                             ZoomLimitText(window.min, window.min), ValueEditKind::Time, window.min, limits));
        rows.push_back(Value(ViewOption::MaximumTime, QT_TRANSLATE_NOOP("zev", "Maximum Time"),
                             ZoomLimitText(window.max, window.min), ValueEditKind::Time, window.max, limits));
    }
    rows.push_back(Button(ViewOption::FullSpan, QT_TRANSLATE_NOOP("zev", "100%")));
}

} // namespace

QStringList UnitsOfSameQuantity(const QString& unitKeyword)
{
    // An unknown keyword gives an empty quantity, which no entry matches, so the list falls back
    // to the keyword alone; a known quantity whose units are all missing from kUnits does the
    // same.
    const QString quantity = QuantityOfUnit(unitKeyword);
    QStringList units;
    for (const QString& unit : kUnits) {
        if (!quantity.isEmpty() && QuantityOfUnit(unit) == quantity)
            units << unit;
    }
    return units.isEmpty() ? QStringList{unitKeyword} : units;
}

std::vector<ViewOptionRow> ViewOptionRowsFor(const CDisplayModel& model, int pageCode, const InstrumentState* state)
{
    std::vector<ViewOptionRow> rows;
    // For example, the spectrum page while a safety table is shown gives no rows at all, not even
    // the reset button.
    if (model.IsEmpty() || TypeOfPage(pageCode) == 0 || TypeOfPage(pageCode) != model.DatasetType())
        return rows;
    // Stored data gets the unit section and the zoom section; live data gets the scale and
    // observation-length section; the remaining sections do not depend on this.
    const bool stored = model.ShowsStored();
    if (stored)
        AddUnitSection(rows, model);
    // The scales and the observation length follow the instrument: live only.
    if (!stored && (HasLevelScale(pageCode) || HasHistoryGraph(pageCode)))
        AddDisplaySection(rows, model, pageCode, state);
    if (HasMarker(pageCode))
        AddMarkerSection(rows);
    if (pageCode == PAGE_SPECTRUM) {
        rows.push_back(Title(QT_TRANSLATE_NOOP("zev", "Evaluation")));
        rows.push_back(
            Switch(ViewOption::Integration, QT_TRANSLATE_NOOP("zev", "Integration"), IntegrationOn(model)));
        const auto* spec = dynamic_cast<const CSpecData*>(model.Dataset());
        // The integration band's limits are the spectrum's span, the same as the zoom frequencies.
        const FrequencyRange band = spec ? BandRange(model.Spectrum(), GridOf(*spec)) : FrequencyRange{};
        const ValueLimits limits = SpectrumLimits(model);
        rows.push_back(FrequencyCell(ViewOption::FIntMin, QT_TRANSLATE_NOOP("zev", "FInt min"), band.min, limits));
        rows.push_back(FrequencyCell(ViewOption::FIntMax, QT_TRANSLATE_NOOP("zev", "FInt max"), band.max, limits));
    }
    if (pageCode == PAGE_PEAK_TABLE) {
        rows.push_back(Title(QT_TRANSLATE_NOOP("zev", "Evaluation")));
        // The current value is the setting's text as stored, so it is selected only when it equals
        // one of these count texts.
        rows.push_back(List(ViewOption::Peaks, QT_TRANSLATE_NOOP("zev", "Set No. of Peaks"),
                            Setting(model, setting::Peaks),
                            QStringLiteral("50,30,20,10,5,3,2,1").split(QLatin1Char(','))));
        rows.push_back(Switch(ViewOption::Threshold, QT_TRANSLATE_NOOP("zev", "Threshold"), ThresholdOn(model)));
        rows.push_back(LevelCell(ViewOption::ThresholdValue, QT_TRANSLATE_NOOP("zev", "Set Threshold"), model,
                                 DisplayLevel(model, ThresholdLevel(model)),
                                 StateLimits(model, state, kThresholdLimits)));
    }
    if (pageCode == PAGE_SAFETY) {
        rows.push_back(Title(QT_TRANSLATE_NOOP("zev", "Display")));
        // ON only for the exact setting text "CONDENSED"; any other or missing text shows OFF.
        rows.push_back(Switch(ViewOption::CondensedTable, QT_TRANSLATE_NOOP("zev", "Cond. Table"),
                              Setting(model, setting::Display) == QLatin1String("CONDENSED")));
    }
    if (IsUmtsPage(pageCode)) {
        rows.push_back(Title(QT_TRANSLATE_NOOP("zev", "UMTS")));
        QString column = Setting(model, setting::Column);
        // The settings hold MAX_VALUE and CELL while the list shows texts with spaces; other texts
        // such as CODE and VALUE pass through unchanged.
        column = column == QLatin1String("MAX_VALUE") ? QStringLiteral("MAX VALUE")
            : column == QLatin1String("CELL")         ? QStringLiteral("CELL NAME")
                                                      : column;
        rows.push_back(List(ViewOption::Column, QT_TRANSLATE_NOOP("zev", "Column"), column,
                            {QStringLiteral("CODE"), QStringLiteral("VALUE"), QStringLiteral("MAX VALUE"),
                             QStringLiteral("CELL NAME")}));
        rows.push_back(Switch(ViewOption::ExtrPol, QT_TRANSLATE_NOOP("zev", "Extr. Pol"),
                              Setting(model, setting::ExtrPol) == QLatin1String("ON")));
        // A missing or unreadable factor shows as 1.000.
        const double factor = FieldNumber(model.Settings().Setting(setting::ExtrPolFactor), 1.0);
        ValueLimits factorLimits = Closed(0.0, kMaxExtrapolationFactor);
        // lowOpen excludes 0 itself, so the dialog accepts factors above 0 up to 1000.
        factorLimits.lowOpen = true;
        rows.push_back(Value(ViewOption::ExtrPolFactor, QT_TRANSLATE_NOOP("zev", "Extr. Pol Factor"),
                             QString::asprintf("%.3f", factor), ValueEditKind::Value, factor, factorLimits));
        rows.push_back(List(ViewOption::MarkerPosition, QT_TRANSLATE_NOOP("zev", "Marker Position"),
                            Setting(model, setting::MarkerPosition), {QStringLiteral("ACT"), QStringLiteral("MAX")}));
        rows.push_back(Color(ViewOption::ScrCodeColor, QT_TRANSLATE_NOOP("zev", "Scr. Code Color"),
                             Setting(model, setting::ScrCodeColor)));
        rows.push_back(Color(ViewOption::TotalAnalogColor, QT_TRANSLATE_NOOP("zev", "Total/Analog Color"),
                             Setting(model, setting::TotalAnalogColor)));
    }
    // Only stored spectra and the two time graphs can be zoomed; the time value page and the UMTS
    // pages never get zoom cells.
    if (stored && (pageCode == PAGE_SPECTRUM || pageCode == PAGE_TIME_GRAPH || pageCode == PAGE_TIME_MIXED))
        AddZoomSection(rows, model, pageCode);
    if (HasLine(pageCode)) {
        rows.push_back(Title(QT_TRANSLATE_NOOP("zev", "Line")));
        rows.push_back(List(ViewOption::LineWidth, QT_TRANSLATE_NOOP("zev", "Line Width"),
                            Setting(model, setting::LineWidth), QStringLiteral("1,2,3,4,5").split(QLatin1Char(','))));
        // Every line page, time and UMTS pages included, reads its colour from the SpectrumColor
        // setting.
        rows.push_back(Color(ViewOption::LineColor, QT_TRANSLATE_NOOP("zev", "Line Color"),
                             Setting(model, setting::SpectrumColor)));
    }
    // Appended whenever any rows are built, so every non-empty bar ends with the reset button.
    rows.push_back(Button(ViewOption::ResetSettings, QT_TRANSLATE_NOOP("zev", "Reset Settings")));
    return rows;
}

// Trace for live data: a display change each second returns false and leaves the flag untouched; a
// sequence end sets the flag without rebuilding; the next display change returns true and clears
// it, so the following second is ignored again. Hints other than the three are ignored without
// touching the flag, and because the flag starts true, the first qualifying hint always rebuilds.
bool ViewOptionsRebuild::OnHint(int hint, bool live, bool hold)
{
    if (hint == HINT_SEQUENCE_END) {
        m_stale = true;
        return false;
    }
    if (hint != HINT_DISPLAY_CHANGED && hint != HINT_LIVE_CLEARED && hint != HINT_BAND_RANGE)
        return false;
    if (hint == HINT_DISPLAY_CHANGED && live && !m_stale && !hold)
        return false;
    m_stale = false;
    return true;
}

} // namespace zev
