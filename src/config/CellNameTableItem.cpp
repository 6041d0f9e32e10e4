/*
 * Implements the cell-name table: a short and a long name, then entries of scrambling code and
 * cell name, sorted by code. ParseText expects both names, a count and exactly two tokens per
 * entry. FormatText writes the same layout, with a carriage return before the entry lines. Archive
 * records hold the names and then the entries, and reading caps the entries at MaxEntries and
 * sorts them.
 */
#include "config/CellNameTableItem.h"

#include "config/TokenReader.h"

namespace zev {
namespace {

struct CellDescriptors {
    FieldDescriptor shortName = FieldDescriptor::MakeText(QStringLiteral("Short Name"), 15);
    // The integer descriptor limits the scrambling code to 0..511.
    FieldDescriptor code = FieldDescriptor::MakeInteger(QStringLiteral("Scrambling Code"), 0, 511);
    FieldDescriptor name = FieldDescriptor::MakeText(QStringLiteral("Cell Name"), 15);
};

const CellDescriptors& D()
{
    static const CellDescriptors descriptors;
    return descriptors;
}

} // namespace

CellEntry::CellEntry() : scramblingCode(&D().code), cellName(&D().name) {}

FieldValue& CellEntry::Field(int column)
{
    // Column 0 gives the scrambling code; every other column gives the cell name.
    return column == 0 ? static_cast<FieldValue&>(scramblingCode) : cellName;
}

CellNameTableItem::CellNameTableItem() : ListConfigItem(&D().shortName, &LongNameDescriptor())
{
    m_shortName.SetText(QStringLiteral("Cln (new)"));
    m_longName.SetText(QStringLiteral("Cell Name Table (new)"));
}

std::unique_ptr<ConfigItem> CellNameTableItem::Clone() const
{
    return std::make_unique<CellNameTableItem>(*this);
}

bool CellNameTableItem::ParseText(const QStringList& tokens)
{
    m_entries.Clear();
    TokenReader reader(tokens);
    int count = 0;
    // The checks run in order and stop at the first failure. Example: a count of 2 needs exactly 4
    // remaining tokens. When parsing fails, the names may already hold new values but the entries
    // are cleared.
    if (reader.TakeField(m_shortName) && reader.TakeField(m_longName) && reader.TakeCount(count)
        && reader.Remaining() == 2 * qsizetype(count) && m_entries.ParseEntries(reader, count)) {
        m_entries.Sort();
        return true;
    }
    m_entries.Clear();
    return false;
}

QString CellNameTableItem::FormatText() const
{
    return m_shortName.ToText() + QLatin1Char(',') + m_longName.ToText() + QLatin1Char(',')
           + QString::number(m_entries.Count()) + QLatin1Char('\r') + m_entries.FormatLines();
}

void CellNameTableItem::Serialize(ArchiveWriter& archive) const
{
    m_shortName.Serialize(archive);
    m_longName.Serialize(archive);
    m_entries.Serialize(archive);
}

void CellNameTableItem::Serialize(ArchiveReader& archive)
{
    m_shortName.Serialize(archive);
    m_longName.Serialize(archive);
    // The cap is 50 entries. Sorting after the read puts entries in scrambling-code order.
    m_entries.Serialize(archive, MaxEntries());
    m_entries.Sort();
}

int CellNameTableItem::AppendEntry(int)
{
    m_entries.Append();
    return m_entries.Count() - 1;
}

QStringList CellNameTableItem::EntryColumnLabels(int) const
{
    return EntryList<CellEntry>::ColumnLabels();
}

} // namespace zev
