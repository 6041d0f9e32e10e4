#pragma once

#include "config/FieldValue.h"

namespace zev {

// Display colours are their own element kind, after the configuration kinds.
constexpr FieldKind kColorFieldKind = static_cast<FieldKind>(9);

// A colour as the 32-bit word 0x00BBGGRR. The text form is "#RRGGBB"; the
// file form is the word.
class ColorValue : public FieldValue {
public:
    explicit ColorValue(const FieldDescriptor* descriptor, std::uint32_t bgr = 0) : FieldValue(descriptor), m_bgr(bgr) {}
    ColorValue(const ColorValue&) = default;
    ColorValue& operator=(const ColorValue&) = default;

    bool IsEqual(const FieldValue& other) const override;
    std::unique_ptr<FieldValue> Clone() const override;
    bool SetFromText(const QString& text) override;
    QString ToText() const override;
    QString ToDisplayText() const override { return ToText(); }
    void Serialize(ArchiveWriter& archive) const override;
    void Serialize(ArchiveReader& archive) override;

    std::uint32_t Bgr() const { return m_bgr; }
    void SetBgr(std::uint32_t bgr) { m_bgr = bgr & 0x00FFFFFFu; }
    static std::uint32_t FromRgb(int red, int green, int blue)
    {
        return std::uint32_t(red & 0xFF) | (std::uint32_t(green & 0xFF) << 8) | (std::uint32_t(blue & 0xFF) << 16);
    }

private:
    std::uint32_t m_bgr;
};

} // namespace zev
