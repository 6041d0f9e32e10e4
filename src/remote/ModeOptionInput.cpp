/*
 * Checks text typed into the mode-option value rows and formats values for showing and sending.
 * Each Check function parses the whole entry as one number and scales it to base units (hertz or
 * seconds). It then tests the number against the row's limits and returns a ValueInput that is
 * either accepted with a value or carries a message. The Show and Text helpers produce edit text,
 * range text, and ParameterText's text for the instrument.
 */
#include "remote/ModeOptionInput.h"

#include "config/FieldText.h"
#include "config/FieldValue.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

#include <cmath>

namespace zev {
namespace {

// Typed numbers and limits both pass through decimal text, so a value typed
// at a limit may differ from it in the last bits; a limit is met when the
// difference is below this share of its size.
constexpr double kLimitTolerance = 1e-9;

// The whole entry must be one number ("2 min" or "1e" is no number), with
// a decimal point or comma.
bool ParseNumber(const QString& text, double& value)
{
    QString t = text.trimmed();
    // Example: "1,5" reads as 1.5, but "1.000,5" becomes "1.000.5" and fails.
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    value = QLocale::c().toDouble(t, &ok);
    // Rejects any non-finite result.
    return ok && std::isfinite(value);
}

bool WithinLimits(double value, const ValueLimits& limits)
{
    if (!limits.known)
        return true;
    // An open bound is another parameter's value: reaching it would leave
    // the instrument an empty range, so no slack there.
    const double slackLow = kLimitTolerance * std::max(1.0, std::fabs(limits.low));
    const double slackHigh = kLimitTolerance * std::max(1.0, std::fabs(limits.high));
    // Open bounds compare strictly and without slack.
    const bool aboveLow = limits.lowOpen ? value > limits.low : value >= limits.low - slackLow;
    const bool belowHigh = limits.highOpen ? value < limits.high : value <= limits.high + slackHigh;
    return aboveLow && belowHigh;
}

// The text of one bound: its value, then what sets it.
QString BoundText(double value, bool open, const QString& by, const std::function<QString(double)>& format)
{
    // Example shape: the formatted value followed by "(Fmax, excluded)".
    QString text = format(value);
    QStringList notes;
    if (!by.isEmpty())
        notes << by;
    if (open)
        notes << QCoreApplication::translate("zev", "excluded");
    if (!notes.isEmpty())
        text += QStringLiteral(" (") + notes.join(QStringLiteral(", ")) + QLatin1Char(')');
    return text;
}

ValueInput Rejected(const ValueLimits& limits, const std::function<QString(double)>& format)
{
    ValueInput input;
    // The message shows the limits themselves, not the value that was typed.
    input.message = LegalRangeMessage(BoundText(limits.low, limits.lowOpen, limits.lowBy, format),
                                      BoundText(limits.high, limits.highOpen, limits.highBy, format));
    return input;
}

ValueInput NotANumber()
{
    ValueInput input;
    input.message = QCoreApplication::translate("zev", "Invalid Input.");
    // The notANumber mark makes RefusalText leave out the parameter name.
    input.notANumber = true;
    return input;
}

ValueInput Accepted(double value)
{
    ValueInput input;
    input.accepted = true;
    input.value = value;
    return input;
}

QString PlainNumber(double value)
{
    return FormatFixedTrimmed(value, 6);
}

// The shortest text that reads back as exactly `value`.
QString ExactText(double value)
{
    // Tries from 6 significant digits upward, so 0.1 stays "0.1". Seventeen digits always read
    // back a double exactly, so the fallback below is the same text as the last try.
    for (int digits = 6; digits <= 17; ++digits) {
        const QString text = QString::number(value, 'g', digits);
        if (text.toDouble() == value)
            return text;
    }
    return QString::number(value, 'g', 17);
}

} // namespace

QString LegalRangeMessage(const QString& lowText, const QString& highText)
{
    return QCoreApplication::translate("zev", "Invalid Input: Legal values range from %1 to %2.").arg(lowText, highText);
}

bool WithinValueLimits(double value, const ValueLimits& limits)
{
    return WithinLimits(value, limits);
}

QString RangeText(const ValueLimits& limits, const std::function<QString(double)>& format)
{
    return QCoreApplication::translate("zev", "%1 to %2")
        .arg(BoundText(limits.low, limits.lowOpen, limits.lowBy, format),
             BoundText(limits.high, limits.highOpen, limits.highBy, format));
}

QString RefusalText(const QString& parameter, const ValueInput& input)
{
    if (input.notANumber || parameter.isEmpty())
        return input.message;
    return parameter + QStringLiteral(": ") + input.message;
}

ValueInput CheckFrequencyInput(const QString& text, FrequencyUnit unit, const ValueLimits& limits)
{
    double number = 0.0;
    if (!ParseNumber(text, number))
        return NotANumber();
    // The number is multiplied by the unit's multiplier, so the limits are compared in hertz.
    const double hertz = number * FrequencyUnitMultiplier(unit);
    if (WithinLimits(hertz, limits))
        return Accepted(hertz);
    return Rejected(limits, FrequencyText);
}

ValueInput CheckValueInput(const QString& text, const ValueLimits& limits, const QString& unit, bool single)
{
    double number = 0.0;
    if (!ParseNumber(text, number))
        return NotANumber();
    ValueLimits compared = limits;
    // For single-precision values, both the number and the limits are rounded to float first, so a
    // value that shows equal to a float limit also compares equal. The rejection message still
    // shows the unrounded limits.
    if (single) {
        number = double(float(number));
        compared.low = double(float(limits.low));
        compared.high = double(float(limits.high));
    }
    if (WithinLimits(number, compared))
        return Accepted(number);
    return Rejected(limits, [&unit](double v) { return LevelText(v, unit); });
}

ValueInput CheckIntegerInput(const QString& text, const ValueLimits& limits)
{
    double number = 0.0;
    if (!ParseNumber(text, number))
        return NotANumber();
    // Fractions fail the integer test. With unknown limits there is no range to show, so they are
    // reported as invalid input.
    if (number == std::floor(number) && WithinLimits(number, limits))
        return Accepted(number);
    if (!limits.known)
        return NotANumber(); // a fraction where only whole numbers count
    return Rejected(limits, [](double v) { return FormatG(v); });
}

ValueInput CheckTimeInput(const QString& text, TimeUnit unit, const ValueLimits& limits)
{
    double number = 0.0;
    if (!ParseNumber(text, number))
        return NotANumber();
    // Example: "2" typed in minutes is checked as 120 s.
    const double seconds = unit == TimeUnit::Minutes ? number * 60.0 : number;
    if (WithinLimits(seconds, limits))
        return Accepted(seconds);
    return Rejected(limits, TimeText);
}

FrequencyShown ShowFrequency(double hertz)
{
    FrequencyShown shown;
    // The unit is chosen from the magnitude, so a negative value gets the same unit as its
    // positive counterpart.
    shown.unit = FrequencyUnitFor(std::fabs(hertz));
    shown.number = PlainNumber(hertz / FrequencyUnitMultiplier(shown.unit));
    return shown;
}

TimeShown ShowTime(double seconds)
{
    TimeShown shown;
    // Whole minutes read better as minutes; anything else stays in seconds.
    if (seconds >= 60.0 && std::fmod(seconds, 60.0) == 0.0) {
        shown.unit = TimeUnit::Minutes;
        shown.number = PlainNumber(seconds / 60.0);
    } else {
        shown.number = PlainNumber(seconds);
    }
    return shown;
}

QString FrequencyText(double hertz)
{
    return FormatHertzDisplay(hertz);
}

QString LevelText(double value, const QString& unit, NumberFormat format)
{
    if (unit.isEmpty())
        return FormatG(value);
    return FormatValue(value, unit, true, format);
}

QString TimeText(double seconds)
{
    return PlainNumber(seconds) + QStringLiteral(" s");
}

QString ParameterText(const FieldValue& current, double value)
{
    switch (current.Kind()) {
    case FieldKind::Frequency: {
        // The FormatG text is kept when it reads back as exactly the value; otherwise the shortest
        // exact text is used.
        const QString own = FormatG(value);
        return own.toDouble() == value ? own : ExactText(value);
    }
    case FieldKind::Real: {
        // Real parameters are compared at float precision, so the text only needs to read back as
        // the same float.
        const float single = float(value);
        const QString own = FormatG(single);
        return float(own.toDouble()) == single ? own : ExactText(single);
    }
    case FieldKind::Integer:
        // Rounds to the nearest whole number, with halves going away from zero: 2.5 gives 3.
        return QString::number(std::lround(value));
    default:
        // Any other kind gets the shortest text that reads back exactly.
        return ExactText(value);
    }
}

} // namespace zev
