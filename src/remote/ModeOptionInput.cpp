#include "remote/ModeOptionInput.h"

#include "config/FieldText.h"
#include "config/FieldValue.h"

#include <QCoreApplication>

#include <cmath>

namespace zev {
namespace {

// Typed numbers and limits both pass through decimal text, so a value typed
// at a limit may differ from it in the last bits; a limit is met when the
// difference is below this share of its size.
constexpr double kLimitTolerance = 1e-9;

bool ParseNumber(const QString& text, double& value)
{
    QString t = text.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    return !t.isEmpty() && ParseRealText(t, value) && std::isfinite(value);
}

bool WithinLimits(double value, const ValueLimits& limits)
{
    if (!limits.known)
        return true;
    const double slackLow = kLimitTolerance * std::max(1.0, std::fabs(limits.low));
    const double slackHigh = kLimitTolerance * std::max(1.0, std::fabs(limits.high));
    return value >= limits.low - slackLow && value <= limits.high + slackHigh;
}

ValueInput Rejected(const QString& lowText, const QString& highText)
{
    ValueInput input;
    input.message = LegalRangeMessage(lowText, highText);
    return input;
}

// Without known limits only text that is no number is refused.
ValueInput NotANumber()
{
    ValueInput input;
    input.message = QCoreApplication::translate("zev", "Invalid Input.");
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

ValueInput CheckFrequencyInput(const QString& text, FrequencyUnit unit, const ValueLimits& limits)
{
    double number = 0.0;
    if (ParseNumber(text, number)) {
        const double hertz = number * FrequencyUnitMultiplier(unit);
        if (WithinLimits(hertz, limits))
            return Accepted(hertz);
    }
    if (!limits.known)
        return NotANumber();
    return Rejected(FrequencyText(limits.low), FrequencyText(limits.high));
}

ValueInput CheckValueInput(const QString& text, const ValueLimits& limits, const QString& unit, bool single)
{
    double number = 0.0;
    if (ParseNumber(text, number)) {
        ValueLimits compared = limits;
        if (single) {
            number = double(float(number));
            compared.low = double(float(limits.low));
            compared.high = double(float(limits.high));
        }
        if (WithinLimits(number, compared))
            return Accepted(number);
    }
    if (!limits.known)
        return NotANumber();
    return Rejected(LevelText(limits.low, unit), LevelText(limits.high, unit));
}

ValueInput CheckIntegerInput(const QString& text, const ValueLimits& limits)
{
    double number = 0.0;
    if (ParseNumber(text, number) && number == std::floor(number) && WithinLimits(number, limits))
        return Accepted(number);
    if (!limits.known)
        return NotANumber();
    return Rejected(FormatG(limits.low), FormatG(limits.high));
}

ValueInput CheckTimeInput(const QString& text, TimeUnit unit, const ValueLimits& limits)
{
    double number = 0.0;
    if (ParseNumber(text, number)) {
        const double seconds = unit == TimeUnit::Minutes ? number * 60.0 : number;
        if (WithinLimits(seconds, limits))
            return Accepted(seconds);
    }
    if (!limits.known)
        return NotANumber();
    return Rejected(TimeText(limits.low), TimeText(limits.high));
}

FrequencyShown ShowFrequency(double hertz)
{
    FrequencyShown shown;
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
        const QString own = FormatG(value);
        return own.toDouble() == value ? own : ExactText(value);
    }
    case FieldKind::Real: {
        const float single = float(value);
        const QString own = FormatG(single);
        return float(own.toDouble()) == single ? own : ExactText(single);
    }
    case FieldKind::Integer:
        return QString::number(std::lround(value));
    default:
        return ExactText(value);
    }
}

} // namespace zev
