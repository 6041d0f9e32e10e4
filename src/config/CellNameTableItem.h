/*
 * Declares the UMTS cell entry and the cell-name table item that holds 1..50 of them. An entry is
 * a two-field row, a scrambling code and a name, and EntryList orders entries through SortKey. The
 * item hands entry count, row fields, deletion and re-sorting straight to its EntryList. It
 * reports the cell-name table type and a fixed label for status text.
 */
#pragma once

#include "config/ConfigItem.h"
#include "config/EntryList.h"

namespace zev {

// A UMTS cell: scrambling code 0..511 and its name.
struct CellEntry {
    static constexpr int kFieldCount = 2;
    CellEntry();
    // Delegates to the default constructor first, so both fields have their descriptors before
    // values are set.
    CellEntry(std::int16_t code, const QString& name) : CellEntry()
    {
        scramblingCode.SetValue(code);
        cellName.SetText(name);
    }
    FieldValue& Field(int column);
    const FieldValue& Field(int column) const { return const_cast<CellEntry*>(this)->Field(column); }
    // Entries sort by the numeric scrambling code, returned as a double to serve as the sort key.
    double SortKey() const { return scramblingCode.Value(); }

    IntegerValue scramblingCode;
    TextValue cellName;
};

// A cell-name table: 1..50 cells, sorted by scrambling code.
class CellNameTableItem : public ListConfigItem {
public:
    CellNameTableItem();

    std::unique_ptr<ConfigItem> Clone() const override;
    bool ParseText(const QStringList& tokens) override;
    void Serialize(ArchiveWriter& archive) const override;
    void Serialize(ArchiveReader& archive) override;
    QString FormatText() const override;
    TableLayout GetTableLayout() const override { return {true, false}; }
    ConfigTableType TableType() const override { return ConfigTableType::CellNameTables; }
    QList<FieldValue*> HeadFields() override { return {&m_shortName, &m_longName}; }

    // At least 1 and at most 50 entries; the archive read uses the upper limit as its cap.
    int MinEntries() const override { return 1; }
    int MaxEntries() const override { return 50; }
    int EntryCount(int = 0) const override { return m_entries.Count(); }
    QList<FieldValue*> EntryFields(int row, int = 0) override { return m_entries.Fields(row); }
    using ListConfigItem::EntryFields;
    int AppendEntry(int list = 0) override;
    void DeleteEntries(const QList<int>& rows, int = 0) override { m_entries.Delete(rows); }
    QStringList EntryColumnLabels(int list = 0) const override;
    int ImportEntries(const QStringList& tokens, int list = 0) override;
    // This table has no range texts to update, so an edit only re-sorts and returns the entry's
    // new row.
    int EntryChanged(int row) { return m_entries.Sort(row); }

    EntryList<CellEntry>& Entries() { return m_entries; }
    const EntryList<CellEntry>& Entries() const { return m_entries; }

protected:
    QString StatusLabel(int) const override { return QStringLiteral("Cell Name Table"); }

private:
    EntryList<CellEntry> m_entries;
};

} // namespace zev
