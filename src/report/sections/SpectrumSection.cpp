/*
 * Prints the spectrum page from one SpectrumLabelsOf call: the frequency, marker and, when shown,
 * service labels above; the chart at kChartHeight; then the band limits and, when it has a
 * caption, the integration label below.
 */
#include "report/sections/SpectrumSection.h"

#include "remote/DisplayModel.h"
#include "remote/SpectrumEvaluation.h"
#include "remote/SpectrumLabels.h"
#include "report/CEasyReport.h"
#include "report/sections/LabelTable.h"
#include "report/sections/SpectrumChartPicture.h"

#include <QCoreApplication>

namespace zev {
namespace {

// Captions and values become pairs for AddLabelTable's default of three pairs per row, so up to
// three labels fill one row.
void AddLabels(CEasyReport& report, const std::vector<SpectrumLabel>& labels)
{
    std::vector<LabelValue> pairs;
    for (const SpectrumLabel& label : labels)
        pairs.push_back({label.caption, label.value});
    AddLabelTable(report, pairs);
}

} // namespace

QString SpectrumSection::Title() const
{
    return QCoreApplication::translate("zev::Report", "Spectrum");
}

void SpectrumSection::AddContent(CEasyReport& report, const ReportContext& context) const
{
    const CDisplayModel& model = context.model;
    const SpectrumLabels labels = SpectrumLabelsOf(model, DisplayNumberFormat(model, context.state));
    std::vector<SpectrumLabel> above{labels.frequency, labels.marker};
    if (labels.serviceShown)
        above.push_back(labels.service);
    AddLabels(report, above);
    report.AddChart(std::make_shared<SpectrumChartPicture>(model, context.state), kChartHeight);
    std::vector<SpectrumLabel> below{labels.bandMin, labels.bandMax};
    if (!labels.integration.caption.isEmpty())
        below.push_back(labels.integration);
    AddLabels(report, below);
}

// The chart stays with the heading.
double SpectrumSection::LeadHeight(const CEasyReport& report) const
{
    // Two text lines plus the whole chart are kept with the heading, so the labels above and the
    // chart start on the same page as the heading.
    return 2 * report.Fonts().LineHeight(ReportFonts::Text) + kChartHeight;
}

} // namespace zev
