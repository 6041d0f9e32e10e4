/*
 * Prints the safety evaluation rows from SafetyRows as a four-column table, each row bold or plain
 * as its bold flag says; with no rows nothing is added below the heading.
 */
#include "report/sections/SafetySection.h"

#include "remote/SafetyRows.h"
#include "report/CEasyReport.h"

#include <QCoreApplication>

namespace zev {

QString SafetySection::Title() const
{
    return QCoreApplication::translate("zev::Report", "Safety Evaluation");
}

void SafetySection::AddContent(CEasyReport& report, const ReportContext& context) const
{
    const std::vector<DisplayRow> rows = SafetyRows(context.model, context.state);
    if (rows.empty())
        return;
    const QStringList headers = SafetyHeaders();
    report.DefineColumns({{headers.value(0), 24, 0}, {headers.value(1), 18, 2}, {headers.value(2), 22, 2},
                          {headers.value(3), 22, 2}});
    for (const DisplayRow& row : rows) {
        const int font = row.bold ? ReportFonts::Bold : ReportFonts::Text;
        // One cell per heading; value() gives empty text for a row with fewer cells.
        for (int column = 0; column < int(headers.size()); ++column)
            report.AddCell(column, row.cells.value(column), font);
    }
    report.EndTable();
}

} // namespace zev
