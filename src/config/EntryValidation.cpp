/*
 * Checks the values typed into the entry dialogs for cable or antenna points, standard curves,
 * service tables and cell name tables, and builds the entry. Each Validate function returns an
 * empty text and fills `entry` when every check passes; otherwise it returns the translated
 * message of the first failing check and leaves `entry` untouched. `editedRow` is excluded from
 * the duplicate and overlap checks, so -1 checks against every row. AssignGsmChannel builds a
 * service entry from a GSM channel number.
 */
#include "config/EntryValidation.h"

#include "config/FieldText.h"
#include "config/NameRules.h"

#include <QCoreApplication>

#include <cmath>

namespace zev {
namespace {

constexpr double kMinimumFrequency = 1e5;
constexpr double kMaximumFrequency = 3e9;
constexpr double kMinimumServiceWidth = 4000.0;

QString FrequencyRangeMessage()
{
    return QCoreApplication::translate("zev", "Invalid Input: Legal frequency values range from 100 kHz to 3 GHz.");
}

QString DuplicateFrequencyMessage()
{
    return QCoreApplication::translate("zev", "Invalid Input: The specified frequency already exists.");
}

bool ParseNumber(const QString& text, double& value)
{
    // One static frequency descriptor lends its display-text parsing to every plain number here:
    // factors, values and steepness.
    static const FieldDescriptor descriptor = FieldDescriptor::MakeFrequency(QStringLiteral("Number"), QString());
    FrequencyValue parsed(&descriptor);
    if (!parsed.SetFromDisplayText(text))
        return false;
    value = parsed.Value();
    return true;
}

bool ParseFrequencyInRange(const QString& text, FrequencyUnit unit, double& hertz)
{
    // The text is converted with the chosen unit, and the result in Hz must lie within 100 kHz to
    // 3 GHz, bounds included.
    return ParseFrequencyInput(text, unit, hertz) && hertz >= kMinimumFrequency && hertz <= kMaximumFrequency;
}

template <typename Entry>
bool HasFrequency(const EntryList<Entry>& list, int editedRow, double hertz)
{
    for (int row = 0; row < list.Count(); ++row) {
        // Exact equality in Hz. The row being edited may keep its own frequency.
        if (row != editedRow && list[row].frequency.Value() == hertz)
            return true;
    }
    return false;
}

} // namespace

QString ValidateCalibrationPoint(const CableItem& item, int editedRow, const QString& frequencyText,
                                 FrequencyUnit unit, const QString& factorText, FactorInput input,
                                 CalibrationPoint& entry)
{
    double hertz = 0.0;
    if (!ParseFrequencyInRange(frequencyText, unit, hertz))
        return FrequencyRangeMessage();
    if (HasFrequency(item.Points(), editedRow, hertz))
        return DuplicateFrequencyMessage();

    // A plain cable item takes its factor in dB. An antenna item takes either a factor or a gain,
    // depending on `input` and its property kind.
    const auto* antenna = dynamic_cast<const AntennaItem*>(&item);
    double typed = 0.0;
    const bool parsed = ParseNumber(factorText, typed);
    double factor = typed;
    if (antenna == nullptr) {
        if (!parsed || typed < 0.0 || typed > 999.0)
            return QCoreApplication::translate("zev", "Invalid Input: Legal factor values range from 0 dB to 999 dB.");
    } else if (input == FactorInput::AntennaFactor || antenna->PropertyKind() == AntennaProperty::Current) {
        if (!parsed || typed < 0.0 || typed > 999.0)
            return QCoreApplication::translate(
                "zev", "Invalid Input: Legal factor values range from 0 dB(1/m) to 999 dB(1/m).");
    } else {
        // For gain input, the legal range is where the factors 0 and 999 land at this frequency.
        // Min and max are taken because the conversion need not keep their order.
        const double a = ConvertFactorGain(hertz, 0.0, antenna->PropertyKind());
        const double b = ConvertFactorGain(hertz, 999.0, antenna->PropertyKind());
        const double lowest = std::min(a, b);
        const double highest = std::max(a, b);
        if (!parsed || typed < lowest || typed > highest)
            return QString::asprintf("Invalid Input: Legal gain values range from %.2f dBi to %.2f dBi.", lowest,
                                     highest);
        // The typed gain is passed through the same conversion before it is stored as the point's
        // factor.
        factor = ConvertFactorGain(hertz, typed, antenna->PropertyKind());
    }
    // The factor is stored as a float, so it may lose precision compared with the typed double.
    entry = CalibrationPoint(hertz, float(factor));
    return QString();
}

QStringList StandardValueUnits()
{
    return {QStringLiteral("nV/m"), QStringLiteral("\u00B5V/m"), QStringLiteral("mV/m"), QStringLiteral("V/m"),
            QStringLiteral("kV/m"), QStringLiteral("MV/m"),      QStringLiteral("GV/m")};
}

double StandardValueMultiplier(int unitIndex)
{
    static const double multipliers[] = {1e-9, 1e-6, 1e-3, 1.0, 1e3, 1e6, 1e9};
    // The index follows the order of StandardValueUnits, from nV/m to GV/m. An index outside 0–6
    // counts as V/m.
    return unitIndex >= 0 && unitIndex < 7 ? multipliers[unitIndex] : 1.0;
}

QString ValidateStandardPoint(const StandardItem& item, int list, int editedRow, const QString& frequencyText,
                              FrequencyUnit unit, const QString& valueText, int valueUnitIndex,
                              const QString& steepnessText, StandardPoint& entry)
{
    double hertz = 0.0;
    if (!ParseFrequencyInRange(frequencyText, unit, hertz))
        return FrequencyRangeMessage();
    if (HasFrequency(item.Curve(list), editedRow, hertz))
        return DuplicateFrequencyMessage();
    double value = 0.0;
    // The value is scaled by its unit before the range check. For example, "5" with index 2 (mV/m)
    // becomes 0.005 V/m. When parsing fails, no scaling happens.
    if (!ParseNumber(valueText, value) || (value *= StandardValueMultiplier(valueUnitIndex)) < 0.0 || value > 9.99e11)
        return QCoreApplication::translate("zev", "Invalid Input: Legal values range from 0 V/m to 999 GV/m.");
    double steepness = 0.0;
    if (!ParseNumber(steepnessText, steepness) || steepness < -999.0 || steepness > 999.0)
        return QCoreApplication::translate("zev", "Invalid Input: Legal steepness values range from -999 to 999.");
    entry = StandardPoint(hertz, float(value), float(steepness));
    return QString();
}

QString ValidateServiceEntry(const ServiceTableItem& item, int editedRow, const QString& lowerText,
                             FrequencyUnit lowerUnit, const QString& upperText, FrequencyUnit upperUnit,
                             const QString& serviceName, ServiceEntry& entry)
{
    double lower = 0.0;
    double upper = 0.0;
    if (!ParseFrequencyInRange(lowerText, lowerUnit, lower) || !ParseFrequencyInRange(upperText, upperUnit, upper))
        return FrequencyRangeMessage();
    // Edges may be entered in either order.
    if (upper < lower)
        std::swap(lower, upper);
    if (upper - lower < kMinimumServiceWidth)
        return QCoreApplication::translate("zev", "Invalid Input: The specified frequency range is too small.");
    const auto& entries = item.Entries();
    for (int row = 0; row < entries.Count(); ++row) {
        if (row == editedRow)
            continue;
        // The strict comparisons allow ranges that only touch at an edge.
        if (entries[row].lowerFrequency.Value() < upper && entries[row].upperFrequency.Value() > lower)
            return QCoreApplication::translate("zev", "Invalid Input: The frequency ranges overlap.");
    }
    const int maxLength = ServiceEntry().serviceName.Descriptor().maxLength;
    // The name loses its separators and is cut to the field's maximum length. Unlike the table
    // import, it is not trimmed.
    entry = ServiceEntry(lower, upper, WithoutSeparators(serviceName).left(maxLength));
    return QString();
}

QString ValidateCellEntry(const CellNameTableItem& item, int editedRow, const QString& codeText,
                          const QString& cellName, CellEntry& entry)
{
    std::int32_t code = 0;
    // The code must lie within 0 to 511, which also makes the later narrowing to a 16-bit value
    // lossless.
    if (!ParseIntegerText(codeText, code) || code < 0 || code > 511)
        return QCoreApplication::translate("zev", "Invalid Input: Legal scrambling codes range from 0 to 511.");
    const auto& entries = item.Entries();
    for (int row = 0; row < entries.Count(); ++row) {
        if (row != editedRow && entries[row].scramblingCode.Value() == code)
            return QCoreApplication::translate("zev", "Invalid Input: The specified scrambling code already exists.");
    }
    const int maxLength = CellEntry().cellName.Descriptor().maxLength;
    entry = CellEntry(std::int16_t(code), WithoutSeparators(cellName).left(maxLength));
    return QString();
}

QString AssignGsmChannel(const QString& channelText, ServiceEntry& entry)
{
    std::int32_t channel = 0;
    const bool parsed = ParseIntegerText(channelText, channel);
    // Channel rasters in kHz so the band edges come out exact.
    std::int64_t centreKHz = 0;
    // For example, channel 1 gives a centre of 935200 kHz, channel 124 gives 959800 kHz, and
    // channel 512 gives 1805200 kHz.
    if (parsed && channel >= 1 && channel <= 124)
        centreKHz = 935200 + 200 * std::int64_t(channel - 1);
    else if (parsed && channel >= 512 && channel <= 885)
        centreKHz = 1805200 + 200 * std::int64_t(channel - 512);
    else
        return QCoreApplication::translate(
            "zev", "Invalid Input: Channel must be in one of the intervals [1, 124] or [512, 885].");
    // The entry spans the centre plus and minus 100 kHz, converted to Hz. For example, channel 1
    // gives 935.1 to 935.3 MHz, named "GSM Ch. [1]".
    entry = ServiceEntry(double(centreKHz - 100) * 1e3, double(centreKHz + 100) * 1e3,
                         QStringLiteral("GSM Ch. [%1]").arg(channel));
    return QString();
}

} // namespace zev
