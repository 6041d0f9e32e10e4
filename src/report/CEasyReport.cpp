/*
 * Lays out a report once into per-page lists of positioned elements and later draws any one page
 * from them. Start resets the state and opens the first page, and BeginPage places the footer and,
 * for a positive band height, the header, then sets the position below them. Each Add call ends
 * any open table, uses EnsureRoom to begin a new page when the element does not fit, places the
 * element at the position and advances it. DefineColumns computes column edges and places the
 * headings; AddCell fills rows and repeats the headings after a page break; EndTable moves below
 * the last row.
 */
#include "report/CEasyReport.h"

#include "config/DisplayDate.h"
#include "config/FieldText.h"

#include <QPainter>

#include <algorithm>

namespace zev {
namespace {

int LineCount(const QString& text)
{
    // Counts heading lines: "Level\n(dBm)" gives 2, and an empty heading still gives 1.
    return int(text.count(QLatin1Char('\n'))) + 1;
}

} // namespace

CEasyReport::CEasyReport() = default;
CEasyReport::~CEasyReport() = default;

void CEasyReport::Start(const QSizeF& pageSize, const ReportFonts& fonts)
{
    // Without a set date, the day of Start is used.
    const QDate date = m_printDate.isValid() ? m_printDate : QDate::currentDate();
    // Taken once, so every page of one document shows the same format.
    const QString format = m_dateFormat.isEmpty() ? DisplaySettings().dateFormat : m_dateFormat;
    m_printDateText = QStringLiteral("Print Date: %1").arg(FormatDateIn(date, format));
    m_fonts = fonts;
    m_pageSize = pageSize;
    // Clearing the pages lets the same object lay out a fresh document on another Start.
    m_pages.clear();
    m_inTable = false;
    m_rowOpen = false;
    BeginPage();
}

double CEasyReport::ContentBottom() const
{
    return m_pageSize.height() - kBottomMargin;
}

void CEasyReport::BeginPage()
{
    m_pages.emplace_back();
    m_y = kTopMargin;
    // The footer sits below the content area: a page 2970 units high has its content bottom at
    // 2870 and its footer top at 2890.
    const double footerTop = ContentBottom() + kFooterGap;
    AddFooter(ContentLeft(), footerTop, ContentRight(), footerTop + m_fonts.LineHeight(ReportFonts::Text));
    if (m_headerBand > 0.0) {
        AddHeader(QRectF(QPointF(ContentLeft(), kTopMargin),
                         QPointF(ContentRight(), kTopMargin + m_headerBand - kFooterGap)));
        // Content begins below the band, at 300 with the default margin and band; without a header
        // it begins at the top margin.
        m_y = kTopMargin + m_headerBand;
    }
}

void CEasyReport::AddHeader(const QRectF& rect)
{
    Place(std::make_unique<CLogoBox>(rect, ReportFonts::Title, m_title, m_logoPath));
    Place(std::make_unique<CHline>(QRectF(rect.left(), rect.bottom() + kFooterGap / 2.0, rect.width(), 0.0)));
}

void CEasyReport::AddFooter(double left, double top, double right, double bottom)
{
    const QRectF rect(QPointF(left, top), QPointF(right, bottom));
    Place(std::make_unique<CHline>(QRectF(left, top - kFooterGap / 2.0, right - left, 0.0)));
    Place(std::make_unique<CTextBox>(rect, ReportFonts::Text, m_printDateText, CTextBox::Left));
    Place(std::make_unique<CPageNum>(rect, ReportFonts::Text, CTextBox::Right));
}

void CEasyReport::NewPage()
{
    m_rowOpen = false;
    BeginPage();
}

bool CEasyReport::EnsureRoom(double height)
{
    // Equal room still fits; true only when a page was begun, which callers use to repeat headings
    // or drop a space.
    if (ContentBottom() - m_y >= height)
        return false;
    NewPage();
    return true;
}

void CEasyReport::Place(std::unique_ptr<CElement> element)
{
    m_pages.back().push_back(std::move(element));
}

void CEasyReport::AddText(const QString& text, int font, int alignment)
{
    EndTable();
    const double height = m_fonts.LineHeight(font);
    EnsureRoom(height);
    Place(std::make_unique<CTextBox>(QRectF(ContentLeft(), m_y, ContentRight() - ContentLeft(), height), font, text,
                                     alignment));
    m_y += height;
}

void CEasyReport::AddSpace()
{
    EndTable();
    const double height = m_fonts.LineHeight(ReportFonts::Text);
    // A space that would begin a new page is dropped, so no page starts with an empty line.
    if (!EnsureRoom(height))
        m_y += height;
}

void CEasyReport::AddLine()
{
    EndTable();
    const double height = m_fonts.LineHeight(ReportFonts::Text) / 2.0;
    EnsureRoom(height);
    Place(std::make_unique<CHline>(QRectF(ContentLeft(), m_y + height / 2.0, ContentRight() - ContentLeft(), 0.0)));
    m_y += height;
}

bool CEasyReport::KeepRoom(double height)
{
    EndTable();
    // The cap to one page's free height keeps an oversized request from beginning page after page;
    // a negative band counts as none, matching BeginPage.
    return EnsureRoom(std::min(height, ContentBottom() - (kTopMargin + std::max(0.0, m_headerBand))));
}

void CEasyReport::AddChart(std::shared_ptr<const ReportPicture> picture, double height)
{
    EndTable();
    const double pageRoom = ContentBottom() - (kTopMargin + std::max(0.0, m_headerBand));
    // A chart taller than an empty page is shrunk to fit one, so it never runs past the content
    // bottom.
    height = std::min(height, pageRoom);
    EnsureRoom(height);
    Place(std::make_unique<CChartElement>(QRectF(ContentLeft(), m_y, ContentRight() - ContentLeft(), height),
                                          std::move(picture)));
    m_y += height;
}

void CEasyReport::DefineColumns(const std::vector<ReportColumn>& columns, int font, bool framed)
{
    EndTable();
    m_columns = columns;
    m_tableFont = font;
    m_framed = framed;
    m_hasHeadings = false;
    int lines = 1;
    for (const ReportColumn& column : columns) {
        lines = std::max(lines, LineCount(column.heading));
        m_hasHeadings = m_hasHeadings || !column.heading.isEmpty();
    }
    m_rowHeight = m_fonts.LineHeight(font) * lines;

    // Widths in characters of the font, squeezed when wider than the page.
    std::vector<double> widths;
    double total = 0.0;
    for (const ReportColumn& column : columns) {
        // Each column gets 16 units of padding: 10 characters at an average width of 20 give 216.
        // If the columns total 2400 on a row of room 1900, all are scaled by about 0.79.
        widths.push_back(column.widthChars * m_fonts.AverageCharWidth(font) + 16.0);
        total += widths.back();
    }
    const double room = ContentRight() - ContentLeft();
    const double scale = total > room ? room / total : 1.0;
    m_columnLeft.clear();
    double left = ContentLeft();
    for (double width : widths) {
        m_columnLeft.push_back(left);
        left += width * scale;
    }
    // m_columnLeft holds one edge more than there are columns, so column i spans from edge i to
    // edge i+1.
    m_columnLeft.push_back(left);
    m_inTable = true;
    m_rowOpen = false;
    // The headings never stand alone at the foot of a page.
    EnsureRoom((m_hasHeadings ? 2.0 : 1.0) * m_rowHeight);
    PlaceHeadings();
}

void CEasyReport::PlaceHeadings()
{
    if (!m_hasHeadings)
        return;
    for (std::size_t i = 0; i < m_columns.size(); ++i) {
        const QRectF cell(QPointF(m_columnLeft[i], m_y), QPointF(m_columnLeft[i + 1], m_y + m_rowHeight));
        Place(std::make_unique<CTextBox>(cell, ReportFonts::Bold, m_columns[i].heading, CTextBox::Centre,
                                         m_framed));
    }
    m_y += m_rowHeight;
}

void CEasyReport::AddCell(int column, const QString& text)
{
    AddCell(column, text, m_tableFont);
}

void CEasyReport::AddCell(int column, const QString& text, int font)
{
    // Cells outside a table or outside the defined columns are ignored.
    if (!m_inTable || column < 0 || column >= int(m_columns.size()))
        return;
    // The previous row's height is added only when the next row begins, so all cells of one row
    // share the same position; a page break there repeats the headings above the new row.
    if (column == 0 || !m_rowOpen) {
        if (m_rowOpen)
            m_y += m_rowHeight;
        if (EnsureRoom(m_rowHeight))
            PlaceHeadings();
        m_rowOpen = true;
    }
    const int type = m_columns[std::size_t(column)].type;
    // Type 0 aligns left, type 1 centres, and any other type aligns right.
    const int alignment = type == 0 ? CTextBox::Left : type == 1 ? CTextBox::Centre : CTextBox::Right;
    const QRectF cell(QPointF(m_columnLeft[std::size_t(column)], m_y),
                      QPointF(m_columnLeft[std::size_t(column) + 1], m_y + m_rowHeight));
    Place(std::make_unique<CTextBox>(cell, font, text, alignment, m_framed));
}

void CEasyReport::EndTable()
{
    // An open row's height is still pending at this point, so it is added here before the table
    // closes.
    if (m_inTable && m_rowOpen)
        m_y += m_rowHeight;
    m_inTable = false;
    m_rowOpen = false;
}

void CEasyReport::Draw(QPainter& painter, int page) const
{
    // Pages count from 1; an out-of-range page draws nothing.
    if (page < 1 || page > PageCount())
        return;
    const DrawContext context{m_fonts, page, PageCount()};
    // Saving and restoring the painter keeps the 2-unit black pen from leaking into the caller's
    // painting.
    painter.save();
    painter.setPen(QPen(Qt::black, 2.0));
    for (const auto& element : m_pages[std::size_t(page - 1)])
        element->Draw(painter, context);
    painter.restore();
}

} // namespace zev
