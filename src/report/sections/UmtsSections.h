#pragma once

#include "report/sections/ReportSection.h"

namespace zev {

// "Table" of the UMTS display: the title block (algorithm, table kind,
// extrapolation, centre frequency, totals) and the code table.
class UmtsTableSection : public ReportSection {
public:
    QString Title() const override;
    void AddContent(CEasyReport& report, const ReportContext& context) const override;
};

// "Bar Graph" of the UMTS display: the bar chart and the level of each bar.
class UmtsBarGraphSection : public ReportSection {
public:
    // Height of the chart on the page, in report units.
    static constexpr double kChartHeight = 900.0;

    QString Title() const override;
    void AddContent(CEasyReport& report, const ReportContext& context) const override;
    double LeadHeight(const CEasyReport& report) const override;
};

} // namespace zev
