#pragma once

#include "report/sections/ReportSection.h"

namespace zev {

// "%d. General": a stored dataset's description, one report line per line,
// then the header listing as a "Name"/"Value" table.
class GeneralSection : public ReportSection {
public:
    QString Title() const override;
    void AddContent(CEasyReport& report, const ReportContext& context) const override;
};

} // namespace zev
