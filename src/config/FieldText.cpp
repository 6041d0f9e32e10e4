/*
 * Parses and formats the numbers and dates that fields show to the user and exchange with the
 * instrument. Parsing converts the longest leading decimal number, then rejects a zero that the
 * text does not really write, so unreadable input never becomes 0. Formatting ranges from plain
 * "%g", through FormatExact, which raises the precision until the text reads back to the same
 * value, to display forms that depend on the unit. Two function-local statics hold the
 * process-wide display settings and an optional replacement source for today's date.
 */
#include "config/FieldText.h"

#include <QRegularExpression>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace zev {
namespace {

// A function-local static exists before its first use regardless of static initialisation order.
// DisplaySettings and SetDisplaySettings share this single instance.
FieldDisplaySettings& MutableDisplaySettings()
{
    static FieldDisplaySettings settings;
    return settings;
}

std::function<QDate()>& TodaySource()
{
    // Empty by default, in which case Today falls back to the system clock.
    static std::function<QDate()> source;
    return source;
}

// Length of the longest prefix of the form [sign]digits[.digits][e[sign]digits],
// the part a decimal text-to-double conversion consumes. 0 when no digit.
qsizetype NumberPrefixLength(const std::string& s)
{
    // Examples: "-12.5e3x" yields 7. "3e+" yields 1, because an exponent without digits is not
    // consumed. ".5" yields 2, because digits after the point also count.
    qsizetype i = 0;
    const qsizetype n = qsizetype(s.size());
    if (i < n && (s[i] == '+' || s[i] == '-'))
        ++i;
    qsizetype digits = 0;
    while (i < n && std::isdigit(static_cast<unsigned char>(s[i]))) {
        ++i;
        ++digits;
    }
    if (i < n && s[i] == '.') {
        ++i;
        while (i < n && std::isdigit(static_cast<unsigned char>(s[i]))) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0)
        return 0;
    if (i < n && (s[i] == 'e' || s[i] == 'E')) {
        qsizetype j = i + 1;
        if (j < n && (s[j] == '+' || s[j] == '-'))
            ++j;
        if (j < n && std::isdigit(static_cast<unsigned char>(s[j]))) {
            while (j < n && std::isdigit(static_cast<unsigned char>(s[j])))
                ++j;
            i = j;
        }
    }
    return i;
}

double ConvertDecimal(const std::string& s)
{
    const qsizetype length = NumberPrefixLength(s);
    if (length == 0)
        return 0.0;
    const char* begin = s.data();
    // from_chars does not accept a leading '+', so it is skipped here. The end pointer is still
    // measured from the start of s, so the parsed range stays the same.
    if (*begin == '+')
        ++begin;
    double value = 0.0;
    const auto result = std::from_chars(begin, s.data() + length, value);
    // Values beyond the double range (over- or underflow) are refused.
    if (result.ec == std::errc::result_out_of_range)
        return std::numeric_limits<double>::quiet_NaN();
    return value;
}

// A zero result counts only when the text really writes a zero.
bool IsGenuineRealZero(const QString& text)
{
    // Scanning stops at the first exponent letter or sign, so "0e5" counts as zero without looking
    // further. Any other character that is not '0' or '.', as in "abc" or "0x", means the text is
    // not a zero.
    if (text.isEmpty())
        return false;
    qsizetype i = 0;
    if (text[0] == QLatin1Char('+') || text[0] == QLatin1Char('-'))
        i = 1;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('d') || c == QLatin1Char('D') || c == QLatin1Char('e') || c == QLatin1Char('E')
            || c == QLatin1Char('+') || c == QLatin1Char('-'))
            return true;
        if (c != QLatin1Char('0') && c != QLatin1Char('.'))
            return false;
    }
    return true;
}

QString TrimTrailingZeros(QString text)
{
    // Without a point there are no fractional zeros, so "100" keeps its zeros.
    if (!text.contains(QLatin1Char('.')))
        return text;
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

} // namespace

bool ParseRealText(const QString& input, double& value)
{
    QString text = input.trimmed();
    // Every comma becomes a point, so "1,5" reads as 1.5 and "1,000" reads as 1.0.
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    const double converted = ConvertDecimal(text.toStdString());
    // The NaN returned for out-of-range text fails here, and value is left unchanged.
    if (!std::isfinite(converted))
        return false;
    // A zero from text with no leading number, such as "abc", is refused, while "-0.0" is
    // accepted.
    if (converted == 0.0 && !IsGenuineRealZero(text))
        return false;
    value = converted;
    return true;
}

bool ParseIntegerText(const QString& input, std::int32_t& value)
{
    const QString text = input.trimmed();
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    std::int64_t magnitude = 0;
    // isDigit also accepts non-ASCII digits, so the code point is limited to ASCII as well.
    for (; i < text.size() && text[i].isDigit() && text[i].unicode() < 0x80; ++i) {
        magnitude = magnitude * 10 + (text[i].unicode() - '0');
        // The magnitude saturates at INT32_MAX + 1, so the 64-bit sum cannot overflow however many
        // digits follow. The clamp then maps "99999999999" to INT32_MAX, and "-2147483648" lands
        // exactly on INT32_MIN.
        if (magnitude > std::numeric_limits<std::int32_t>::max())
            magnitude = std::int64_t(std::numeric_limits<std::int32_t>::max()) + 1;
    }
    const std::int64_t signedValue = negative ? -magnitude : magnitude;
    const auto converted = std::int32_t(std::clamp<std::int64_t>(
        signedValue, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
    // The zero check runs on the trimmed text including any sign, so "000" passes while "-0" and
    // "+0" fail. A non-zero result ignores trailing text, so "12abc" gives 12.
    if (converted == 0) {
        static const QRegularExpression zeros(QStringLiteral("^0+$"));
        if (!zeros.match(text).hasMatch())
            return false;
    }
    value = converted;
    return true;
}

QString FormatG(double value)
{
    return QString::asprintf("%g", value);
}

char* FormatExactTo(char* buffer, double value, NumberPrecision precision)
{
    char* const last = buffer + kExactNumberChars;
    // 9 significant digits are enough for any float to round-trip, and 17 for any double, so the
    // loop ends there at the latest.
    const int widest = precision == NumberPrecision::Float ? 9 : 17; // always round-trips
    // Replaces negative zero with positive zero, which works because -0.0 == 0.0.
    if (value == 0.0)
        value = 0.0; // "0", never "-0", as FormatG writes it
    // Example: 0.1f widened to double, in Float mode, is written "0.1" at six digits, and that
    // compares equal as float. In Double mode the same value needs nine digits, "0.100000001",
    // before it reads back exactly.
    for (int digits = 6;; ++digits) {
        const auto written = std::to_chars(buffer, last, value, std::chars_format::general, digits);
        // Infinity and NaN are written once at six digits; a NaN would never compare equal on
        // read-back.
        if (digits >= widest || !std::isfinite(value))
            return written.ptr;
        double readBack = 0.0;
        std::from_chars(buffer, written.ptr, readBack);
        const bool same = precision == NumberPrecision::Float ? float(readBack) == float(value)
                                                              : readBack == value;
        if (same)
            return written.ptr;
    }
}

QString FormatExact(double value, NumberPrecision precision)
{
    char buffer[kExactNumberChars];
    const char* end = FormatExactTo(buffer, value, precision);
    return QString::fromLatin1(buffer, end - buffer);
}

QString FormatFixedTrimmed(double value, int decimals)
{
    // For example, 2.5 with 6 decimals gives "2.500000" and then "2.5", and 3.0 ends as "3".
    return TrimTrailingZeros(QString::asprintf("%.*f", decimals, value));
}

QString FormatHertzDisplay(double hertz)
{
    const double magnitude = std::fabs(hertz);
    QString prefix;
    double scaled = hertz;
    // The thresholds use the magnitude, so negative values are scaled too. For example, 1500 gives
    // "1.5 kHz" and 999.5 gives "999.5 Hz" without a prefix.
    if (magnitude >= 1e9) {
        scaled = hertz / 1e9;
        prefix = QStringLiteral("G");
    } else if (magnitude >= 1e6) {
        scaled = hertz / 1e6;
        prefix = QStringLiteral("M");
    } else if (magnitude >= 1e3) {
        scaled = hertz / 1e3;
        prefix = QStringLiteral("k");
    }
    return FormatFixedTrimmed(scaled, 6) + QLatin1Char(' ') + prefix + QStringLiteral("Hz");
}

QString FormatNumberWithUnit(double value, const QString& unit)
{
    // Any unit that contains "dB" takes this branch before the exact unit comparisons below.
    if (unit.contains(QLatin1String("dB")))
        return QString::asprintf("%.2f ", value) + unit;
    if (unit == QLatin1String("Hz"))
        return FormatHertzDisplay(value);
    if (unit == QLatin1String("s"))
        return QString::asprintf("%.3f ", value) + unit;
    if (unit.isEmpty())
        return FormatG(value);
    return FormatG(value) + QLatin1Char(' ') + unit;
}

const FieldDisplaySettings& DisplaySettings()
{
    return MutableDisplaySettings();
}

void SetDisplaySettings(const FieldDisplaySettings& settings)
{
    MutableDisplaySettings() = settings;
}

QString DisplayDateToInstrument(const QString& input, const QString& format)
{
    const QString text = input.trimmed();
    // The format's letters mark digit positions; everything else must match.
    if (text.size() != format.size())
        return QString();
    QString day, month, year;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar f = format[i];
        const QChar c = text[i];
        if (f == QLatin1Char('D') || f == QLatin1Char('M') || f == QLatin1Char('Y')) {
            if (!c.isDigit() || c.unicode() >= 0x80)
                return QString();
            (f == QLatin1Char('D') ? day : f == QLatin1Char('M') ? month : year).append(c);
        } else if (c != f) {
            return QString();
        }
    }
    // Day and month need exactly two digits. A four-digit year keeps only its last two digits
    // through right(2).
    if (day.size() != 2 || month.size() != 2 || (year.size() != 2 && year.size() != 4))
        return QString();
    return day + QLatin1Char('.') + month + QLatin1Char('.') + year.right(2);
}

QString InstrumentDateToDisplay(int day, int month, int year, const QString& format)
{
    QString text = format;
    // Two-digit years are years of this century.
    text.replace(QLatin1String("YYYY"), QString::asprintf("%04d", 2000 + year));
    text.replace(QLatin1String("YY"), QString::asprintf("%02d", year));
    text.replace(QLatin1String("MM"), QString::asprintf("%02d", month));
    text.replace(QLatin1String("DD"), QString::asprintf("%02d", day));
    return text;
}

QDate Today()
{
    const auto& source = TodaySource();
    // An installed source takes precedence; an empty one falls back to the system clock.
    return source ? source() : QDate::currentDate();
}

void SetTodaySource(std::function<QDate()> source)
{
    TodaySource() = std::move(source);
}

} // namespace zev
