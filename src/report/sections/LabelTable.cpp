/*
 * Lays label/value pairs into an unframed table, pairsPerRow pairs to a row, each pair taking a
 * label column followed by its value column.
 */
#include "report/sections/LabelTable.h"

#include "report/CEasyReport.h"

namespace zev {

void AddLabelTable(CEasyReport& report, const std::vector<LabelValue>& pairs, int pairsPerRow)
{
    if (pairs.empty() || pairsPerRow < 1)
        return;
    std::vector<ReportColumn> columns(std::size_t(pairsPerRow) * 2, ReportColumn{QString(), 102 / (pairsPerRow * 2), 0});
    report.DefineColumns(columns, ReportFonts::Text, false);
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        // Pair i goes to columns 2·(i mod pairsPerRow) and the next one, so with three per row
        // pair 4 lands in columns 2 and 3.
        const int column = int(i % std::size_t(pairsPerRow)) * 2;
        report.AddCell(column, pairs[i].label);
        report.AddCell(column + 1, pairs[i].value);
    }
    report.EndTable();
}

} // namespace zev
