#pragma once

#include <QString>

namespace zev {

// Level of a unit (its keyword, e.g. "dBuV/m") back to the linear quantity of
// the instrument: power in W, power density in W/m^2, a fraction for "%", the
// squared current for "A". The inverse of ConvertFromLinear; an unknown unit
// returns the input.
double ToLinear(double value, const QString& unitKeyword);

// A unit's conversion to and from the linear quantity, resolved once for
// loops over many levels. Same constants as ToLinear and ConvertFromLinear.
class LinearScale {
public:
    explicit LinearScale(const QString& unitKeyword);

    double ToLinear(double level) const;
    double FromLinear(double linear) const;
    // The level of exp(logLinear), without leaving the logarithm for the dB units.
    double FromLogLinear(double logLinear) const;
    // ln(ToLinear(level) + 1e-38): the logarithm of a linear power, kept
    // finite for zero power by the tiny floor; for dB units computed without
    // leaving the logarithm where the floor cannot show.
    double LogLinear(double level) const;
    // A number that orders levels as their linear powers do (for comparisons
    // without converting every level).
    double OrderKey(double level) const
    {
        return m_kind == Kind::Square ? level * level : level;
    }

private:
    enum class Kind { Decibel, Square, Scale };
    Kind m_kind = Kind::Scale;
    double m_toFactor = 1.0;   // Square, Scale: linear = level (squared) x this
    double m_fromFactor = 1.0; // Square, Scale: level = linear x this (square root of)
    double m_offset = 0.0;     // Decibel: level = 10 log10(linear) + this
};

// A level in another unit: to linear with the first unit, back with the second.
double ConvertUnit(double value, const QString& fromUnit, const QString& toUnit);

// What the display pages show of a value. A stored dataset is shown in its
// display unit, live data as it arrives, nothing as 0.
enum class DisplaySource { Nothing = 0, Stored = 1, Live = 2 };
double DisplayValue(double value, DisplaySource source, const QString& datasetUnit, const QString& displayUnit);

// How the instrument writes magnitudes: SI prefixes ("k", "M", ...) or
// decimal exponents ("E3 ", "E6 ", ...). Follows the instrument's "Number
// Format" (or a stored dataset's display setting of that name).
enum class NumberFormat { Normal, Exponential };
NumberFormat NumberFormatFromKeyword(const QString& keyword);

// A value scaled to its SI prefix, e.g. 2500 -> {2.5, "k"}.
struct ScaledValue {
    double value = 0.0;
    QString prefix;
};
ScaledValue ScaleWithPrefix(double value, NumberFormat format = NumberFormat::Normal);

// Text of a level in its unit: two decimals for dB units, seven for "%"
// (below 1e-7 "< 0.0000001"), otherwise SI-prefixed with three, two or one
// decimals; "u" is written as the micro sign and "^2" as a superscript two.
// withUnit appends a blank and the (prefixed) unit.
QString FormatValue(double value, const QString& unitKeyword, bool withUnit,
                    NumberFormat format = NumberFormat::Normal);

// Text of a unit keyword as shown: "dBuV" -> "dBµV", "W/m^2" -> "W/m²".
QString UnitDisplayText(const QString& unitKeyword);

// Frequency in MHz with as many decimals as the span fmin..fmax needs (two
// at least), e.g. "935.20 MHz".
QString FormatFrequency(double frequency, double fmin, double fmax);

} // namespace zev
