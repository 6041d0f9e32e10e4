// Text and enum values.
#include "config/FieldValue.h"

#include "core/Windows1252.h"
#include "config/ArchiveReader.h"
#include "config/ArchiveWriter.h"

namespace zev {
namespace {

// Versioned encodings start with this word; readers skip it.
constexpr std::uint32_t kFieldVersion = 1;

} // namespace

// Applies ScrambleByte to each byte independently. Reading uses this same function, so a text only
// survives a write and read if ScrambleByte undoes itself.
QByteArray ScrambleBytes(QByteArray bytes)
{
    for (char& byte : bytes)
        byte = ScrambleByte(byte);
    return bytes;
}

bool TextValue::IsEqual(const FieldValue& other) const
{
    // The static_cast requires that the other value is also a TextValue.
    return m_text == static_cast<const TextValue&>(other).m_text;
}

std::unique_ptr<FieldValue> TextValue::Clone() const
{
    return std::make_unique<TextValue>(*this);
}

bool TextValue::SetFromText(const QString& text)
{
    // A negative maxLength means no limit. Text that is too long is refused whole rather than cut,
    // and the old text is kept.
    if (m_descriptor->maxLength >= 0 && text.size() > m_descriptor->maxLength)
        return false;
    m_text = text;
    return true;
}

void TextValue::Serialize(ArchiveWriter& archive) const
{
    // The version word comes first so that a reader can skip it before the scrambled 8-bit
    // Windows-1252 bytes.
    archive.WriteUInt32(kFieldVersion);
    archive.WriteString8(ScrambleBytes(ToWindows1252(m_text)));
}

void TextValue::Serialize(ArchiveReader& archive)
{
    // The version word is read and ignored; its value is never checked.
    archive.ReadUInt32();
    m_text = FromWindows1252(ScrambleBytes(archive.ReadStringAs8Bit()));
}

bool EnumValue::IsEqual(const FieldValue& other) const
{
    return m_index == static_cast<const EnumValue&>(other).m_index;
}

std::unique_ptr<FieldValue> EnumValue::Clone() const
{
    return std::make_unique<EnumValue>(*this);
}

// Matching trims the input and ignores case, so " auto " matches the keyword "Auto". The stored
// index points into the descriptor's keywords.
bool EnumValue::SetFromText(const QString& text)
{
    const QString wanted = text.trimmed().toUpper();
    const QStringList& keywords = m_descriptor->keywords;
    // If keywords repeat, the first match wins. If nothing matches, the result is false and
    // m_index is unchanged.
    for (int i = 0; i < keywords.size(); ++i) {
        if (keywords[i].toUpper() == wanted) {
            m_index = i;
            return true;
        }
    }
    return false;
}

QString EnumValue::ToText() const
{
    Q_ASSERT_X(IsValid(), "EnumValue::ToText", "index outside the keyword list");
    // Debug builds stop at the assertion; other builds return an empty string for an index that
    // fails IsValid.
    return IsValid() ? m_descriptor->keywords[m_index] : QString();
}

void EnumValue::Serialize(ArchiveWriter& archive) const
{
    archive.WriteUInt32(kFieldVersion);
    archive.WriteInt32(m_index);
}

// Mirrors the writer: the version word is skipped, then the 32-bit index is read.
void EnumValue::Serialize(ArchiveReader& archive)
{
    archive.ReadUInt32();
    const std::int32_t index = archive.ReadInt32();
    // A stored index outside the keyword list cannot be shown or sent.
    if (index < 0 || index >= m_descriptor->keywords.size())
        throw ArchiveError(ArchiveError::Cause::BadIndex, QStringLiteral("enum index %1").arg(index));
    m_index = index;
}

} // namespace zev
