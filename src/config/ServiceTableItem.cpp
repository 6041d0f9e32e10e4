/*
 * Implements the service table object: a head with a short and a long name, then a list of bands,
 * each holding a lower frequency, an upper frequency and a name. The field descriptors are built
 * once and shared by every entry and table. ParseText reads the instrument's tokens through a
 * TokenReader, and FormatText writes the same layout back. The two Serialize overloads write and
 * read the fields in the same order.
 */
#include "config/ServiceTableItem.h"

#include "config/TokenReader.h"

namespace zev {
namespace {

struct ServiceDescriptors {
    FieldDescriptor shortName = FieldDescriptor::MakeText(QStringLiteral("Short Name"), 15);
    FieldDescriptor lower = FieldDescriptor::MakeFrequency(QStringLiteral("Lower Frequency [%s]"));
    FieldDescriptor upper = FieldDescriptor::MakeFrequency(QStringLiteral("Upper Frequency [%s]"));
    FieldDescriptor name = FieldDescriptor::MakeText(QStringLiteral("Service Name"), 15);
};

// The static is built on the first call and lasts for the whole run, so entries and items can keep
// pointers to its descriptors.
const ServiceDescriptors& D()
{
    static const ServiceDescriptors descriptors;
    return descriptors;
}

} // namespace

ServiceEntry::ServiceEntry() : lowerFrequency(&D().lower), upperFrequency(&D().upper), serviceName(&D().name) {}

FieldValue& ServiceEntry::Field(int column)
{
    // Any column other than 0 or 1, including an out-of-range one, maps to the service name.
    switch (column) {
    case 0: return lowerFrequency;
    case 1: return upperFrequency;
    default: return serviceName;
    }
}

ServiceTableItem::ServiceTableItem() : ListConfigItem(&D().shortName, &LongNameDescriptor())
{
    m_shortName.SetText(QStringLiteral("Srv Table (new)"));
    m_longName.SetText(QStringLiteral("Service Table (new)"));
}

std::unique_ptr<ConfigItem> ServiceTableItem::Clone() const
{
    return std::make_unique<ServiceTableItem>(*this);
}

bool ServiceTableItem::ParseText(const QStringList& tokens)
{
    m_entries.Clear();
    TokenReader reader(tokens);
    int count = 0;
    // The tokens after the count must be exactly three per band. For example, a count of 2 needs
    // exactly 6 remaining tokens; one extra or one missing token fails the whole parse.
    if (reader.TakeField(m_shortName) && reader.TakeField(m_longName) && reader.TakeCount(count)
        && reader.Remaining() == 3 * qsizetype(count) && m_entries.ParseEntries(reader, count))
        return true;
    // A failed parse never leaves a half-filled list, although the head fields may already hold
    // the parsed names.
    m_entries.Clear();
    return false;
}

QString ServiceTableItem::FormatText() const
{
    // The head line "short,long,count" is followed by a CR and then the entry lines.
    return m_shortName.ToText() + QLatin1Char(',') + m_longName.ToText() + QLatin1Char(',')
           + QString::number(m_entries.Count()) + QLatin1Char('\r') + m_entries.FormatLines();
}

void ServiceTableItem::Serialize(ArchiveWriter& archive) const
{
    m_shortName.Serialize(archive);
    m_longName.Serialize(archive);
    m_entries.Serialize(archive);
}

void ServiceTableItem::Serialize(ArchiveReader& archive)
{
    m_shortName.Serialize(archive);
    m_longName.Serialize(archive);
    // Reading caps the stored entry count at MaxEntries, which is 50.
    m_entries.Serialize(archive, MaxEntries());
}

int ServiceTableItem::AppendEntry(int)
{
    m_entries.Append();
    // The list index is ignored because the table has one list; the new row is always the last
    // one.
    return m_entries.Count() - 1;
}

QStringList ServiceTableItem::EntryColumnLabels(int) const
{
    return EntryList<ServiceEntry>::ColumnLabels();
}

} // namespace zev
