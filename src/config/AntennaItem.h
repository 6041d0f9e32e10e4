#pragma once

#include "config/CableItem.h"

namespace zev {

// What an antenna measures; the index of its Property field.
enum class AntennaProperty { EField = 0, HField = 1, Current = 2 };

// An antenna (sensor): a cable's fields and points, plus Property, MNOL and
// Channels. Its point factors are antenna factors.
class AntennaItem : public CableItem {
public:
    AntennaItem();

    std::unique_ptr<ConfigItem> Clone() const override;
    bool ParseText(const QStringList& tokens) override;
    void Serialize(ArchiveWriter& archive) const override;
    void Serialize(ArchiveReader& archive) override;
    QString FormatText() const override;
    ConfigTableType TableType() const override { return ConfigTableType::Antennas; }
    QList<FieldValue*> HeadFields() override;

    EnumValue& Property() { return m_property; }
    const EnumValue& Property() const { return m_property; }
    RealValue& Mnol() { return m_mnol; }
    EnumValue& Channels() { return m_channels; }
    AntennaProperty PropertyKind() const { return AntennaProperty(m_property.Index()); }

protected:
    QString StatusLabel(int list) const override;

private:
    EnumValue m_property;
    RealValue m_mnol;
    EnumValue m_channels;
};

// Antenna factor <-> gain, one formula for both directions:
// result = 20 log10(f) - K - x, K = 149.79 (E-field) or 98.26 (H-field).
// Current probes use the factor directly, so x is returned unchanged.
double ConvertFactorGain(double hertz, double value, AntennaProperty property);

} // namespace zev
