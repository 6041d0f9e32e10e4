#include "report/sections/SpectrumSection.h"

#include "remote/DisplayModel.h"
#include "remote/SpectrumEvaluation.h"
#include "remote/SpectrumLabels.h"
#include "report/CEasyReport.h"
#include "report/sections/SpectrumChartPicture.h"

#include <QCoreApplication>

namespace zev {
namespace {

// Label/value pairs three to a row: label, value, label, value, label, value.
void AddLabelTable(CEasyReport& report, const std::vector<SpectrumLabel>& labels)
{
    if (labels.empty())
        return;
    report.DefineColumns({{QString(), 17, 0}, {QString(), 17, 0}, {QString(), 17, 0}, {QString(), 17, 0},
                          {QString(), 17, 0}, {QString(), 17, 0}},
                         ReportFonts::Text, false);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const int column = int(i % 3) * 2;
        report.AddCell(column, labels[i].caption);
        report.AddCell(column + 1, labels[i].value);
    }
    report.EndTable();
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
    AddLabelTable(report, above);
    report.AddChart(std::make_shared<SpectrumChartPicture>(model, context.state), kChartHeight);
    std::vector<SpectrumLabel> below{labels.bandMin, labels.bandMax};
    if (!labels.integration.caption.isEmpty())
        below.push_back(labels.integration);
    AddLabelTable(report, below);
}

} // namespace zev
