#include "report/sections/TimeSections.h"

#include "data/UtabData.h"
#include "data/ValData.h"
#include "remote/DisplayModel.h"
#include "remote/TimeAnalysis.h"
#include "remote/UmtsDisplay.h"
#include "report/CEasyReport.h"
#include "report/sections/HistoryChartPicture.h"
#include "report/sections/LabelTable.h"

#include <QCoreApplication>

namespace zev {
namespace {

// The page's own captions.
QString Tr(const char* text)
{
    return QCoreApplication::translate("zev", text);
}

} // namespace

QString TimeValueSection::Title() const
{
    return QCoreApplication::translate("zev::Report", "Value");
}

void TimeValueSection::AddContent(CEasyReport& report, const ReportContext& context) const
{
    const CDisplayModel& model = context.model;
    const auto* val = model.IsEmpty() ? nullptr : dynamic_cast<const CValData*>(model.Dataset());
    if (!val)
        return;
    const TimeValueTexts texts = TimeValuePage(*val, ShownHistory(model), ValueStyleOf(model, context.state));
    AddLabelTable(report, {{Tr("Time:"), texts.time}}, 2);
    report.AddText(texts.value, ReportFonts::Bold);
    if (!texts.dutyCycle.isEmpty())
        AddLabelTable(report, {{Tr("Duty Cycle:"), texts.dutyCycle + QLatin1Char(' ') + texts.dutyCycleNote}}, 2);
}

QString HistorySection::Title() const
{
    return QCoreApplication::translate("zev::Report", "History");
}

void HistorySection::AddContent(CEasyReport& report, const ReportContext& context) const
{
    const CDisplayModel& model = context.model;
    if (model.IsEmpty())
        return;
    // The UMTS graph draws the totals or their maxima, as its page says.
    if (dynamic_cast<const CUtabData*>(model.Dataset())) {
        const bool max = UmtsViewOf(model, context.state).graphsMax;
        report.AddText(max ? Tr("Total (Max)") : Tr("Total (Act)"));
    }
    report.AddChart(std::make_shared<HistoryChartPicture>(model, context.state), kChartHeight);
}

// The chart stays with the heading.
double HistorySection::LeadHeight(const CEasyReport& report) const
{
    return report.Fonts().LineHeight(ReportFonts::Text) + kChartHeight;
}

} // namespace zev
