#include "report/sections/UmtsSections.h"

#include "data/UtabData.h"
#include "remote/DisplayModel.h"
#include "remote/PageCodes.h"
#include "remote/UmtsDisplay.h"
#include "report/CEasyReport.h"
#include "report/sections/PageSection.h"
#include "report/sections/UmtsBarsPicture.h"

#include <QCoreApplication>

namespace zev {
namespace {

// The page's own captions.
QString Tr(const char* text)
{
    return QCoreApplication::translate("zev", text);
}

// Height of the bar chart on the page, in report units.
constexpr double kChartHeight = 900.0;

const CUtabData* UtabOf(const CDisplayModel& model)
{
    return model.IsEmpty() ? nullptr : dynamic_cast<const CUtabData*>(model.Dataset());
}

// The title block as on the page: a line per item, its tab-separated parts
// (caption, value, maximum) in the columns of an unframed table.
void AddTitleBlock(CEasyReport& report, const QStringList& lines)
{
    report.DefineColumns({{QString(), 24, 0}, {QString(), 20, 0}, {QString(), 20, 0}}, ReportFonts::Text, false);
    for (const QString& line : lines) {
        if (line.isEmpty())
            continue;
        const QStringList parts = line.split(QLatin1Char('\t'));
        for (int column = 0; column < 3; ++column)
            report.AddCell(column, parts.value(column));
    }
    report.EndTable();
    report.AddSpace();
}

void AddUmtsTable(CEasyReport& report, const ReportContext& context)
{
    const CUtabData* utab = UtabOf(context.model);
    if (!utab)
        return;
    const UmtsView view = UmtsViewOf(context.model, context.state);
    AddTitleBlock(report, UmtsTitleLines(*utab, view, PAGE_UMTS_TABLE));
    const QStringList headers = UmtsTableHeaders();
    // Six columns share the page: the two headings of two words take two
    // lines, so no column is squeezed below its heading.
    const auto twoLines = [](QString heading) { return heading.replace(QLatin1Char(' '), QLatin1Char('\n')); };
    report.DefineColumns({{headers.value(0), 7, 2},
                          {twoLines(headers.value(1)), 12, 2},
                          {headers.value(2), 14, 2},
                          {twoLines(headers.value(3)), 14, 2},
                          {headers.value(4), 14, 0},
                          {headers.value(5), 14, 2}});
    for (const DisplayRow& row : UmtsTableRows(*utab, view))
        for (int column = 0; column < int(headers.size()); ++column)
            report.AddCell(column, row.cells.value(column));
    report.EndTable();
}

void AddUmtsBarGraph(CEasyReport& report, const ReportContext& context)
{
    const CUtabData* utab = UtabOf(context.model);
    if (!utab)
        return;
    const UmtsView view = UmtsViewOf(context.model, context.state);
    auto picture = std::make_shared<UmtsBarsPicture>(context.model, context.state);
    const std::vector<UmtsBar> bars = picture->Bars();
    report.AddChart(std::move(picture), kChartHeight);
    report.AddSpace();
    report.DefineColumns({{Tr("Scrambling Code"), 20, 0}, {view.graphsMax ? Tr("Max. Value") : Tr("Value"), 16, 2}});
    for (const UmtsBar& bar : bars) {
        report.AddCell(0, bar.label);
        report.AddCell(1, view.style.TextOfDisplayed(bar.level));
    }
    report.EndTable();
}

// The chart stays with the heading.
double UmtsBarGraphLead(const CEasyReport& /*report*/)
{
    return kChartHeight;
}

} // namespace

std::unique_ptr<ReportSection> MakeUmtsTableSection()
{
    return std::make_unique<PageSection>(QT_TRANSLATE_NOOP("zev::Report", "Table"), AddUmtsTable);
}

std::unique_ptr<ReportSection> MakeUmtsBarGraphSection()
{
    return std::make_unique<PageSection>(QT_TRANSLATE_NOOP("zev::Report", "Bar Graph"), AddUmtsBarGraph,
                                         UmtsBarGraphLead);
}

} // namespace zev
