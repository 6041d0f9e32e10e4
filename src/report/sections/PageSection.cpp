/*
 * Forwards a section's heading, content and lead height to the plain functions it was built with,
 * translating the heading on each Title call.
 */
#include "report/sections/PageSection.h"

#include <QCoreApplication>

namespace zev {

PageSection::PageSection(const char* title, Content content, Lead lead)
    : m_title(title), m_content(content), m_lead(lead)
{
}

QString PageSection::Title() const
{
    return QCoreApplication::translate("zev::Report", m_title);
}

void PageSection::AddContent(CEasyReport& report, const ReportContext& context) const
{
    m_content(report, context);
}

double PageSection::LeadHeight(const CEasyReport& report) const
{
    // Without a lead function the base class's three text lines are kept with the heading.
    return m_lead ? m_lead(report) : ReportSection::LeadHeight(report);
}

} // namespace zev
