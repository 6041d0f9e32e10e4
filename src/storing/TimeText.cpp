/*
 * Formats and parses the "HH:MM:SS" texts of the storing options and builds the countdown labels.
 * ParseHms fills in its range message before any check, so each failing path returns with it; the
 * countdown and remaining-time texts switch to a day form once 86400 seconds or more are left.
 */
#include "storing/TimeText.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace zev {
namespace {

constexpr qint64 kDay = 24 * 3600;

QString Tr(const char* text)
{
    return QCoreApplication::translate("zev", text);
}

} // namespace

QString FormatHms(qint64 seconds)
{
    // Negative counts show as 00:00:00. Hours do not wrap, because a width of 2 is only a minimum:
    // 3725 gives "01:02:05" and 360000 gives "100:00:00".
    seconds = std::max<qint64>(seconds, 0);
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

QString TimeOfDayRangeMessage()
{
    return Tr("Invalid Input: Legal values range from 00:00:00 to 23:59:59.");
}

QString LengthRangeMessage()
{
    return Tr("Invalid Input: Legal values range from 00:00:00 to 99:59:59.");
}

namespace {

const QRegularExpression& HmsForm()
{
    // Allows at most two digits per field, so "123:0:0" passes HasHmsForm but fails here.
    static const QRegularExpression form(QStringLiteral("^\\s*(\\d{1,2}):(\\d{1,2}):(\\d{1,2})\\s*$"));
    return form;
}

} // namespace

bool HasHmsForm(const QString& text)
{
    static const QRegularExpression numbers(QStringLiteral("^\\s*\\d+:\\d+:\\d+\\s*$"));
    return numbers.match(text).hasMatch();
}

bool ParseHms(const QString& text, int maxHours, qint64& seconds, QString& message)
{
    // The message is set first so every false return carries it, and it is cleared only on
    // success; a maxHours of 23 or less selects the time-of-day message.
    message = maxHours <= 23 ? TimeOfDayRangeMessage() : LengthRangeMessage();
    const QRegularExpressionMatch match = HmsForm().match(text);
    if (!match.hasMatch())
        return false;
    const int hours = match.captured(1).toInt();
    const int minutes = match.captured(2).toInt();
    const int secs = match.captured(3).toInt();
    if (hours > maxHours || minutes > 59 || secs > 59)
        return false;
    seconds = qint64(hours) * 3600 + minutes * 60 + secs;
    message.clear();
    return true;
}

QString CountdownText(qint64 secondsLeft)
{
    if (secondsLeft >= kDay)
        return Tr("Countdown: %1 day(s), %2").arg(secondsLeft / kDay).arg(FormatHms(secondsLeft % kDay));
    return Tr("Countdown: %1").arg(FormatHms(secondsLeft));
}

QString RemainingText(qint64 secondsLeft)
{
    if (secondsLeft >= kDay)
        return CountdownText(secondsLeft);
    return Tr("Time remaining: %1").arg(FormatHms(secondsLeft));
}

} // namespace zev
