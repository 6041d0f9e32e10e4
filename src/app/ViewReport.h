#pragma once

#include <QString>

class QPagedPaintDevice;

namespace zev {

class CEasyReport;
class RemoteOperation;

// The printed report of what the remote-mode view shows: the title of the
// view, our logo and the sections of the displayed dataset.
void FillViewReport(CEasyReport& report, RemoteOperation& remote);
// Lays the report out for the device's page and draws it there (a printer
// or a preview's printer). False when the device cannot be painted on.
bool PrintViewReport(QPagedPaintDevice& device, RemoteOperation& remote);
// The report as a PDF file; the error text on failure, else empty.
QString ExportViewReportPdf(const QString& path, RemoteOperation& remote);

// The view's print flag for the life of the object: the live chain rests
// (the tick's "REMOTE?" alone goes out, an answer still on its way is
// dropped) and nothing is broadcast meanwhile; afterwards a live display
// starts a fresh history.
class PrintingScope {
public:
    explicit PrintingScope(RemoteOperation& remote);
    ~PrintingScope();
    PrintingScope(const PrintingScope&) = delete;
    PrintingScope& operator=(const PrintingScope&) = delete;

private:
    RemoteOperation& m_remote;
};

} // namespace zev
