#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

namespace zev {

// Every date the program shows or prints goes through these, so one choice of
// the user's date format ("Date Format", see DisplaySettings) holds in every
// window, report and file written for the user. The instrument's own texts
// ("DD.MM.YY") and file layouts fixed by their format do not use them.

// `date` in `pattern`, where "DD", "MM", "YYYY" and "YY" stand for day,
// month, four- and two-digit year ("DD.MM.YYYY" -> "14.12.2026").
QString FormatDateIn(const QDate& date, const QString& pattern);
// The date in the user's date format; "-" when the date is invalid.
QString FormatDisplayDate(const QDate& date);
// The date as above, a blank and the time as HH:MM:SS; "-" when invalid.
QString FormatDisplayDateTime(const QDateTime& dateTime);
// The user's date format as a Qt date pattern, for date editors
// ("DD.MM.YY" -> "dd.MM.yy").
QString DisplayDateEditPattern();
// An instrument date text ("DD.MM.YY") in the user's date format; a text
// that is no such date comes back unchanged.
QString InstrumentDateTextToDisplay(const QString& instrumentDate);

} // namespace zev
