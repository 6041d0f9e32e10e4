#pragma once

#include "config/FrequencyUnit.h"
#include "remote/ValueFormat.h"

#include <QString>

#include <functional>

namespace zev {

class FieldValue;

// The lower and upper limit of a ranged parameter; unknown limits accept
// every number. A bound may come from another parameter the value depends
// on (Fmin stays below Fmax): it then names that parameter, and an open
// bound is itself refused, as the instrument refuses an empty range.
struct ValueLimits {
    bool known = false;
    double low = 0.0;
    double high = 0.0;
    bool lowOpen = false;
    bool highOpen = false;
    QString lowBy{};
    QString highBy{};

    bool operator==(const ValueLimits&) const = default;
};

// The unit box of the "Edit Time" dialog.
enum class TimeUnit { Minutes, Seconds };

// The outcome of an edit dialog's OK: the accepted value in the parameter's
// own unit (hertz, seconds, the measured quantity), or the message to show
// while the dialog stays open.
struct ValueInput {
    bool accepted = false;
    double value = 0.0;
    QString message{};
    // The text was no number at all ("Invalid Input.").
    bool notANumber = false;
};

// "Invalid Input: Legal values range from %s to %s."
QString LegalRangeMessage(const QString& lowText, const QString& highText);

// The allowed range as the dialogs and messages write it, each bound set by
// another parameter followed by that parameter's name and an open bound
// marked as excluded: "9 kHz to 3 GHz (Fmax, excluded)". `format` writes a
// value of the parameter.
QString RangeText(const ValueLimits& limits, const std::function<QString(double)>& format);

// The message of a refused input for the parameter `parameter`: the range
// message names it in front ("Fmin: Invalid Input: ..."); text that is no
// number keeps the plain "Invalid Input.".
QString RefusalText(const QString& parameter, const ValueInput& input);

// Whether `value` lies within the limits (closed bounds with a tolerance of
// the last decimal digits, open bounds strictly).
bool WithinValueLimits(double value, const ValueLimits& limits);

// "Edit Frequency": the number times the unit's factor, limits included.
ValueInput CheckFrequencyInput(const QString& text, FrequencyUnit unit, const ValueLimits& limits);
// "Edit Value": a level or plain number, limits included. `single` compares
// in 32-bit floats, the precision the instrument state keeps for levels, so
// a typed limit equals the limit read back. `unit` formats the limits.
ValueInput CheckValueInput(const QString& text, const ValueLimits& limits, const QString& unit, bool single);
// "Edit Value" of a counted parameter (a service index): a whole number
// within the limits.
ValueInput CheckIntegerInput(const QString& text, const ValueLimits& limits);
// "Edit Time": the number in minutes or seconds, limits in seconds.
ValueInput CheckTimeInput(const QString& text, TimeUnit unit, const ValueLimits& limits);

// How an edit dialog shows the current value: the number and its unit box.
struct FrequencyShown {
    QString number;
    FrequencyUnit unit = FrequencyUnit::MHz;
};
FrequencyShown ShowFrequency(double hertz);
struct TimeShown {
    QString number;
    TimeUnit unit = TimeUnit::Seconds;
};
TimeShown ShowTime(double seconds);

// Texts of values and limits in the bar and the messages.
QString FrequencyText(double hertz);
QString LevelText(double value, const QString& unit, NumberFormat format = NumberFormat::Normal);
QString TimeText(double seconds);

// The text a setting command carries for a new value: the parameter's own
// instrument form when that keeps the value exactly, else enough digits to
// keep it (a frequency typed to the hertz must reach the instrument as typed).
QString ParameterText(const FieldValue& current, double value);

} // namespace zev
