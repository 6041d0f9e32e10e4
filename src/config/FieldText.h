#pragma once

#include <QChar>
#include <QDate>
#include <QString>

#include <cstdint>
#include <functional>

namespace zev {

// Number rules shared by every field kind and by the count tokens of the
// instrument's object texts.

// The instrument's real-number rule: trimmed, commas become points, the
// longest leading decimal number is converted; zero only from a genuine zero
// text ("0", "-0.0e3"), never from text that merely fails to convert.
bool ParseRealText(const QString& text, double& value);
// The integer rule: trimmed, leading decimal digits after an optional sign
// (the rest is ignored); zero only from a text of "0" characters.
bool ParseIntegerText(const QString& text, std::int32_t& value);

// "%g": six significant digits, shortest form.
QString FormatG(double value);

// The numbers written into texts that are read back (instrument texts,
// exports): "%g" with the smallest precision of at least six significant
// digits that reads back to the same value in the element's own precision
// (32-bit float or 64-bit double). Every value that "%g" writes exactly keeps
// that text; 935212500 Hz is "9.352125e+08" rather than "9.35212e+08".
enum class NumberPrecision { Float, Double };
QString FormatExact(double value, NumberPrecision precision);
// The same into a buffer of at least kExactNumberChars characters, for the
// bulk writers; returns the end of the text.
inline constexpr int kExactNumberChars = 32;
char* FormatExactTo(char* buffer, double value, NumberPrecision precision);
// value with "%.*f", trailing zeros and a bare point removed.
QString FormatFixedTrimmed(double value, int decimals);
// The display form of a value in hertz: scaled to G, M or k, "%.6f" with
// trailing zeros removed, a blank, the prefix and "Hz" ("935.2 MHz").
QString FormatHertzDisplay(double hertz);
// Display form of a number with a unit: dB units "%.2f", "Hz" as above,
// "s" "%.3f", other units the plain shortest form.
QString FormatNumberWithUnit(double value, const QString& unit);

// How the user sees dates and numbers; set by the application from its
// settings and the user's locale.
struct FieldDisplaySettings {
    // One of "MM/DD/YYYY", "MM/DD/YY", "DD.MM.YYYY", "DD.MM.YY", "YYYY-MM-DD", "YY-MM-DD".
    QString dateFormat = QStringLiteral("MM/DD/YYYY");
    QChar decimalSeparator = QLatin1Char('.');
};
const FieldDisplaySettings& DisplaySettings();
void SetDisplaySettings(const FieldDisplaySettings& settings);

// Converts between the instrument date form "DD.MM.YY" and a display format.
// Returns an empty text when the display text does not follow the format.
QString DisplayDateToInstrument(const QString& text, const QString& format);
QString InstrumentDateToDisplay(int day, int month, int year, const QString& format);

// Today's local date; tests replace the source so defaults are predictable.
QDate Today();
void SetTodaySource(std::function<QDate()> source); // empty restores the clock

} // namespace zev
