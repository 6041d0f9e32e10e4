#pragma once

#include "data/ParameterMap.h"

#include <map>
#include <optional>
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

// Settings kept only while the user has chosen them (see
// CDisplaySettings::Extended). The level and scale settings share the label
// numbers of the dataset parameters they override; the others have no
// instrument label and get numbers above the instrument's label range.
constexpr int ThresholdLevel = 388;   // "Threshold [%s]", dataset unit
constexpr int YScaleRef = 346;        // "Y-Scale Ref [%s]", dataset unit
constexpr int YScaleRange = 347;      // "Y-Scale Range [%s]", dB
constexpr int XMinimum = 1001;        // "X-Minimum", Hz
constexpr int XMaximum = 1002;        // "X-Maximum", Hz
constexpr int FIntMin = 1003;         // "FInt min", Hz
constexpr int FIntMax = 1004;         // "FInt max", Hz
constexpr int ObservationLength = 1005; // "Observ. Length", minutes
} // namespace setting

struct DisplaySettingRow {
    int label;
    const FieldDescriptor* element;
    QString defaultText;
};

// The user's display choices for one dataset, kept with its header so that a
// stored dataset reopens as it was left. Every setting of the table exists,
// with its default until changed.
//
// Beside the table, a few numeric settings exist only once chosen (zoom,
// band, threshold level, scale, observation length); unset means the
// default of the page. The index file holds the table alone (schema 1); the
// chosen extended settings travel in the index's sidecar file. Earlier
// versions of this program wrote them into the index as schema 2, the table
// followed by a counted list of (label, value text) pairs; such files are
// still read.
class CDisplaySettings {
public:
    static constexpr std::uint16_t kSchema = 1;
    static constexpr std::uint16_t kExtendedSchema = 2;

    CDisplaySettings();

    FieldValue* Setting(int label) { return m_values.Find(label); }
    const FieldValue* Setting(int label) const { return m_values.Find(label); }
    bool IsEqual(const CDisplaySettings& other) const
    {
        return m_values.IsEqual(other.m_values) && m_extended == other.m_extended;
    }
    // Back to the table's defaults with no extended setting chosen.
    void ResetToDefaults();

    // An extended setting (setting::XMinimum ...); nullopt while unset.
    std::optional<double> Extended(int label) const;
    void SetExtended(int label, double value);
    void ClearExtended(int label);
    bool HasExtended() const { return !m_extended.empty(); }
    static bool IsExtendedLabel(int label);

    const std::map<int, double>& ExtendedValues() const { return m_extended; }
    // The text form of an extended value (the C locale's full precision, so
    // a frequency comes back to the hertz), and the reverse, which refuses
    // anything but a finite number.
    static QString ExtendedText(double value);
    static std::optional<double> ExtendedFromText(const QString& text);

    // The settings in table order (schema 1).
    void Serialize(ArchiveWriter& archive) const;
    // Throws ArchiveError when the extended list runs past the data or a
    // known setting holds no number; unknown labels are skipped.
    void Serialize(ArchiveReader& archive, std::uint16_t schema = kSchema);

    static std::span<const DisplaySettingRow> Table();

private:
    ParameterMap m_values;
    std::map<int, double> m_extended;
};

} // namespace zev
