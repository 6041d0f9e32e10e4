/*
 * Fills the "General" section of a report. For a stored dataset with a non-blank comment, it adds
 * each comment line trimmed, then a space. Then the dataset's header listing follows as a
 * two-column table. Without a dataset nothing is added.
 */
#include "report/sections/GeneralSection.h"

#include "data/DatasetData.h"
#include "data/DatasetHeaderListing.h"
#include "remote/DisplayModel.h"
#include "report/CEasyReport.h"

#include <QCoreApplication>

namespace zev {

QString GeneralSection::Title() const
{
    return QCoreApplication::translate("zev::Report", "General");
}

void GeneralSection::AddContent(CEasyReport& report, const ReportContext& context) const
{
    const CDatasetData* content = context.model.Dataset();
    if (!content)
        return;
    const QString comment = content->Comment();
    // The comment shows only while the model shows stored data; whitespace-only comments are
    // skipped.
    if (context.model.ShowsStored() && !comment.trimmed().isEmpty()) {
        for (const QString& line : comment.split(QLatin1Char('\n')))
            report.AddText(line.trimmed());
        report.AddSpace();
    }
    report.DefineColumns({{QCoreApplication::translate("zev::Report", "Name"), 40, 0},
                          {QCoreApplication::translate("zev::Report", "Value"), 30, 0}});
    for (const HeaderListingRow& row : DatasetHeaderListing(*content)) {
        report.AddCell(0, row.label);
        report.AddCell(1, row.value);
    }
    report.EndTable();
}

} // namespace zev
