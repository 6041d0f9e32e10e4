/*
 * Converts between hertz and the kHz, MHz and GHz units of the frequency dialogs. The unit is
 * chosen by threshold, and typed text is parsed through a FrequencyValue so that the display
 * decimal separator is handled. Cable and antenna range labels are formatted by magnitude.
 */
#include "config/FrequencyUnit.h"

#include "config/FieldText.h"
#include "config/FieldValue.h"

namespace zev {

double FrequencyUnitMultiplier(FrequencyUnit unit)
{
    switch (unit) {
    case FrequencyUnit::kHz: return 1e3;
    case FrequencyUnit::MHz: return 1e6;
    case FrequencyUnit::GHz: return 1e9;
    }
    // Reached only for a value outside the three enumerators; it leaves the number in hertz.
    return 1.0;
}

FrequencyUnit FrequencyUnitFor(double hertz)
{
    if (hertz < 1e6)
        return FrequencyUnit::kHz;
    if (hertz < 1e9)
        return FrequencyUnit::MHz;
    return FrequencyUnit::GHz;
}

bool ParseFrequencyInput(const QString& text, FrequencyUnit unit, double& hertz)
{
    // A single descriptor is built once and reused, so each call only constructs a temporary
    // value.
    static const FieldDescriptor descriptor = FieldDescriptor::MakeFrequency(QStringLiteral("Frequency"));
    FrequencyValue value(&descriptor);
    if (!value.SetFromDisplayText(text))
        return false;
    // For example, "2.4" with MHz gives 2400000 Hz. On failure, hertz is left unchanged.
    hertz = value.Value() * FrequencyUnitMultiplier(unit);
    return true;
}

QString FrequencyRangeText(double hertz)
{
    // For example, 1500000000 Hz gives "1.5 GHz" after the trailing zeros of "1.500000" are
    // removed.
    if (hertz >= 1e9)
        return FormatFixedTrimmed(hertz / 1e9, 6) + QStringLiteral(" GHz");
    if (hertz >= 1e6)
        return FormatFixedTrimmed(hertz / 1e6, 3) + QStringLiteral(" MHz");
    if (hertz >= 1e3)
        return FormatFixedTrimmed(hertz / 1e3, 0) + QStringLiteral(" kHz");
    return QString();
}

} // namespace zev
