/*
 * Builds the remote view's report from the displayed dataset, and either prints it to a paged
 * device or writes it as a PDF file. A PrintingScope object holds the remote operation's print
 * flag for as long as it lives.
 */
#include "ViewReport.h"

#include "link/InstrumentLink.h"
#include "remote/RemoteOperation.h"
#include "report/CEasyReport.h"
#include "report/ReportOutput.h"
#include "report/sections/ReportSection.h"

namespace zev {

void FillViewReport(CEasyReport& report, RemoteOperation& remote)
{
    const bool connected = remote.Link().Link().State() == LinkState::Connected;
    AddDatasetReport(report, ReportContext{remote.Model(), &remote.State(), connected});
}

bool PrintViewReport(QPagedPaintDevice& device, RemoteOperation& remote)
{
    CEasyReport report;
    PrepareRemoteReport(report);
    // The page is sized from the device before any section is added to the report.
    report.Start(ReportPageSize(device));
    FillViewReport(report, remote);
    return PrintReport(report, device);
}

QString ExportViewReportPdf(const QString& path, RemoteOperation& remote)
{
    CEasyReport report;
    PrepareRemoteReport(report);
    const PdfResult result = WriteReportPdf(path, report, [&](CEasyReport& out) { FillViewReport(out, remote); });
    return result.ok ? QString() : result.errorText;
}

// The flag is set here and cleared in the destructor, so leaving the scope by any path clears it,
// including an exception.
PrintingScope::PrintingScope(RemoteOperation& remote) : m_remote(remote)
{
    m_remote.SetPrinting(true);
}

PrintingScope::~PrintingScope()
{
    m_remote.SetPrinting(false);
}

} // namespace zev
