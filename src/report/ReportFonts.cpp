#include "report/ReportFonts.h"

#include <QFontMetricsF>

#include <cmath>

namespace zev {

QFont ReportTypeface()
{
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setHintingPreference(QFont::PreferNoHinting);
    // Latin text needs no shaping; without it no ligature glyph is chosen.
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

namespace {

// "Arial" with a cell height (ascent + descent) of `height` units: the pixel
// size of a font is its em, smaller than its cell, so it is scaled once.
QFont MakeFont(int height, int weight)
{
    QFont font = ReportTypeface();
    font.setWeight(QFont::Weight(weight));
    font.setPixelSize(height);
    const double cell = QFontMetricsF(font).height();
    if (cell > 0.0)
        font.setPixelSize(std::max(1, int(std::lround(height * double(height) / cell))));
    return font;
}

} // namespace

ReportFonts::ReportFonts(int titleHeight, int textHeight)
{
    for (int i = 0; i < Count; ++i) {
        const bool title = i == Title;
        m_fonts[i] = MakeFont(title ? titleHeight : textHeight, i == Bold ? 700 : 400);
        const QFontMetricsF metrics(m_fonts[i]);
        m_lineHeight[i] = metrics.height() + std::max(0.0, metrics.leading());
        m_charWidth[i] = metrics.averageCharWidth();
    }
}

} // namespace zev
