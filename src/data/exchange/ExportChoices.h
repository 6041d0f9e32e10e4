#pragma once

#include <QLocale>
#include <QString>

#include <vector>

namespace zev {

// One item of an export format choice list: the text shown and the value it
// stores in "Export Format Parameters" (empty: the system setting or the
// default).
struct ExportChoice {
    QString text;
    QString value;
};

// The choice lists of the export format page, items in their order.
std::vector<ExportChoice> SeparatorChoices(const QLocale& locale = QLocale::system());
std::vector<ExportChoice> DecimalPointChoices(const QLocale& locale = QLocale::system());
// Values are date formats; the time part is always HH:MM:SS.
std::vector<ExportChoice> DateTimeChoices();
// "Create single file" (value "0") and "Create separate files for each dataset" ("1").
std::vector<ExportChoice> OutputFormatChoices();

// File name checks of the file pages (case-insensitive).
bool IsTextExportName(const QString& path);  // ".csv" or ".txt"
bool IsSheetExportName(const QString& path); // ".xlsx"
bool IsZipName(const QString& path);         // ".zip"

} // namespace zev
