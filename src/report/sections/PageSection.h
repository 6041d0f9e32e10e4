#pragma once

#include "report/sections/ReportSection.h"

namespace zev {

// A section that needs no state of its own: its heading (translated in the
// "zev::Report" context; mark it with QT_TRANSLATE_NOOP), the function that
// adds its content and, where it keeps more than the default with its
// heading, the function that says how much.
class PageSection : public ReportSection {
public:
    using Content = void (*)(CEasyReport& report, const ReportContext& context);
    using Lead = double (*)(const CEasyReport& report);

    PageSection(const char* title, Content content, Lead lead = nullptr);

    QString Title() const override;
    void AddContent(CEasyReport& report, const ReportContext& context) const override;
    double LeadHeight(const CEasyReport& report) const override;

private:
    const char* m_title;
    Content m_content;
    Lead m_lead;
};

} // namespace zev
