#pragma once

#include <QString>

namespace zev::test {

// The text of pages first..last (from 1; 0 for all) of a PDF, read back by
// pdftotext in layout mode; empty when the tool fails.
QString PdfText(const QString& path, int first = 0, int last = 0);
// The number of pages pdfinfo reports; -1 when it fails.
int PdfPageCount(const QString& path);

} // namespace zev::test
