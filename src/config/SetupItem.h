#pragma once

#include "config/ConfigItem.h"

namespace zev {

// A stored instrument setup. The setup data is the instrument's own text,
// kept exactly as received and never interpreted. Setups only come from the
// instrument; they have no list.
class SetupItem : public ConfigItem {
public:
    SetupItem();

    std::unique_ptr<ConfigItem> Clone() const override;
    bool ParseText(const QStringList& tokens) override;
    void Serialize(ArchiveWriter& archive) const override;
    void Serialize(ArchiveReader& archive) override;
    QString FormatText() const override;
    TableLayout GetTableLayout() const override { return {false, false}; }
    ConfigTableType TableType() const override { return ConfigTableType::Setups; }
    QList<FieldValue*> HeadFields() override { return {&m_shortName, &m_index, &m_date, &m_time}; }
    TextValue& UniqueName() override { return m_shortName; }

    TextValue& Name() { return m_shortName; }
    const TextValue& Name() const { return m_shortName; }
    IntegerValue& Index() { return m_index; }
    DateValue& Date() { return m_date; }
    TimeValue& Time() { return m_time; }
    const QString& SetupData() const { return m_setupData; }
    void SetSetupData(const QString& data) { m_setupData = data; }

private:
    IntegerValue m_index;
    DateValue m_date;
    TimeValue m_time;
    QString m_setupData;
};

} // namespace zev
