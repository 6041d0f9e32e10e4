#pragma once

#include <QFont>

#include <array>

namespace zev {

// The typeface of everything a report draws: "Arial" (the system's sans
// serif where it is missing), unhinted, and set glyph by glyph without the
// font's ligatures, so the text a PDF carries is the plain text: a viewer's
// search for "file" finds "file", not a one-glyph "fi".
QFont ReportTypeface();

// The five fonts of a report: the title font and four text fonts, the second
// of them bold. Heights are cell heights (ascent plus descent) in report
// units; each font's average character width and line height (cell height
// plus external leading) are measured once.
class ReportFonts {
public:
    enum Index { Title = 0, Text = 1, Bold = 2, Text3 = 3, Text4 = 4, Count = 5 };

    // Paper: title 90 and text 45 report units (tenths of a millimetre).
    static constexpr int kPaperTitleHeight = 90;
    static constexpr int kPaperTextHeight = 45;

    ReportFonts(int titleHeight = kPaperTitleHeight, int textHeight = kPaperTextHeight);

    const QFont& Font(int index) const { return m_fonts[Clamp(index)]; }
    double LineHeight(int index) const { return m_lineHeight[Clamp(index)]; }
    double AverageCharWidth(int index) const { return m_charWidth[Clamp(index)]; }

private:
    static int Clamp(int index) { return index < 0 || index >= Count ? Text : index; }

    std::array<QFont, Count> m_fonts;
    std::array<double, Count> m_lineHeight{};
    std::array<double, Count> m_charWidth{};
};

} // namespace zev
