#pragma once

#include "data/ExchangeFormat.h"

#include <QLocale>
#include <QString>

class QSettings;

namespace zev {

// The export choices as the settings section "Export Format Parameters"
// keeps them: empty texts mean the system setting (separator, decimal point)
// or the default (date format).
struct ExportOptions {
    bool toSpreadsheet = false;
    QString columnSeparator;
    QString decimalPoint;
    QString dateFormat;
    QString timeFormat;
    bool multipleFiles = false;

    static ExportOptions Load(const QSettings& settings);
    void Save(QSettings& settings) const;

    // The separator, decimal point and date format that the export uses.
    ExchangeFormat Effective(const QLocale& locale = QLocale::system()) const;
};

inline constexpr const char* kDefaultDateFormat = "MM/DD/YYYY";
inline constexpr const char* kDefaultTimeFormat = "HH:MM:SS";

// The date formats offered, in the order of the choice list.
const QStringList& ExportDateFormats();

// The stored "Date Format" is the one date format of the program: every
// window, report and file written for the user shows dates in it. Read at
// start and again when the user chooses another.
void ApplyDateFormatSetting(const QSettings& settings);

// The user locale's decimal separator.
QString SystemDecimalPoint(const QLocale& locale = QLocale::system());
// The user locale's list separator: a semicolon where the comma is the
// decimal separator, else a comma.
QString SystemListSeparator(const QLocale& locale = QLocale::system());

} // namespace zev
