#pragma once

#include "report/sections/ReportSection.h"

namespace zev {

// "List": the time resolution, for "%" the standard, then the records
// (time, value, a spacer column, averaging, overdrive).
class ListSection : public ReportSection {
public:
    QString Title() const override;
    void AddContent(CEasyReport& report, const ReportContext& context) const override;
};

} // namespace zev
