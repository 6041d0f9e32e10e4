#pragma once

#include "report/sections/ReportSection.h"

namespace zev {

// "Spectrum": the marker labels in a six-column label/value table, the
// chart, and the band labels below it.
class SpectrumSection : public ReportSection {
public:
    // Height of the chart on the page, in report units.
    static constexpr double kChartHeight = 1100.0;

    QString Title() const override;
    void AddContent(CEasyReport& report, const ReportContext& context) const override;
    double LeadHeight(const CEasyReport& report) const override;
};

} // namespace zev
