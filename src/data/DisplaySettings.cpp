/*
 * Holds a dataset's display choices: a fixed table of settings, each always present with a
 * default, and a map of extended numeric settings present only once chosen. The table is built
 * once from Elements, which gives each setting's label, descriptor and default text. Rows points
 * into those descriptors, and Defaults is parsed from Rows; every object starts as a copy of
 * Defaults. Archives hold the table settings in row order; reading schema 2 then also takes a
 * counted list of extended pairs, checking the count against the bytes left before any pair is
 * read.
 */
#include "data/DisplaySettings.h"

#include "config/ArchiveError.h"
#include "data/ColorValue.h"
#include "data/DatasetElements.h"
#include "data/RecordStrings.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

namespace zev {
namespace {

// The same list serves as keywords and display names.
FieldDescriptor Keywords(const char* label, const QString& keywords)
{
    return FieldDescriptor::MakeEnum(QLatin1String(label), keywords, keywords);
}

// A colour setting has only a kind and a label; the value's text is its colour.
FieldDescriptor Color(const char* label)
{
    FieldDescriptor d;
    d.kind = kColorFieldKind;
    d.labelFormat = QLatin1String(label);
    return d;
}

struct Element {
    int label;
    FieldDescriptor descriptor;
    QString defaultText;
};

const std::vector<Element>& Elements()
{
    static const std::vector<Element> elements = [] {
        // The Unit setting reuses the dataset Unit element, so it offers the same unit keywords as
        // the datasets.
        const FieldDescriptor& unit = *DatasetElement(setting::Unit);
        return std::vector<Element>{
            {setting::LineWidth, Keywords("Line Width", QStringLiteral("1,2,3,4,5")), QStringLiteral("1")},
            {setting::Unit, unit, QStringLiteral("dBm")},
            {setting::NumberFormat, Keywords("Number Format", QStringLiteral("NORMAL,EXPONENTIAL")),
             QStringLiteral("NORMAL")},
            {setting::Display, Keywords("Display", QStringLiteral("DETAIL,CONDENSED")), QStringLiteral("DETAIL")},
            {setting::Peaks, Keywords("Set No. of Peaks", QStringLiteral("50,30,20,10,5,3,2,1")), QStringLiteral("10")},
            {setting::Threshold, Keywords("Threshold", QStringLiteral("ON,OFF")), QStringLiteral("OFF")},
            {setting::Integration, Keywords("Integration", QStringLiteral("ON,OFF")), QStringLiteral("OFF")},
            {setting::YMinimum, FieldDescriptor::MakeFrequency(QStringLiteral("Y-Minimum"), QString()),
             QStringLiteral("0")},
            {setting::YMaximum, FieldDescriptor::MakeFrequency(QStringLiteral("Y-Maximum"), QString()),
             QStringLiteral("0")},
            {setting::SpectrumColor, Color("Spectrum"), QStringLiteral("#0000FF")},
            {setting::Column, Keywords("Column", QStringLiteral("CODE,VALUE,MAX_VALUE,CELL")), QStringLiteral("CODE")},
            {setting::ExtrPol, Keywords("Extr. Pol", QStringLiteral("ON,OFF")), QStringLiteral("OFF")},
            {setting::ExtrPolFactor, FieldDescriptor::MakeReal(QStringLiteral("Extr. Pol Factor")),
             QStringLiteral("1")},
            {setting::MarkerPosition, Keywords("Marker Position", QStringLiteral("ACT,MAX")), QStringLiteral("ACT")},
            {setting::ScrCodeColor, Color("Scr. Code Color"), QStringLiteral("#0000FF")},
            {setting::TotalAnalogColor, Color("Total/Analog Color"), QStringLiteral("#FF0000")},
        };
    }();
    return elements;
}

const std::vector<DisplaySettingRow>& Rows()
{
    // The descriptor pointers stay valid because the static Elements vector is never changed after
    // it is built.
    static const std::vector<DisplaySettingRow> rows = [] {
        std::vector<DisplaySettingRow> result;
        for (const Element& element : Elements())
            result.push_back({element.label, &element.descriptor, element.defaultText});
        return result;
    }();
    return rows;
}

const ParameterMap& Defaults()
{
    static const ParameterMap defaults = [] {
        ParameterMap values;
        for (const DisplaySettingRow& row : Rows())
            values.Ensure(row.label, row.element).SetFromText(row.defaultText);
        return values;
    }();
    return defaults;
}

constexpr int kExtendedLabels[] = {setting::ThresholdLevel, setting::YScaleRef, setting::YScaleRange,
                                    setting::XMinimum,       setting::XMaximum,  setting::FIntMin,
                                    setting::FIntMax,        setting::ObservationLength};

// A pair takes at least its label and the length prefix of its text.
constexpr qsizetype kMinPairBytes = 5;

} // namespace

// Every table setting exists from construction on; Setting returns null only for labels outside
// the table.
CDisplaySettings::CDisplaySettings() : m_values(Defaults())
{
}

void CDisplaySettings::ResetToDefaults()
{
    m_values = Defaults();
    m_extended.clear();
}

bool CDisplaySettings::IsExtendedLabel(int label)
{
    return std::find(std::begin(kExtendedLabels), std::end(kExtendedLabels), label) != std::end(kExtendedLabels);
}

std::optional<double> CDisplaySettings::Extended(int label) const
{
    const auto found = m_extended.find(label);
    return found == m_extended.end() ? std::nullopt : std::optional<double>(found->second);
}

void CDisplaySettings::SetExtended(int label, double value)
{
    // A label outside kExtendedLabels is ignored without notice.
    if (IsExtendedLabel(label))
        m_extended[label] = value;
}

void CDisplaySettings::ClearExtended(int label)
{
    m_extended.erase(label);
}

QString CDisplaySettings::ExtendedText(double value)
{
    // Seventeen significant digits bring any double back unchanged: 2.5e9 is written "2500000000".
    return QString::number(value, 'g', 17);
}

std::optional<double> CDisplaySettings::ExtendedFromText(const QString& text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    // Text that parses to an infinity or NaN is refused along with text that does not parse.
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

void CDisplaySettings::Serialize(ArchiveWriter& archive) const
{
    // Find is not checked; every table label exists because the values start from Defaults.
    for (const DisplaySettingRow& row : Rows())
        m_values.Find(row.label)->Serialize(archive);
}

void CDisplaySettings::Serialize(ArchiveReader& archive, std::uint16_t schema)
{
    for (const DisplaySettingRow& row : Rows())
        ReadElement(*m_values.Find(row.label), archive);
    // Cleared first, so reading a schema-1 archive leaves no extended setting from before.
    m_extended.clear();
    if (schema < kExtendedSchema)
        return;
    const std::uint32_t count = archive.ReadUInt32();
    // With count 1000, at least 5000 bytes must remain; with 200 left this throws before any pair
    // is read. The 64-bit product cannot overflow.
    if (std::uint64_t(count) * kMinPairBytes > std::uint64_t(archive.Remaining()))
        throw ArchiveError(ArchiveError::Cause::EndOfFile, QStringLiteral("%1 display settings announced").arg(count));
    for (std::uint32_t i = 0; i < count; ++i) {
        const int label = int(archive.ReadUInt32());
        const QString text = ReadRecordString(archive);
        // Settings of a newer program are skipped.
        if (!IsExtendedLabel(label))
            continue;
        const std::optional<double> value = ExtendedFromText(text);
        // Pairs stored before the bad one remain set when this throws.
        if (!value)
            throw ArchiveError(ArchiveError::Cause::BadIndex,
                               QStringLiteral("display setting %1: %2").arg(label).arg(text));
        m_extended[label] = *value;
    }
}

std::span<const DisplaySettingRow> CDisplaySettings::Table()
{
    return Rows();
}

} // namespace zev
