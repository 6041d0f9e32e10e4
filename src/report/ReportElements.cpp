/*
 * Defines the drawable elements of a report page and the pictures they paint. Each element keeps
 * its rectangle in report units and draws itself through Draw, which receives a DrawContext
 * holding the fonts and the page numbers. Text boxes share DrawText. Page numbers reuse it with
 * text built at draw time. Logos are loaded once, at construction, through LoadLogo, which picks
 * an SVG renderer or a raster image by the file's suffix. Charts paint a shared picture clipped to
 * their rectangle.
 */
#include "report/ReportElements.h"

#include "report/ReportFonts.h"

#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

namespace zev {
namespace {

// Maps a CTextBox alignment value to Qt's horizontal flag. Any value other than Centre or Right,
// including out-of-range ones, falls back to left.
Qt::Alignment HorizontalAlignment(int alignment)
{
    switch (alignment) {
    case CTextBox::Centre:
        return Qt::AlignHCenter;
    case CTextBox::Right:
        return Qt::AlignRight;
    default:
        return Qt::AlignLeft;
    }
}

// Texts keep a little room from a frame or a neighbouring cell.
constexpr double kTextInset = 8.0;

// Owns its renderer for the picture's whole life; render scales the SVG drawing to fill the target
// rectangle.
class SvgPicture : public ReportPicture {
public:
    explicit SvgPicture(std::unique_ptr<QSvgRenderer> renderer) : m_renderer(std::move(renderer)) {}
    void Paint(QPainter& painter, const QRectF& target) const override { m_renderer->render(&painter, target); }

private:
    std::unique_ptr<QSvgRenderer> m_renderer;
};

// drawImage stretches the image to the target, so the drawn proportions follow the target
// rectangle rather than the image.
class ImagePicture : public ReportPicture {
public:
    explicit ImagePicture(QImage image) : m_image(std::move(image)) {}
    void Paint(QPainter& painter, const QRectF& target) const override { painter.drawImage(target, m_image); }

private:
    QImage m_image;
};

} // namespace

// An empty path, or one that is not a regular file such as a directory, gives nullptr. The suffix
// test ignores case, so "LOGO.SVG" also takes the SVG route. Every other file is read as a raster
// image.
std::shared_ptr<const ReportPicture> LoadLogo(const QString& path)
{
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return nullptr;
    if (path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
        auto renderer = std::make_unique<QSvgRenderer>(path);
        // An invalid renderer means the file could not be read as SVG. Returning nullptr lets
        // CLogoBox skip the logo.
        if (!renderer->isValid())
            return nullptr;
        return std::make_shared<SvgPicture>(std::move(renderer));
    }
    QImage image(path);
    if (image.isNull())
        return nullptr;
    return std::make_shared<ImagePicture>(std::move(image));
}

CTextBox::CTextBox(const QRectF& rect, int font, const QString& text, int alignment, bool frame)
    : CElement(rect), m_font(font), m_text(text), m_alignment(alignment), m_frame(frame)
{
}

void CTextBox::Draw(QPainter& painter, const DrawContext& context) const
{
    DrawText(painter, context, m_text);
}

void CTextBox::DrawText(QPainter& painter, const DrawContext& context, const QString& text) const
{
    // The frame uses the painter's current pen and brush and is drawn before the font changes.
    if (m_frame)
        painter.drawRect(Rect());
    painter.setFont(context.fonts.Font(m_font));
    // The inset applies only horizontally, and vertical centring uses the full height. Example: a
    // box 400 wide gives a 384-wide text area starting 8 units in.
    const QRectF inner = Rect().adjusted(kTextInset, 0.0, -kTextInset, 0.0);
    painter.drawText(inner, int(HorizontalAlignment(m_alignment) | Qt::AlignVCenter), text);
}

// The stored text stays empty because Draw always supplies its own.
CPageNum::CPageNum(const QRectF& rect, int font, int alignment) : CTextBox(rect, font, QString(), alignment) {}

QString CPageNum::PageText(int page, int pageCount)
{
    return QStringLiteral("Page: %1 of %2").arg(page).arg(pageCount);
}

// The text is rebuilt on every draw from the context, so one element shows the right number on
// each page; page 2 of 5 reads "Page: 2 of 5".
void CPageNum::Draw(QPainter& painter, const DrawContext& context) const
{
    DrawText(painter, context, PageText(context.page, context.pageCount));
}

// The logo is loaded once here. A missing or unreadable file leaves m_logo null, and Draw then
// shows only the title.
CLogoBox::CLogoBox(const QRectF& rect, int font, const QString& title, const QString& logoPath)
    : CElement(rect), m_font(font), m_title(title), m_logo(LoadLogo(logoPath))
{
}

// Example: a box 150 high gives a logo 120 high and 120 * 463 / 155 ≈ 358.5 wide, with its right
// edge 50 units past the box's right edge.
QRectF CLogoBox::LogoRect() const
{
    const double height = Rect().height() * 4.0 / 5.0;
    const double width = height * 463.0 / 155.0;
    const double right = Rect().right() + 50.0;
    return QRectF(right - width, Rect().top(), width, height);
}

void CLogoBox::Draw(QPainter& painter, const DrawContext& context) const
{
    // The logo is drawn first, so the title lies over it where the two overlap.
    if (m_logo)
        m_logo->Paint(painter, LogoRect());
    painter.setFont(context.fonts.Font(m_font));
    // One line, no mnemonic processing: an "&" in the title stays as it is.
    painter.drawText(Rect(), int(Qt::AlignLeft | Qt::AlignBottom | Qt::TextSingleLine), m_title);
}

void CHline::Draw(QPainter& painter, const DrawContext& /*context*/) const
{
    // Uses the painter's current pen; the rectangle's height is ignored.
    painter.drawLine(QPointF(Rect().left(), Rect().top()), QPointF(Rect().right(), Rect().top()));
}

CChartElement::CChartElement(const QRectF& rect, std::shared_ptr<const ReportPicture> picture)
    : CElement(rect), m_picture(std::move(picture))
{
}

void CChartElement::Draw(QPainter& painter, const DrawContext& /*context*/) const
{
    if (!m_picture)
        return;
    // save and restore keep the clip from reaching later elements, while the clip keeps the
    // picture inside its rectangle.
    painter.save();
    painter.setClipRect(Rect());
    m_picture->Paint(painter, Rect());
    painter.restore();
}

} // namespace zev
