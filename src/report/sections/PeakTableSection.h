#pragma once

#include "report/sections/ReportSection.h"

namespace zev {

// "Peak Table": the rows of the peak table page ("Index", "Frequency",
// "Level" and, while the link is connected, "Service").
class PeakTableSection : public ReportSection {
public:
    QString Title() const override;
    void AddContent(CEasyReport& report, const ReportContext& context) const override;
};

} // namespace zev
