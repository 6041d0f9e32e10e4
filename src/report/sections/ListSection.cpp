/*
 * Prints a list dataset: its time resolution, the standard's name when values are shown in "%",
 * then one table row per record from ListRows in five columns, the third of them an empty spacer.
 */
#include "report/sections/ListSection.h"

#include "data/DatasetLabels.h"
#include "data/ListData.h"
#include "remote/DisplayModel.h"
#include "remote/ListRows.h"
#include "report/CEasyReport.h"

#include <QCoreApplication>

namespace zev {

QString ListSection::Title() const
{
    return QCoreApplication::translate("zev::Report", "List");
}

void ListSection::AddContent(CEasyReport& report, const ReportContext& context) const
{
    const CDisplayModel& model = context.model;
    // Empty models and datasets that are not list data add no content at all, so only the heading
    // printed by ReportSection::Add stands.
    const auto* list = model.IsEmpty() ? nullptr : dynamic_cast<const CListData*>(model.Dataset());
    if (!list)
        return;
    const ValueStyle style = ValueStyleOf(model, context.state);
    report.AddText(ListResolutionLabel(list->Resolution()));
    if (style.displayUnit == QLatin1String("%"))
        report.AddText(QCoreApplication::translate("zev::Report", "Standard: %1")
                           .arg(FieldText(list->Parameter(label::StandardName))));
    report.AddSpace();
    const QStringList headers = ListHeaders();
    // value() gives an empty heading where ListHeaders returns fewer than four texts.
    report.DefineColumns({{headers.value(0), 14, 0},
                          {headers.value(1), 18, 2},
                          {QString(), 4, 0},
                          {headers.value(2), 16, 0},
                          {headers.value(3), 12, 0}});
    // Row cells 0 to 3 go to table columns 0, 1, 3 and 4; column 2 gets an empty cell so each row
    // fills all five columns.
    for (const DisplayRow& row : ListRows(*list, style)) {
        report.AddCell(0, row.cells.value(0));
        report.AddCell(1, row.cells.value(1));
        report.AddCell(2, QString());
        report.AddCell(3, row.cells.value(2));
        report.AddCell(4, row.cells.value(3));
    }
    report.EndTable();
}

} // namespace zev
