#pragma once

#include <QDateTime>
#include <QString>

namespace zev {

// Times of day and lengths as the storing options show them: "HH:MM:SS".
QString FormatHms(qint64 seconds);

// Parses "HH:MM:SS" (hours up to `maxHours`); false with the message to show
// when the text is no such time or lies outside 00:00:00 to maxHours:59:59.
bool ParseHms(const QString& text, int maxHours, qint64& seconds, QString& message);
// Whether the text is three numbers separated by colons ("H:M:S"), in or
// out of range.
bool HasHmsForm(const QString& text);

// The range messages of a start time (up to 23:59:59) and of an interval or
// duration (up to 99:59:59).
QString TimeOfDayRangeMessage();
QString LengthRangeMessage();

// "Countdown: %d day(s), %s" while a day or more remains, else "Countdown: %s".
QString CountdownText(qint64 secondsLeft);
// "Time remaining: %s", or the day form of the countdown while a day or more remains.
QString RemainingText(qint64 secondsLeft);

} // namespace zev
