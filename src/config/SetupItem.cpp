/*
 * Implements a stored setup: a name, an index, a date, a time and the opaque setup text. ParseText
 * reads the name, date and time as fields and takes the setup data as one token without parsing
 * it. FormatText writes the three fields back with the data after a CR. The archive form also
 * carries the index, which the text form neither reads nor writes.
 */
#include "config/SetupItem.h"

#include "config/ArchiveReader.h"
#include "config/ArchiveWriter.h"
#include "config/TokenReader.h"

namespace zev {
namespace {

struct SetupDescriptors {
    FieldDescriptor name = FieldDescriptor::MakeText(QStringLiteral("Name"), 15);
    // The setup's index is limited to 1..20.
    FieldDescriptor index = FieldDescriptor::MakeInteger(QStringLiteral("Index"), 1, 20);
    FieldDescriptor date = FieldDescriptor::MakeDate(QStringLiteral("Date"));
    FieldDescriptor time = FieldDescriptor::MakeTime(QStringLiteral("Time"));
};

const SetupDescriptors& D()
{
    static const SetupDescriptors descriptors;
    return descriptors;
}

// Date, time and the setup data follow the name.
constexpr int kTokensAfterName = 3;

} // namespace

SetupItem::SetupItem() : ConfigItem(&D().name), m_index(&D().index), m_date(&D().date), m_time(&D().time) {}

std::unique_ptr<ConfigItem> SetupItem::Clone() const
{
    return std::make_unique<SetupItem>(*this);
}

bool SetupItem::ParseText(const QStringList& tokens)
{
    TokenReader reader(tokens);
    QString data;
    // Exactly three tokens must follow the name, so "name,date,time,data" passes and any fifth
    // token fails. The name, date or time fields may already have changed when a later check
    // fails.
    if (!reader.TakeField(m_shortName) || reader.Remaining() != kTokensAfterName || !reader.TakeField(m_date)
        || !reader.TakeField(m_time) || !reader.TakeText(data))
        return false;
    // The data is assigned only after every check passes, so a failed parse keeps the previous
    // setup data.
    m_setupData = data;
    return true;
}

QString SetupItem::FormatText() const
{
    // The instrument needs a name token; an empty name is sent as one blank.
    const QString name = m_shortName.Text().isEmpty() ? QStringLiteral(" ") : m_shortName.ToText();
    // The setup data follows the CR as it is, with no separators removed and no length cut.
    return name + QLatin1Char(',') + m_date.ToText() + QLatin1Char(',') + m_time.ToText() + QLatin1Char('\r')
           + m_setupData;
}

void SetupItem::Serialize(ArchiveWriter& archive) const
{
    m_shortName.Serialize(archive);
    m_index.Serialize(archive);
    m_date.Serialize(archive);
    m_time.Serialize(archive);
    // The index is written between the name and the date, so the reader must follow the same
    // order.
    archive.WriteWideString(m_setupData);
}

void SetupItem::Serialize(ArchiveReader& archive)
{
    m_shortName.Serialize(archive);
    m_index.Serialize(archive);
    m_date.Serialize(archive);
    m_time.Serialize(archive);
    // Written as a wide string; an 8-bit string is read as well.
    m_setupData = archive.ReadString();
}

} // namespace zev
