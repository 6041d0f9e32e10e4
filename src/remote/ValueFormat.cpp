#include "remote/ValueFormat.h"

#include "data/LevelConversion.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace zev {
namespace {

// Wave impedance of free space, linking field strength and power density.
constexpr double kFreeSpaceImpedance = 376.991118;
constexpr double kInverseImpedance = 0.0026525823878959394;
// ln(10) / 10 and its inverse: a dB step in the logarithm of the power.
constexpr double kNeperPerDecibel = 0.23025850929940458;
constexpr double kDecibelPerNeper = 4.3429448190325182;

struct PrefixStep {
    double from;        // smallest magnitude of the step
    double factor;      // the value is multiplied by this
    const char* normal; // UTF-8
    const char* exponential;
};

// Largest first. The last step takes every magnitude below 1e-12.
constexpr std::array<PrefixStep, 9> kPrefixes{{
    {1e9, 1e-9, "G", "E9 "},
    {1e6, 1e-6, "M", "E6 "},
    {1e3, 1e-3, "k", "E3 "},
    {1.0, 1.0, "", ""},
    {1e-3, 1e3, "m", "E-3 "},
    {1e-6, 1e6, "\u00b5", "E-6 "},
    {1e-9, 1e9, "n", "E-9 "},
    {1e-12, 1e12, "p", "E-12 "},
    {0.0, 1e15, "f", "E-15 "},
}};
constexpr std::size_t kNoPrefix = 3;

// A scaled value from this on would round to "1000.0", so it moves to the
// next larger prefix instead.
constexpr double kCarryLimit = 999.95;

QString PrefixText(std::size_t step, NumberFormat format)
{
    return QString::fromUtf8(format == NumberFormat::Exponential ? kPrefixes[step].exponential
                                                                  : kPrefixes[step].normal);
}

} // namespace

LinearScale::LinearScale(const QString& unit)
{
    struct Row {
        const char* unit;
        Kind kind;
        double toFactor;
        double fromFactor;
        double offset;
    };
    // Field strengths are referred to power density through the impedance of
    // free space; the dB units differ by their reference level only.
    static constexpr std::array<Row, 14> kRows{{
        {"%", Kind::Scale, 0.01, 100.0, 0.0},
        {"A", Kind::Square, 1.0, 1.0, 0.0},
        {"dBm", Kind::Decibel, 1.0, 1.0, 30.0},
        {"dBV", Kind::Decibel, 1.0, 1.0, 16.9897},
        {"dBmV", Kind::Decibel, 1.0, 1.0, 76.9897},
        {"dBuV", Kind::Decibel, 1.0, 1.0, 136.9897},
        {"W/m^2", Kind::Scale, 1.0, 1.0, 0.0},
        {"W/cm^2", Kind::Scale, 10000.0, 0.0001, 0.0},
        {"A/m", Kind::Square, kFreeSpaceImpedance, kInverseImpedance, 0.0},
        {"V/m", Kind::Square, kInverseImpedance, kFreeSpaceImpedance, 0.0},
        {"dBA/m", Kind::Decibel, 1.0, 1.0, -25.76331},
        {"dBV/m", Kind::Decibel, 1.0, 1.0, 25.76331},
        {"dBmV/m", Kind::Decibel, 1.0, 1.0, 85.76331},
        {"dBuV/m", Kind::Decibel, 1.0, 1.0, 145.76331},
    }};
    for (const Row& row : kRows) {
        if (unit == QLatin1String(row.unit)) {
            m_kind = row.kind;
            m_toFactor = row.toFactor;
            m_fromFactor = row.fromFactor;
            m_offset = row.offset;
            return;
        }
    }
}

double LinearScale::ToLinear(double level) const
{
    switch (m_kind) {
    case Kind::Decibel:
        return std::exp((level - m_offset) * kNeperPerDecibel);
    case Kind::Square:
        return level * level * m_toFactor;
    case Kind::Scale:
        break;
    }
    return level * m_toFactor;
}

double LinearScale::FromLinear(double linear) const
{
    switch (m_kind) {
    case Kind::Decibel:
        return 10.0 * std::log10(linear) + m_offset;
    case Kind::Square:
        return std::sqrt(linear * m_fromFactor);
    case Kind::Scale:
        break;
    }
    return linear * m_fromFactor;
}

double LinearScale::LogLinear(double level) const
{
    constexpr double kFloor = 1e-38;
    // ln(1e-38) + 40: a power e^40 times the floor or more does not change
    // its logarithm by adding the floor.
    constexpr double kFloorInvisibleFrom = -47.5;
    if (m_kind == Kind::Decibel) {
        const double logLinear = (level - m_offset) * kNeperPerDecibel;
        if (logLinear > kFloorInvisibleFrom)
            return logLinear;
    }
    return std::log(ToLinear(level) + kFloor);
}

double LinearScale::FromLogLinear(double logLinear) const
{
    switch (m_kind) {
    case Kind::Decibel:
        return logLinear * kDecibelPerNeper + m_offset;
    case Kind::Square:
        return std::sqrt(std::exp(logLinear) * m_fromFactor);
    case Kind::Scale:
        break;
    }
    return std::exp(logLinear) * m_fromFactor;
}

double ToLinear(double x, const QString& unit)
{
    return LinearScale(unit).ToLinear(x);
}

double ConvertUnit(double value, const QString& fromUnit, const QString& toUnit)
{
    if (fromUnit == toUnit)
        return value;
    return ConvertFromLinear(ToLinear(value, fromUnit), toUnit);
}

double DisplayValue(double value, DisplaySource source, const QString& datasetUnit, const QString& displayUnit)
{
    switch (source) {
    case DisplaySource::Stored:
        return ConvertUnit(value, datasetUnit, displayUnit);
    case DisplaySource::Live:
        return value;
    case DisplaySource::Nothing:
        break;
    }
    return 0.0;
}

NumberFormat NumberFormatFromKeyword(const QString& keyword)
{
    return keyword == QLatin1String("EXPONENTIAL") ? NumberFormat::Exponential : NumberFormat::Normal;
}

ScaledValue ScaleWithPrefix(double value, NumberFormat format)
{
    const double magnitude = std::fabs(value);
    if (magnitude == 0.0 || !std::isfinite(value))
        return {value, QString()};
    std::size_t step = 0;
    while (step + 1 < kPrefixes.size() && magnitude < kPrefixes[step].from)
        ++step;
    double scaled = value * kPrefixes[step].factor;
    // Values between 1 and 1000 keep their plain form (999.96 stays
    // "1000.0"); "G" has no larger prefix to move to.
    if (step > 0 && step != kNoPrefix && std::fabs(scaled) >= kCarryLimit) {
        --step;
        scaled = value * kPrefixes[step].factor;
    }
    return {scaled, PrefixText(step, format)};
}

QString UnitDisplayText(const QString& unitKeyword)
{
    QString text = unitKeyword;
    text.replace(QLatin1String("^2"), QStringLiteral("\u00b2"));
    text.replace(QLatin1Char('u'), QChar(0x00b5));
    return text;
}

QString FormatValue(double value, const QString& unit, bool withUnit, NumberFormat format)
{
    QString number;
    QString prefix;
    if (unit.contains(QLatin1String("dB"))) {
        number = QString::asprintf("%.2f", value);
    } else if (unit == QLatin1String("%")) {
        number = value < 1e-7 ? QStringLiteral("< 0.0000001") : QString::asprintf("%.7f", value);
    } else {
        const ScaledValue scaled = ScaleWithPrefix(value, format);
        const double magnitude = std::fabs(scaled.value);
        const int decimals = magnitude < 10.0 ? 3 : magnitude < 100.0 ? 2 : 1;
        number = QString::asprintf("%.*f", decimals, scaled.value);
        prefix = scaled.prefix;
    }
    if (withUnit)
        return number + QLatin1Char(' ') + prefix + UnitDisplayText(unit);
    // Without the unit the prefix still follows the number, so that a scaled
    // figure never reads as a plain one.
    if (!prefix.isEmpty())
        return number + QLatin1Char(' ') + prefix.trimmed();
    return number;
}

QString FormatFrequency(double frequency, double fmin, double fmax)
{
    const QString span = QString::asprintf("%.5f", std::fabs(fmax - fmin) / 1e6);
    int trailingZeros = 0;
    for (qsizetype i = span.size() - 1; i >= 0 && trailingZeros < 5 && span.at(i) == QLatin1Char('0'); --i)
        ++trailingZeros;
    const int decimals = std::max(2, 5 - trailingZeros);
    return QString::asprintf("%.*f %s", decimals, frequency / 1e6, "MHz");
}

} // namespace zev
