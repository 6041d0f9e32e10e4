#pragma once

#include "data/ParameterMap.h"

#include <span>

namespace zev {

class ArchiveReader;
class ArchiveWriter;

// Label numbers of the display settings.
namespace setting {
constexpr int LineWidth = 535;
constexpr int Unit = 379;
constexpr int NumberFormat = 309;
constexpr int Display = 448;
constexpr int Peaks = 520;
constexpr int Threshold = 598;
constexpr int Integration = 538;
constexpr int YMinimum = 702;
constexpr int YMaximum = 703;
constexpr int SpectrumColor = 339;
constexpr int Column = 394;
constexpr int ExtrPol = 396;
constexpr int ExtrPolFactor = 395;
constexpr int MarkerPosition = 842;
constexpr int ScrCodeColor = 737;
constexpr int TotalAnalogColor = 738;
} // namespace setting

struct DisplaySettingRow {
    int label;
    const FieldDescriptor* element;
    QString defaultText;
};

// The user's display choices for one dataset, kept with its header so that a
// stored dataset reopens as it was left. Every setting of the table exists,
// with its default until changed.
class CDisplaySettings {
public:
    static constexpr std::uint16_t kSchema = 1;

    CDisplaySettings();

    FieldValue* Setting(int label) { return m_values.Find(label); }
    const FieldValue* Setting(int label) const { return m_values.Find(label); }
    bool IsEqual(const CDisplaySettings& other) const { return m_values.IsEqual(other.m_values); }
    void ResetToDefaults();

    // The settings in table order.
    void Serialize(ArchiveWriter& archive) const;
    void Serialize(ArchiveReader& archive);

    static std::span<const DisplaySettingRow> Table();

private:
    ParameterMap m_values;
};

} // namespace zev
