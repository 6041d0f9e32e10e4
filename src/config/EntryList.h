#pragma once

#include "config/ArchiveError.h"
#include "config/ArchiveReader.h"
#include "config/ArchiveWriter.h"
#include "config/DisplayLabel.h"
#include "config/FieldValue.h"
#include "config/TokenReader.h"

#include <QList>
#include <QStringList>

#include <algorithm>
#include <vector>

namespace zev {

// The list of points or entries of a configuration object. `Entry` is a small
// struct of field values with:
//   static constexpr int kFieldCount;
//   FieldValue& Field(int column);  const FieldValue& Field(int column) const;
//   double SortKey() const;          // value of its first field
template <typename Entry>
class EntryList {
public:
    int Count() const { return int(m_entries.size()); }
    bool IsEmpty() const { return m_entries.empty(); }
    Entry& operator[](int row) { return m_entries[std::size_t(row)]; }
    const Entry& operator[](int row) const { return m_entries[std::size_t(row)]; }
    const std::vector<Entry>& Entries() const { return m_entries; }
    void Clear() { m_entries.clear(); }
    Entry& Append(Entry entry = Entry())
    {
        m_entries.push_back(std::move(entry));
        return m_entries.back();
    }
    void Delete(QList<int> rows)
    {
        std::sort(rows.begin(), rows.end(), std::greater<int>());
        rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
        for (int row : rows) {
            if (row >= 0 && row < Count())
                m_entries.erase(m_entries.begin() + row);
        }
    }

    QList<FieldValue*> Fields(int row)
    {
        QList<FieldValue*> fields;
        for (int c = 0; c < Entry::kFieldCount; ++c)
            fields.append(&m_entries[std::size_t(row)].Field(c));
        return fields;
    }

    static QStringList ColumnLabels()
    {
        const Entry entry;
        QStringList labels;
        for (int c = 0; c < Entry::kFieldCount; ++c)
            labels.append(DisplayLabel(entry.Field(c).Descriptor()));
        return labels;
    }

    // Ascending by the first field. Each position is swapped with the first
    // strictly smallest later entry, so of equal keys the earlier stays first.
    // Returns where the entry that was at `follow` ends up.
    int Sort(int follow = -1)
    {
        const int n = Count();
        for (int i = 0; i + 1 < n; ++i) {
            int smallest = i;
            for (int j = i + 1; j < n; ++j) {
                if (m_entries[std::size_t(j)].SortKey() < m_entries[std::size_t(smallest)].SortKey())
                    smallest = j;
            }
            if (smallest != i) {
                std::swap(m_entries[std::size_t(i)], m_entries[std::size_t(smallest)]);
                if (follow == i)
                    follow = smallest;
                else if (follow == smallest)
                    follow = i;
            }
        }
        return follow;
    }

    // `count` entries, each taking its fields from the tokens in column order.
    bool ParseEntries(TokenReader& tokens, int count)
    {
        for (int i = 0; i < count; ++i) {
            Entry entry;
            for (int c = 0; c < Entry::kFieldCount; ++c) {
                if (!tokens.TakeField(entry.Field(c)))
                    return false;
            }
            m_entries.push_back(std::move(entry));
        }
        return true;
    }

    // One line per entry: the fields joined with commas, then CR.
    QString FormatLines() const
    {
        QString text;
        for (const Entry& entry : m_entries) {
            for (int c = 0; c < Entry::kFieldCount; ++c) {
                if (c > 0)
                    text += QLatin1Char(',');
                text += entry.Field(c).ToText();
            }
            text += QLatin1Char('\r');
        }
        return text;
    }

    // File form: a 32-bit count, then every entry's fields.
    void Serialize(ArchiveWriter& archive) const
    {
        archive.WriteInt32(Count());
        for (const Entry& entry : m_entries) {
            for (int c = 0; c < Entry::kFieldCount; ++c)
                entry.Field(c).Serialize(archive);
        }
    }

    // A count above `maxEntries` (or negative) is refused before any entry
    // is read.
    void Serialize(ArchiveReader& archive, int maxEntries)
    {
        const std::int32_t count = archive.ReadInt32();
        if (count < 0 || count > maxEntries)
            throw ArchiveError(ArchiveError::Cause::BadIndex, QStringLiteral("list of %1 entries").arg(count));
        m_entries.clear();
        for (std::int32_t i = 0; i < count; ++i) {
            Entry entry;
            for (int c = 0; c < Entry::kFieldCount; ++c)
                entry.Field(c).Serialize(archive);
            m_entries.push_back(std::move(entry));
        }
    }

private:
    std::vector<Entry> m_entries;
};

} // namespace zev
