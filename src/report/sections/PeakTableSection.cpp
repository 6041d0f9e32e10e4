/*
 * Prints the spectrum's peak table: one numbered row per peak from PeakTableRows with its
 * frequency and its level in the display unit, plus a service column only while the link is
 * connected.
 */
#include "report/sections/PeakTableSection.h"

#include "data/SpecData.h"
#include "remote/DisplayModel.h"
#include "remote/SpectrumEvaluation.h"
#include "report/CEasyReport.h"

#include <QCoreApplication>

namespace zev {
namespace {

// Column headings use the "zev::PeakTablePage" translation context, while the section title uses
// "zev::Report".
QString Tr(const char* text)
{
    return QCoreApplication::translate("zev::PeakTablePage", text);
}

} // namespace

QString PeakTableSection::Title() const
{
    return QCoreApplication::translate("zev::Report", "Peak Table");
}

void PeakTableSection::AddContent(CEasyReport& report, const ReportContext& context) const
{
    const CDisplayModel& model = context.model;
    const auto* spec = model.IsEmpty() ? nullptr : dynamic_cast<const CSpecData*>(model.Dataset());
    if (!spec)
        return;
    std::vector<ReportColumn> columns{{Tr("Index"), 6, 2}, {Tr("Frequency"), 18, 2}, {Tr("Level"), 18, 2}};
    // The column list and the cell loop test the same flag, so every row has exactly as many cells
    // as there are columns.
    if (context.linkConnected)
        columns.push_back({Tr("Service"), 30, 0});
    report.DefineColumns(columns);
    const SpectrumGrid grid = GridOf(*spec);
    const QString unit = DisplayUnit(model);
    const NumberFormat format = DisplayNumberFormat(model, context.state);
    int index = 0;
    for (const SpectrumPeak& peak : PeakTableRows(model)) {
        // Indexes count from 1 in the order PeakTableRows returns the peaks.
        report.AddCell(0, QString::number(++index));
        // Each peak's frequency is formatted with the grid's first and last frequency passed
        // along.
        report.AddCell(1, FormatFrequency(peak.frequency, grid.fmin, grid.Last()));
        report.AddCell(2, FormatValue(DisplayLevel(model, peak.level), unit, true, format));
        if (context.linkConnected)
            report.AddCell(3, peak.service);
    }
    report.EndTable();
}

} // namespace zev
