#include "data/DisplaySettings.h"

#include "data/ColorValue.h"
#include "data/DatasetElements.h"

#include <vector>

namespace zev {
namespace {

FieldDescriptor Keywords(const char* label, const QString& keywords)
{
    return FieldDescriptor::MakeEnum(QLatin1String(label), keywords, keywords);
}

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
            {setting::ExtrPolFactor, FieldDescriptor::MakeReal(QStringLiteral("Extr. Pol Factor")), QStringLiteral("1")},
            {setting::MarkerPosition, Keywords("Marker Position", QStringLiteral("ACT,MAX")), QStringLiteral("ACT")},
            {setting::ScrCodeColor, Color("Scr. Code Color"), QStringLiteral("#0000FF")},
            {setting::TotalAnalogColor, Color("Total/Analog Color"), QStringLiteral("#FF0000")},
        };
    }();
    return elements;
}

const std::vector<DisplaySettingRow>& Rows()
{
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

} // namespace

CDisplaySettings::CDisplaySettings() : m_values(Defaults())
{
}

void CDisplaySettings::ResetToDefaults()
{
    m_values = Defaults();
}

void CDisplaySettings::Serialize(ArchiveWriter& archive) const
{
    for (const DisplaySettingRow& row : Rows())
        m_values.Find(row.label)->Serialize(archive);
}

void CDisplaySettings::Serialize(ArchiveReader& archive)
{
    for (const DisplaySettingRow& row : Rows())
        ReadElement(*m_values.Find(row.label), archive);
}

std::span<const DisplaySettingRow> CDisplaySettings::Table()
{
    return Rows();
}

} // namespace zev
