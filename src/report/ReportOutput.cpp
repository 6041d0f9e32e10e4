/*
 * Turns a filled CEasyReport into device pages. ReportPageSize and MapReportUnits put a paged
 * device into tenths of a millimetre. PaintReport walks the pages with a painter that is already
 * open, and PrintReport opens and closes one around it. WriteReportPdf sets up an A4 PDF writer on
 * a QSaveFile, starts the report on the writer's page size, lets the caller fill it, then prints
 * and commits.
 */
#include "report/ReportOutput.h"

#include "report/CEasyReport.h"

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

namespace zev {
namespace {

// Report units are tenths of a millimetre: 254 to the inch.
constexpr double kUnitsPerInch = 254.0;

QString WriteError(const QString& path)
{
    return QStringLiteral("Unable to write file \"%1\".").arg(path);
}

} // namespace

QSizeF ReportPageSize(const QPagedPaintDevice& device)
{
    // The paint rectangle excludes the margins. Times ten gives report units: A4 with 10 mm
    // margins is 190 × 277 mm, so 1900 × 2770.
    const QRectF paint = device.pageLayout().paintRect(QPageLayout::Millimeter);
    return paint.size() * 10.0;
}

void MapReportUnits(QPainter& painter, const QPagedPaintDevice& device)
{
    // The factor is dpi / 254. At 600 dpi, one report unit is about 2.36 device pixels.
    painter.scale(device.logicalDpiX() / kUnitsPerInch, device.logicalDpiY() / kUnitsPerInch);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
}

void PaintReport(const CEasyReport& report, QPainter& painter, QPagedPaintDevice& device)
{
    painter.save();
    MapReportUnits(painter, device);
    for (int page = 1; page <= report.PageCount(); ++page) {
        // Painting starts on the device's first page, so a new page is begun only before each
        // later report page.
        if (page > 1)
            device.newPage();
        report.Draw(painter, page);
    }
    // Undoes the scale, so a preview's painter is handed back as it came.
    painter.restore();
}

bool PrintReport(const CEasyReport& report, QPagedPaintDevice& device)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    PaintReport(report, painter, device);
    return painter.end();
}

PdfResult WriteReportPdf(const QString& path, CEasyReport& report, const std::function<void(CEasyReport&)>& fill)
{
    PdfResult result;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        result.errorText = WriteError(path);
        return result;
    }
    {
        // The writer lives in an inner scope so that its destructor finishes the PDF in the file
        // before commit.
        QPdfWriter writer(&file);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                                         QPageLayout::Millimeter));
        writer.setResolution(600);
        writer.setCreator(QStringLiteral("ZEV-PC"));
        writer.setTitle(report.Title());
        // Start must come before fill, so the content is laid out on the writer's page size.
        report.Start(ReportPageSize(writer));
        fill(report);
        if (!PrintReport(report, writer)) {
            // Discards the temporary file, leaving any existing file at path untouched.
            file.cancelWriting();
            result.errorText = WriteError(path);
            return result;
        }
    }
    if (!file.commit()) {
        result.errorText = WriteError(path);
        return result;
    }
    result.ok = true;
    result.pageCount = report.PageCount();
    return result;
}

} // namespace zev
