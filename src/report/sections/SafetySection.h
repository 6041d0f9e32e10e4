#pragma once

#include "report/sections/ReportSection.h"

namespace zev {

// "Safety Evaluation": the page's grid ("Service", "Value", "Lower
// Frequency", "Upper Frequency") with its "Others", "OVERDRIVE" and bold
// "Total" rows.
class SafetySection : public ReportSection {
public:
    QString Title() const override;
    void AddContent(CEasyReport& report, const ReportContext& context) const override;
};

} // namespace zev
