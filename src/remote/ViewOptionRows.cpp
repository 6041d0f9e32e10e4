#include "remote/ViewOptionRows.h"

#include "core/Hints.h"
#include "data/DatasetTypes.h"
#include "data/DisplaySettings.h"
#include "remote/DisplayModel.h"
#include "remote/DisplayRows.h"
#include "remote/PageCodes.h"
#include "remote/SpectrumEvaluation.h"
#include "remote/TimeAnalysis.h"
#include "remote/ValueFormat.h"

#include <QCoreApplication>

namespace zev {
namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("zev", text);
}

const QStringList kUnits = QStringLiteral("dBm,dBV,dBmV,dBuV,dBV/m,dBmV/m,dBuV/m,dBA/m,V/m,A/m,W/m^2,W/cm^2,%,A")
                               .split(QLatin1Char(','));

// The dataset type that a page code shows.
int TypeOfPage(int pageCode)
{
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
    return pageCode >= PAGE_UMTS_TABLE && pageCode <= PAGE_UMTS_GRAPH;
}

// Pages that draw a chart with a marker: all but the tables and value pages.
bool HasMarker(int pageCode)
{
    return pageCode == PAGE_SPECTRUM || pageCode == PAGE_UMTS_BAR_GRAPH || pageCode == PAGE_UMTS_MIXED
        || pageCode == PAGE_UMTS_GRAPH || pageCode == PAGE_TIME_GRAPH || pageCode == PAGE_TIME_MIXED;
}

// Pages that draw a line.
bool HasLine(int pageCode)
{
    return pageCode == PAGE_SPECTRUM || pageCode == PAGE_UMTS_MIXED || pageCode == PAGE_UMTS_GRAPH
        || pageCode == PAGE_TIME_GRAPH || pageCode == PAGE_TIME_MIXED;
}

bool HasHistoryGraph(int pageCode)
{
    return pageCode == PAGE_UMTS_MIXED || pageCode == PAGE_UMTS_GRAPH || pageCode == PAGE_TIME_GRAPH
        || pageCode == PAGE_TIME_MIXED;
}

ViewOptionRow Title(const char* text)
{
    return {ViewOptionKind::Title, ViewOption::None, Tr(text), QString(), {}};
}

ViewOptionRow Button(ViewOption option, const char* text)
{
    return {ViewOptionKind::Button, option, Tr(text), QString(), {}};
}

ViewOptionRow Switch(ViewOption option, const char* text, bool on)
{
    return {ViewOptionKind::Switch, option, Tr(text), on ? QStringLiteral("ON") : QStringLiteral("OFF"),
            {QStringLiteral("ON"), QStringLiteral("OFF")}};
}

ViewOptionRow List(ViewOption option, const char* text, const QString& value, const QStringList& choices)
{
    return {ViewOptionKind::List, option, Tr(text), value, choices};
}

ViewOptionRow Value(ViewOption option, const char* text, const QString& value)
{
    return {ViewOptionKind::Value, option, Tr(text), value, {}};
}

ViewOptionRow Color(ViewOption option, const char* text, const QString& value)
{
    return {ViewOptionKind::Color, option, Tr(text), value, {}};
}

QString Setting(const CDisplayModel& model, int label)
{
    return DisplaySettingText(model, label);
}

QString LevelText(const CDisplayModel& model, double level)
{
    return FormatValue(DisplayLevel(model, level), DisplayUnit(model), true);
}

void AddUnitSection(std::vector<ViewOptionRow>& rows, const CDisplayModel& model)
{
    rows.push_back(Title("Unit"));
    QStringList units;
    for (const QString& unit : UnitsOfSameQuantity(model.Dataset()->UnitKeyword()))
        units << UnitDisplayText(unit);
    rows.push_back(List(ViewOption::Unit, "Unit", UnitDisplayText(DisplayUnit(model)), units));
    rows.push_back(List(ViewOption::NumberFormat, "Number Format", Setting(model, setting::NumberFormat),
                        {QStringLiteral("NORMAL"), QStringLiteral("EXPONENTIAL")}));
}

void AddDisplaySection(std::vector<ViewOptionRow>& rows, const CDisplayModel& model, int pageCode)
{
    rows.push_back(Title("Display"));
    if (pageCode == PAGE_SPECTRUM || IsTimePage(pageCode)) {
        rows.push_back(List(ViewOption::YScaleRange, "Y-Scale Range",
                            QString::asprintf("%.0f dB", model.YScaleRange()),
                            {QStringLiteral("20 dB"), QStringLiteral("40 dB"), QStringLiteral("60 dB"),
                             QStringLiteral("80 dB"), QStringLiteral("100 dB")}));
        rows.push_back(Value(ViewOption::YScaleRef, "Y-Scale Ref", LevelText(model, model.YScaleRef())));
        rows.push_back(Button(ViewOption::YScaleAuto, "Y-Scale Auto"));
    }
    if (IsTimePage(pageCode) || HasHistoryGraph(pageCode)) {
        rows.push_back(List(ViewOption::ObservationLength, "Observ. Length",
                            QStringLiteral("%1 min").arg(ObservationMinutes(model)),
                            {QStringLiteral("1 min"), QStringLiteral("2 min"), QStringLiteral("3 min"),
                             QStringLiteral("5 min"), QStringLiteral("6 min"), QStringLiteral("10 min"),
                             QStringLiteral("20 min"), QStringLiteral("30 min"), QStringLiteral("50 min"),
                             QStringLiteral("60 min")}));
    }
}

void AddMarkerSection(std::vector<ViewOptionRow>& rows)
{
    rows.push_back(Title("Marker"));
    rows.push_back(Button(ViewOption::HighestPeak, "Highest Peak"));
    rows.push_back(Button(ViewOption::NextPeakRight, "Next Peak Right"));
    rows.push_back(Button(ViewOption::NextPeakLeft, "Next Peak Left"));
    rows.push_back(Button(ViewOption::NextHigherPeak, "Next Higher Peak"));
    rows.push_back(Button(ViewOption::NextLowerPeak, "Next Lower Peak"));
}

void AddZoomSection(std::vector<ViewOptionRow>& rows, const CDisplayModel& model, int pageCode)
{
    rows.push_back(Title("Graphical Zoom"));
    rows.push_back(Value(ViewOption::YMinimum, "Y-Minimum", Setting(model, setting::YMinimum)));
    rows.push_back(Value(ViewOption::YMaximum, "Y-Maximum", Setting(model, setting::YMaximum)));
    if (pageCode == PAGE_SPECTRUM) {
        const FrequencyRange range = model.Spectrum().zoomSet
            ? FrequencyRange{model.Spectrum().zoomMin, model.Spectrum().zoomMax}
            : FrequencyRange{};
        rows.push_back(Value(ViewOption::Fmin, "Fmin", QString::asprintf("%.3f MHz", range.min / 1e6)));
        rows.push_back(Value(ViewOption::Fmax, "Fmax", QString::asprintf("%.3f MHz", range.max / 1e6)));
    } else {
        const double length = ObservationMinutes(model) * 60.0;
        rows.push_back(Value(ViewOption::MinimumTime, "Minimum Time", ZoomLimitText(-length, -length)));
        rows.push_back(Value(ViewOption::MaximumTime, "Maximum Time", ZoomLimitText(0.0, -length)));
    }
    rows.push_back(Button(ViewOption::FullSpan, "100%"));
}

} // namespace

QStringList UnitsOfSameQuantity(const QString& unitKeyword)
{
    const QString quantity = QuantityOfUnit(unitKeyword);
    QStringList units;
    for (const QString& unit : kUnits) {
        if (!quantity.isEmpty() && QuantityOfUnit(unit) == quantity)
            units << unit;
    }
    return units.isEmpty() ? QStringList{unitKeyword} : units;
}

std::vector<ViewOptionRow> ViewOptionRowsFor(const CDisplayModel& model, int pageCode)
{
    std::vector<ViewOptionRow> rows;
    if (model.IsEmpty() || TypeOfPage(pageCode) == 0 || TypeOfPage(pageCode) != model.DatasetType())
        return rows;
    const bool stored = model.ShowsStored();
    if (stored)
        AddUnitSection(rows, model);
    // The scales and the observation length follow the instrument: live only.
    if (!stored && (pageCode == PAGE_SPECTRUM || IsTimePage(pageCode) || HasHistoryGraph(pageCode)))
        AddDisplaySection(rows, model, pageCode);
    if (HasMarker(pageCode))
        AddMarkerSection(rows);
    if (pageCode == PAGE_SPECTRUM) {
        rows.push_back(Title("Evaluation"));
        rows.push_back(Switch(ViewOption::Integration, "Integration", IntegrationOn(model)));
        const FrequencyRange band = model.Spectrum().bandSet
            ? FrequencyRange{model.Spectrum().bandMin, model.Spectrum().bandMax}
            : FrequencyRange{};
        rows.push_back(Value(ViewOption::FIntMin, "FInt min", QString::asprintf("%.3f MHz", band.min / 1e6)));
        rows.push_back(Value(ViewOption::FIntMax, "FInt max", QString::asprintf("%.3f MHz", band.max / 1e6)));
    }
    if (pageCode == PAGE_PEAK_TABLE) {
        rows.push_back(Title("Evaluation"));
        rows.push_back(List(ViewOption::Peaks, "Set No. of Peaks", Setting(model, setting::Peaks),
                            QStringLiteral("50,30,20,10,5,3,2,1").split(QLatin1Char(','))));
        rows.push_back(Switch(ViewOption::Threshold, "Threshold", ThresholdOn(model)));
        rows.push_back(Value(ViewOption::ThresholdValue, "Set Threshold", LevelText(model, ThresholdLevel(model))));
    }
    if (pageCode == PAGE_SAFETY) {
        rows.push_back(Title("Display"));
        rows.push_back(Switch(ViewOption::CondensedTable, "Cond. Table",
                              Setting(model, setting::Display) == QLatin1String("CONDENSED")));
    }
    if (IsUmtsPage(pageCode)) {
        rows.push_back(Title("UMTS"));
        QString column = Setting(model, setting::Column);
        column = column == QLatin1String("MAX_VALUE") ? QStringLiteral("MAX VALUE")
            : column == QLatin1String("CELL")         ? QStringLiteral("CELL NAME")
                                                      : column;
        rows.push_back(List(ViewOption::Column, "Column", column,
                            {QStringLiteral("CODE"), QStringLiteral("VALUE"), QStringLiteral("MAX VALUE"),
                             QStringLiteral("CELL NAME")}));
        rows.push_back(Switch(ViewOption::ExtrPol, "Extr. Pol", Setting(model, setting::ExtrPol) == QLatin1String("ON")));
        rows.push_back(Value(ViewOption::ExtrPolFactor, "Extr. Pol Factor",
                             QString::asprintf("%.3f", FieldNumber(model.Settings().Setting(setting::ExtrPolFactor), 1.0))));
        rows.push_back(List(ViewOption::MarkerPosition, "Marker Position", Setting(model, setting::MarkerPosition),
                            {QStringLiteral("ACT"), QStringLiteral("MAX")}));
        rows.push_back(Color(ViewOption::ScrCodeColor, "Scr. Code Color", Setting(model, setting::ScrCodeColor)));
        rows.push_back(Color(ViewOption::TotalAnalogColor, "Total/Analog Color",
                             Setting(model, setting::TotalAnalogColor)));
    }
    if (stored && (pageCode == PAGE_SPECTRUM || pageCode == PAGE_TIME_GRAPH || pageCode == PAGE_TIME_MIXED))
        AddZoomSection(rows, model, pageCode);
    if (HasLine(pageCode)) {
        rows.push_back(Title("Line"));
        rows.push_back(List(ViewOption::LineWidth, "Line Width", Setting(model, setting::LineWidth),
                            QStringLiteral("1,2,3,4,5").split(QLatin1Char(','))));
        rows.push_back(Color(ViewOption::LineColor, "Line Color", Setting(model, setting::SpectrumColor)));
    }
    rows.push_back(Button(ViewOption::ResetSettings, "Reset Settings"));
    return rows;
}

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
