#pragma once

#include "report/ReportOutput.h"

#include <QString>

class QPagedPaintDevice;

namespace zev {

class CAbstractConfigDoc;
class CEasyReport;
class ConfigItem;

// The report title of a document: "ZEV-PC Device Configuration" for the
// configuration, "ZEV-PC Library" for the library.
QString ConfigReportTitle(const CAbstractConfigDoc& document);

// Title and logo of a document's report; call before CEasyReport::Start.
void PrepareConfigReport(CEasyReport& report, const CAbstractConfigDoc& document);

// The body: the line "ZEV-PC Version <version>", then the six numbered
// sections "1. Antennas" ... "6. Setups", each with its objects in table
// order. `gainView` shows antenna points as gain ("Antenna Viewing Type").
void AddConfigReport(CEasyReport& report, const CAbstractConfigDoc& document, const QString& version, bool gainView);

// One object: its fields as label and value lines, then each entry list
// under its group title as a table; a setup prints its Name with date and time.
void AddConfigItemReport(CEasyReport& report, const ConfigItem& item, bool gainView);

// The whole report laid out for the device's page and drawn there (a
// printer, or the printer of a preview). False when it cannot be painted on.
bool PrintConfigReport(QPagedPaintDevice& device, const CAbstractConfigDoc& document, const QString& version,
                       bool gainView);

// The report as a PDF file, complete or not at all.
PdfResult WriteConfigReportPdf(const QString& path, const CAbstractConfigDoc& document, const QString& version,
                               bool gainView);

} // namespace zev
