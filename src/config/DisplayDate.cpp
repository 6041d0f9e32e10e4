/*
 * Writes dates and date-times in the user's chosen pattern, turns that pattern into a Qt editor
 * pattern, and rewrites instrument "DD.MM.YY" texts in it. Invalid values print as "-".
 */
#include "config/DisplayDate.h"

#include "config/FieldText.h"

namespace zev {

QString FormatDateIn(const QDate& date, const QString& pattern)
{
    QString text = pattern;
    // "YYYY" must be replaced before "YY"; in the other order, 2026 would turn "YYYY" into "2626".
    text.replace(QLatin1String("YYYY"), QString::asprintf("%04d", date.year()));
    text.replace(QLatin1String("YY"), QString::asprintf("%02d", date.year() % 100));
    text.replace(QLatin1String("MM"), QString::asprintf("%02d", date.month()));
    text.replace(QLatin1String("DD"), QString::asprintf("%02d", date.day()));
    return text;
}

QString FormatDisplayDate(const QDate& date)
{
    return date.isValid() ? FormatDateIn(date, DisplaySettings().dateFormat) : QStringLiteral("-");
}

QString FormatDisplayDateTime(const QDateTime& dateTime)
{
    if (!dateTime.isValid())
        return QStringLiteral("-");
    return FormatDisplayDate(dateTime.date()) + QLatin1Char(' ') + dateTime.time().toString(QStringLiteral("HH:mm:ss"));
}

QString DisplayDateEditPattern()
{
    QString pattern = DisplaySettings().dateFormat;
    // "MM" is already Qt's month token, and "YYYY" becomes "yyyy" through two "YY" replacements.
    pattern.replace(QLatin1String("YY"), QLatin1String("yy"));
    pattern.replace(QLatin1String("DD"), QLatin1String("dd"));
    return pattern;
}

QString InstrumentDateTextToDisplay(const QString& instrumentDate)
{
    // The instrument date is its own display format's reading of "DD.MM.YY".
    const QString text = instrumentDate.trimmed();
    // An empty result from checking the text against "DD.MM.YY" means it is no such date, so the
    // untrimmed input is returned as given.
    if (DisplayDateToInstrument(text, QStringLiteral("DD.MM.YY")).isEmpty())
        return instrumentDate;
    // The year is read as 2000 plus its two digits, so "05.03.24" gives 5 March 2024. A
    // combination such as 31.02 makes an invalid QDate, and the original text is returned.
    const QDate date(2000 + text.mid(6, 2).toInt(), text.mid(3, 2).toInt(), text.mid(0, 2).toInt());
    return date.isValid() ? FormatDisplayDate(date) : instrumentDate;
}

} // namespace zev
