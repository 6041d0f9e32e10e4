/*
 * A colour field that stores the word 0x00BBGGRR and converts it to and from the text "#RRGGBB"
 * and a 32-bit archive word.
 */
#include "data/ColorValue.h"

#include "config/ArchiveReader.h"
#include "config/ArchiveWriter.h"

namespace zev {

bool ColorValue::IsEqual(const FieldValue& other) const
{
    // The caller must pass a ColorValue; the static_cast does not check it.
    return m_bgr == static_cast<const ColorValue&>(other).m_bgr;
}

std::unique_ptr<FieldValue> ColorValue::Clone() const
{
    return std::make_unique<ColorValue>(*this);
}

bool ColorValue::SetFromText(const QString& input)
{
    const QString text = input.trimmed();
    if (text.size() != 7 || text[0] != QLatin1Char('#'))
        return false;
    bool ok = false;
    const uint rgb = text.mid(1).toUInt(&ok, 16);
    if (!ok)
        return false;
    // Example: "#FF8000" gives rgb 0xFF8000. FromRgb masks each part, so red is 0xFF, green 0x80
    // and blue 0x00, and the word is 0x0080FF.
    m_bgr = FromRgb(int(rgb >> 16), int(rgb >> 8), int(rgb));
    return true;
}

QString ColorValue::ToText() const
{
    const uint rgb = ((m_bgr & 0xFF) << 16) | (m_bgr & 0xFF00) | ((m_bgr >> 16) & 0xFF);
    return QStringLiteral("#%1").arg(rgb, 6, 16, QLatin1Char('0')).toUpper();
}

void ColorValue::Serialize(ArchiveWriter& archive) const
{
    archive.WriteUInt32(m_bgr);
}

void ColorValue::Serialize(ArchiveReader& archive)
{
    // The top byte read from the file is dropped, as SetBgr does.
    m_bgr = archive.ReadUInt32() & 0x00FFFFFFu;
}

} // namespace zev
