#pragma once

#include "report/sections/ReportSection.h"

namespace zev {

// "Value" of the time analysis: the time, the value and, where the page
// shows it, the duty cycle.
class TimeValueSection : public ReportSection {
public:
    QString Title() const override;
    void AddContent(CEasyReport& report, const ReportContext& context) const override;
};

// "History" of the time analysis and UMTS displays: the history graph over
// the observation length.
class HistorySection : public ReportSection {
public:
    // Height of the chart on the page, in report units.
    static constexpr double kChartHeight = 900.0;

    QString Title() const override;
    void AddContent(CEasyReport& report, const ReportContext& context) const override;
    double LeadHeight(const CEasyReport& report) const override;
};

} // namespace zev
