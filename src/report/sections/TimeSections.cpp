/*
 * Builds the time-analysis "Value" section and the "History" section shared with UTAB as
 * PageSections over local functions. The value section prints the time, the value in bold and,
 * when present, the duty cycle; the history section prints a chart, with a "Total" caption above
 * it for UTAB data.
 */
#include "report/sections/TimeSections.h"

#include "data/UtabData.h"
#include "data/ValData.h"
#include "remote/DisplayModel.h"
#include "remote/TimeAnalysis.h"
#include "remote/UmtsDisplay.h"
#include "report/CEasyReport.h"
#include "report/sections/HistoryChartPicture.h"
#include "report/sections/LabelTable.h"
#include "report/sections/PageSection.h"

#include <QCoreApplication>

namespace zev {
namespace {

// The page's own captions.
QString Tr(const char* text)
{
    return QCoreApplication::translate("zev", text);
}

// Height of the history chart on the page, in report units.
constexpr double kChartHeight = 900.0;

void AddTimeValue(CEasyReport& report, const ReportContext& context)
{
    const CDisplayModel& model = context.model;
    // Only VAL datasets print anything here; any other dataset leaves the heading without content.
    const auto* val = model.IsEmpty() ? nullptr : dynamic_cast<const CValData*>(model.Dataset());
    if (!val)
        return;
    const TimeValueTexts texts = TimeValuePage(*val, ShownHistory(model), ValueStyleOf(model, context.state));
    // Two pairs per row gives four columns 25 wide; the single pair takes the first two of them.
    AddLabelTable(report, {{Tr("Time:"), texts.time}}, 2);
    report.AddText(texts.value, ReportFonts::Bold);
    if (!texts.dutyCycle.isEmpty())
        AddLabelTable(report, {{Tr("Duty Cycle:"), texts.dutyCycle + QLatin1Char(' ') + texts.dutyCycleNote}}, 2);
}

void AddHistory(CEasyReport& report, const ReportContext& context)
{
    const CDisplayModel& model = context.model;
    if (model.IsEmpty())
        return;
    // The UMTS graph draws the totals or their maxima, as its page says.
    if (dynamic_cast<const CUtabData*>(model.Dataset())) {
        const bool max = UmtsViewOf(model, context.state).graphsMax;
        report.AddText(max ? Tr("Total (Max)") : Tr("Total (Act)"));
    }
    // Any non-empty model gets the chart; only UTAB data gets the caption above it.
    report.AddChart(std::make_shared<HistoryChartPicture>(model, context.state), kChartHeight);
}

// The chart stays with the heading.
double HistoryLead(const CEasyReport& report)
{
    // One text line, which the UTAB caption takes, plus the chart.
    return report.Fonts().LineHeight(ReportFonts::Text) + kChartHeight;
}

} // namespace

std::unique_ptr<ReportSection> MakeTimeValueSection()
{
    // QT_TRANSLATE_NOOP only marks the title; PageSection::Title translates it when printing, in
    // the same "zev::Report" context.
    return std::make_unique<PageSection>(QT_TRANSLATE_NOOP("zev::Report", "Value"), AddTimeValue);
}

std::unique_ptr<ReportSection> MakeHistorySection()
{
    return std::make_unique<PageSection>(QT_TRANSLATE_NOOP("zev::Report", "History"), AddHistory, HistoryLead);
}

} // namespace zev
