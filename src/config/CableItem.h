#pragma once

#include "config/ConfigItem.h"
#include "config/EntryList.h"

namespace zev {

class TokenReader;

// A calibration point of a cable or antenna: frequency and attenuation
// factor (the antenna factor for antennas).
struct CalibrationPoint {
    static constexpr int kFieldCount = 2;
    CalibrationPoint();
    CalibrationPoint(double hertz, float factorValue) : CalibrationPoint()
    {
        frequency.SetValue(hertz);
        factor.SetValue(factorValue);
    }
    FieldValue& Field(int column);
    const FieldValue& Field(int column) const { return const_cast<CalibrationPoint*>(this)->Field(column); }
    double SortKey() const { return frequency.Value(); }

    FrequencyValue frequency;
    RealValue factor;
};

// A cable with its calibration points (2..200 to be transferable).
class CableItem : public ListConfigItem {
public:
    CableItem();

    std::unique_ptr<ConfigItem> Clone() const override;
    bool ParseText(const QStringList& tokens) override;
    void Serialize(ArchiveWriter& archive) const override;
    void Serialize(ArchiveReader& archive) override;
    QString FormatText() const override;
    TableLayout GetTableLayout() const override { return {true, false}; }
    ConfigTableType TableType() const override { return ConfigTableType::Cables; }
    QList<FieldValue*> HeadFields() override;

    int MinEntries() const override { return 2; }
    int MaxEntries() const override { return 200; }
    int EntryCount(int list = 0) const override;
    QList<FieldValue*> EntryFields(int row, int list = 0) override;
    using ListConfigItem::EntryFields;
    int AppendEntry(int list = 0) override;
    // Deleting points in the editor updates the frequency range texts.
    void DeleteEntries(const QList<int>& rows, int list = 0) override;
    QStringList EntryColumnLabels(int list = 0) const override;
    int ImportEntries(const QStringList& tokens, int list = 0) override;

    // After an editor change of point `row`: re-sort, update the frequency
    // range texts; returns the row where the changed point is now.
    int EntryChanged(int row);
    // Lower/Upper Frequency from the smallest and largest point frequency.
    void UpdateFrequencyRange();

    EntryList<CalibrationPoint>& Points() { return m_points; }
    const EntryList<CalibrationPoint>& Points() const { return m_points; }
    TextValue& Manufacturer() { return m_manufacturer; }
    TextValue& DeviceName() { return m_deviceName; }
    TextValue& TypeNo() { return m_typeNo; }
    TextValue& SerialNo() { return m_serialNo; }
    DateValue& CalibrationDate() { return m_calibrationDate; }
    TextValue& LowerFrequency() { return m_lowerFrequency; }
    TextValue& UpperFrequency() { return m_upperFrequency; }

protected:
    CableItem(const QString& shortName, const QString& longName);

    QString StatusLabel(int list) const override;
    // Short name up to Upper Frequency; false when a token is missing or refused.
    bool ParseCableHead(TokenReader& tokens);
    bool ParsePoints(TokenReader& tokens);
    QString FormatCableHead() const;
    QString FormatPoints() const;
    void SerializeCableRecord(ArchiveWriter& archive) const;
    void SerializeCableRecord(ArchiveReader& archive);
    QList<FieldValue*> CableFields();

    TextValue m_manufacturer;
    TextValue m_deviceName;
    TextValue m_typeNo;
    TextValue m_serialNo;
    DateValue m_calibrationDate;
    TextValue m_lowerFrequency;
    TextValue m_upperFrequency;
    EntryList<CalibrationPoint> m_points;
};

} // namespace zev
