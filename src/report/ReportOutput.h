#pragma once

#include <QSizeF>
#include <QString>

#include <functional>

class QPagedPaintDevice;
class QPainter;

namespace zev {

class CEasyReport;

// The size of a report page on a paged device: its paintable rectangle in
// report units (tenths of a millimetre).
QSizeF ReportPageSize(const QPagedPaintDevice& device);

// Sets the painter to draw report units on the device.
void MapReportUnits(QPainter& painter, const QPagedPaintDevice& device);

// Draws every page of the report onto the device, a new device page for each
// report page, with a painter opened on the device. False when the device
// cannot be painted on.
bool PrintReport(const CEasyReport& report, QPagedPaintDevice& device);
// The same with a painter already open on the device (a print preview).
void PaintReport(const CEasyReport& report, QPainter& painter, QPagedPaintDevice& device);

// Writes a report to a PDF file (A4): `fill` adds the content after the
// report was started on the PDF's page size. The file appears complete or
// not at all (written under a temporary name, then renamed over `path`).
// False with the error text ("Unable to write file \"%s\".") on failure.
struct PdfResult {
    bool ok = false;
    int pageCount = 0;
    QString errorText;
};
PdfResult WriteReportPdf(const QString& path, CEasyReport& report, const std::function<void(CEasyReport&)>& fill);

} // namespace zev
