/*
 * Declares a service band entry and the service table that holds it. The entry exposes its three
 * fields by column index and sorts by its lower frequency. The table forwards every entry
 * operation to its single EntryList and allows 1..50 entries.
 */
#pragma once

#include "config/ConfigItem.h"
#include "config/EntryList.h"

namespace zev {

// A named frequency band of a service table.
struct ServiceEntry {
    // This is the number of columns that Field answers for: the two frequencies and the name.
    static constexpr int kFieldCount = 3;
    ServiceEntry();
    // It delegates to the default constructor first, so the fields are bound to their shared
    // descriptors before the values are set.
    ServiceEntry(double lower, double upper, const QString& name) : ServiceEntry()
    {
        lowerFrequency.SetValue(lower);
        upperFrequency.SetValue(upper);
        serviceName.SetText(name);
    }
    FieldValue& Field(int column);
    // Reuses the non-const switch by casting away const; the result is handed back as a const
    // reference.
    const FieldValue& Field(int column) const { return const_cast<ServiceEntry*>(this)->Field(column); }
    // Bands are ordered by their lower frequency alone; the upper frequency and the name play no
    // part in the order.
    double SortKey() const { return lowerFrequency.Value(); }

    FrequencyValue lowerFrequency;
    FrequencyValue upperFrequency;
    TextValue serviceName;
};

// A service table: 1..50 bands. Its entries are sorted only after editor
// changes, never after a parse or a file load.
class ServiceTableItem : public ListConfigItem {
public:
    ServiceTableItem();

    std::unique_ptr<ConfigItem> Clone() const override;
    bool ParseText(const QStringList& tokens) override;
    void Serialize(ArchiveWriter& archive) const override;
    void Serialize(ArchiveReader& archive) override;
    QString FormatText() const override;
    TableLayout GetTableLayout() const override { return {true, false}; }
    ConfigTableType TableType() const override { return ConfigTableType::ServiceTables; }
    QList<FieldValue*> HeadFields() override { return {&m_shortName, &m_longName}; }

    int MinEntries() const override { return 1; }
    int MaxEntries() const override { return 50; }
    // The list index is ignored because every call goes to the one entry list.
    int EntryCount(int = 0) const override { return m_entries.Count(); }
    QList<FieldValue*> EntryFields(int row, int = 0) override { return m_entries.Fields(row); }
    using ListConfigItem::EntryFields;
    int AppendEntry(int list = 0) override;
    void DeleteEntries(const QList<int>& rows, int = 0) override { m_entries.Delete(rows); }
    QStringList EntryColumnLabels(int list = 0) const override;
    int ImportEntries(const QStringList& tokens, int list = 0) override;
    // Re-sorts the list after an editor change to `row` and returns that row's new position.
    int EntryChanged(int row) { return m_entries.Sort(row); }

    EntryList<ServiceEntry>& Entries() { return m_entries; }
    const EntryList<ServiceEntry>& Entries() const { return m_entries; }

protected:
    // Every list index gets the same label, because the table has only one list.
    QString StatusLabel(int) const override { return QStringLiteral("Service Table"); }

private:
    EntryList<ServiceEntry> m_entries;
};

} // namespace zev
