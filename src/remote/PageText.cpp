/*
 * Builds the clipboard text of one remote-view page. PageClipboardText dispatches on the page code
 * to a builder per data kind. Each builder casts the model's dataset to its own type and returns
 * empty text when that cast fails or the page has no text. Title or information lines come first,
 * one per line. Grids follow as TabSeparated text, and history pages add their curve over the
 * observation length. The spectrum graph itself gives no text; only its peak table is copied.
 */
#include "remote/PageText.h"

#include "data/ListData.h"
#include "data/SpecData.h"
#include "data/TabData.h"
#include "data/UtabData.h"
#include "data/ValData.h"
#include "remote/DisplayModel.h"
#include "remote/ListRows.h"
#include "remote/PageCodes.h"
#include "remote/SafetyRows.h"
#include "remote/SpectrumEvaluation.h"
#include "remote/TimeAnalysis.h"
#include "remote/UmtsDisplay.h"

#include <QCoreApplication>

namespace zev {
namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("zev", text);
}

QString Lines(const QStringList& lines)
{
    // Every line ends with a newline, the last one included, so a grid appended afterwards starts
    // on a line of its own.
    QString text;
    for (const QString& line : lines)
        text += line + QLatin1Char('\n');
    return text;
}

// The curve of a history graph over the observation length.
QString HistoryText(const CDisplayModel& model, const ValueStyle& style, const QString& valueTitle)
{
    // The window runs from -seconds up to 0, i.e. into the past. For example, 5 minutes of
    // observation gives a window of -300 to 0 seconds.
    const double seconds = ObservationMinutes(model) * 60.0;
    const HistoryCurve curve = HistoryWindow(ShownHistory(model), seconds, style);
    const TimeAxis axis = MakeTimeAxis(-seconds, 0.0, TimeAxisDivisions(ObservationMinutes(model)));
    std::vector<DisplayRow> rows;
    for (qsizetype i = 0; i < curve.times.size(); ++i) {
        // Times are in seconds and are divided by 60 when the axis counts minutes. So a point at
        // -150 seconds prints as "-2.50" on a minute axis.
        const double time = axis.minutes ? curve.times[i] / 60.0 : curve.times[i];
        rows.push_back({{QString::asprintf("%.2f", time), style.TextOfDisplayed(curve.levels[i])}});
    }
    return TabSeparated({axis.title, valueTitle}, rows);
}

QString SpectrumText(const CDisplayModel& model, int pageCode, const InstrumentState* state)
{
    const auto* spec = dynamic_cast<const CSpecData*>(model.Dataset());
    // Any page other than the peak table, including the spectrum graph, gives empty text here.
    if (!spec || pageCode != PAGE_PEAK_TABLE)
        return QString();
    const SpectrumGrid grid = GridOf(*spec);
    const QString unit = DisplayUnit(model);
    const NumberFormat format = DisplayNumberFormat(model, state);
    std::vector<DisplayRow> rows;
    int index = 0;
    // Rows are numbered from 1 in the order PeakTableRows gives. Each frequency is formatted
    // against the grid's first and last frequency.
    for (const SpectrumPeak& peak : PeakTableRows(model))
        rows.push_back({{QString::number(++index), FormatFrequency(peak.frequency, grid.fmin, grid.Last()),
                         FormatValue(DisplayLevel(model, peak.level), unit, true, format)}});
    return TabSeparated({Tr("Index"), Tr("Frequency"), Tr("Level")}, rows);
}

QString UmtsText(const CDisplayModel& model, int pageCode, const InstrumentState* state)
{
    const auto* utab = dynamic_cast<const CUtabData*>(model.Dataset());
    if (!utab)
        return QString();
    const UmtsView view = UmtsViewOf(model, state);
    // Every UMTS page starts with its title lines, which depend on the page code.
    QString text = Lines(UmtsTitleLines(*utab, view, pageCode));
    switch (pageCode) {
    case PAGE_UMTS_TABLE:
        return text + TabSeparated(UmtsTableHeaders(), UmtsTableRows(*utab, view));
    case PAGE_UMTS_MIXED:
        // The mixed page is the table followed by the history curve. The curve's column title
        // follows whether the graphs show maximum values.
        return text + TabSeparated(UmtsTableHeaders(), UmtsTableRows(*utab, view))
            + HistoryText(model, view.style, view.graphsMax ? Tr("Max. Value") : Tr("Value"));
    case PAGE_UMTS_BAR_GRAPH: {
        std::vector<DisplayRow> rows;
        for (const UmtsBar& bar : UmtsBars(*utab, view))
            rows.push_back({{bar.label, view.style.TextOfDisplayed(bar.level)}});
        return text + TabSeparated({Tr("Scrambling Code"), view.graphsMax ? Tr("Max. Value") : Tr("Value")}, rows);
    }
    case PAGE_UMTS_VALUE:
        // The value text gets a final newline, like the lines built by Lines.
        return text + UmtsValueText(*utab, view) + QLatin1Char('\n');
    case PAGE_UMTS_GRAPH:
        return text + HistoryText(model, view.style, view.graphsMax ? Tr("Max. Value") : Tr("Value"));
    default:
        return QString();
    }
}

QString TimeText(const CDisplayModel& model, int pageCode, const InstrumentState* state)
{
    const auto* val = dynamic_cast<const CValData*>(model.Dataset());
    if (!val)
        return QString();
    const ValueStyle style = ValueStyleOf(model, state);
    const TimeValueTexts texts = TimeValuePage(*val, ShownHistory(model), style);
    // The first information line is the time label with its text; the second is the value text as
    // it comes. A duty-cycle line is added only when a duty-cycle text exists.
    QStringList labels{Tr("Time:") + QLatin1Char('\t') + texts.time, texts.value};
    if (!texts.dutyCycle.isEmpty())
        labels << Tr("Duty Cycle:") + QLatin1Char('\t') + texts.dutyCycle + QLatin1Char(' ') + texts.dutyCycleNote;
    switch (pageCode) {
    case PAGE_TIME_VALUE:
        return Lines(labels);
    case PAGE_TIME_GRAPH:
        return HistoryText(model, style, Tr("Value"));
    case PAGE_TIME_MIXED:
        return Lines(labels) + HistoryText(model, style, Tr("Value"));
    default:
        return QString();
    }
}

} // namespace

QString PageClipboardText(const CDisplayModel& model, int pageCode, const InstrumentState* state)
{
    // An empty model gives empty text for every page code.
    if (model.IsEmpty())
        return QString();
    switch (pageCode) {
    case PAGE_SPECTRUM:
    case PAGE_PEAK_TABLE:
        return SpectrumText(model, pageCode, state);
    case PAGE_SAFETY: {
        const std::vector<DisplayRow> rows = SafetyRows(model, state);
        // With no rows, the result is empty text rather than a header line alone.
        return rows.empty() ? QString() : TabSeparated(SafetyHeaders(), rows);
    }
    case PAGE_UMTS_TABLE:
    case PAGE_UMTS_BAR_GRAPH:
    case PAGE_UMTS_MIXED:
    case PAGE_UMTS_VALUE:
    case PAGE_UMTS_GRAPH:
        return UmtsText(model, pageCode, state);
    case PAGE_TIME_VALUE:
    case PAGE_TIME_GRAPH:
    case PAGE_TIME_MIXED:
        return TimeText(model, pageCode, state);
    case PAGE_LIST:
        // The list page copies the list's own text, without title lines.
        if (const auto* list = dynamic_cast<const CListData*>(model.Dataset()))
            return ListClipboardText(*list, ValueStyleOf(model, state));
        return QString();
    default:
        return QString();
    }
}

} // namespace zev
