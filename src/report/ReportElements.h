#pragma once

#include <QRectF>
#include <QString>

#include <memory>

class QPainter;

namespace zev {

class ReportFonts;

// What an element needs when it is drawn: the fonts, the page it is drawn
// on (from 1) and the number of pages.
struct DrawContext {
    const ReportFonts& fonts;
    int page = 1;
    int pageCount = 1;
};

// A vector picture that draws itself into any rectangle, so a chart stays
// sharp in a PDF at any zoom and on any printer.
class ReportPicture {
public:
    virtual ~ReportPicture() = default;
    virtual void Paint(QPainter& painter, const QRectF& target) const = 0;
};

// One positioned drawing element of a report; rectangles are in report units.
class CElement {
public:
    explicit CElement(const QRectF& rect) : m_rect(rect) {}
    virtual ~CElement() = default;

    const QRectF& Rect() const { return m_rect; }
    virtual void Draw(QPainter& painter, const DrawContext& context) const = 0;

private:
    QRectF m_rect;
};

// A text inside its rectangle with one of the report fonts, aligned left,
// centred or right, optionally framed. "\n" separates lines.
class CTextBox : public CElement {
public:
    enum Alignment { Left = 0, Centre = 1, Right = 2 };

    CTextBox(const QRectF& rect, int font, const QString& text, int alignment = Left, bool frame = false);

    const QString& Text() const { return m_text; }
    int FontIndex() const { return m_font; }
    int Alignment() const { return m_alignment; }
    bool Framed() const { return m_frame; }

    void Draw(QPainter& painter, const DrawContext& context) const override;

protected:
    void DrawText(QPainter& painter, const DrawContext& context, const QString& text) const;

private:
    int m_font;
    QString m_text;
    int m_alignment;
    bool m_frame;
};

// "Page: %d of %d" with the page drawn and the page count.
class CPageNum : public CTextBox {
public:
    CPageNum(const QRectF& rect, int font, int alignment = Right);

    static QString PageText(int page, int pageCount);
    void Draw(QPainter& painter, const DrawContext& context) const override;
};

// The header band: the logo (an SVG or PNG file) right-aligned at the top
// when it loads, and the title on one line at the bottom of the box.
class CLogoBox : public CElement {
public:
    CLogoBox(const QRectF& rect, int font, const QString& title, const QString& logoPath);

    const QString& Title() const { return m_title; }
    // Whether the logo file could be loaded (the header then shows it).
    bool HasLogo() const { return m_logo != nullptr; }
    // Where the logo is drawn: right edge 50 units beyond the box's, top at
    // the box's, four fifths of the box high, 463/155 as wide as high.
    QRectF LogoRect() const;

    void Draw(QPainter& painter, const DrawContext& context) const override;

private:
    int m_font;
    QString m_title;
    std::shared_ptr<const ReportPicture> m_logo;
};

// A horizontal line across its rectangle (at its top).
class CHline : public CElement {
public:
    explicit CHline(const QRectF& rect) : CElement(rect) {}
    void Draw(QPainter& painter, const DrawContext& context) const override;
};

// A chart picture scaled into the rectangle.
class CChartElement : public CElement {
public:
    CChartElement(const QRectF& rect, std::shared_ptr<const ReportPicture> picture);
    void Draw(QPainter& painter, const DrawContext& context) const override;

private:
    std::shared_ptr<const ReportPicture> m_picture;
};

// The logo picture of a file ("*.svg" or a raster image); nullptr when the
// file is missing or cannot be read.
std::shared_ptr<const ReportPicture> LoadLogo(const QString& path);

} // namespace zev
