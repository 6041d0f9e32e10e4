#pragma once

#include "report/ReportElements.h"
#include "report/ReportFonts.h"

#include <QDate>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QPainter;

namespace zev {

// One column of a report table: its heading ("\n" separates heading lines),
// its width in average characters of the table's font and its type, which
// aligns its cells (0 left, 1 centre, any other right).
struct ReportColumn {
    QString heading;
    int widthChars = 10;
    int type = 0;
};

// A report as a list of positioned elements, laid out once in report units
// (tenths of a millimetre) and then drawn page by page into any paint device.
// Every page carries the header band (logo and title) and a footer with the
// print date and "Page: %d of %d". Elements that do not fit into the rest of
// a page begin a new one; a table repeats its headings there.
class CEasyReport {
public:
    // The page's margins and the header band, in report units.
    static constexpr double kTopMargin = 100.0;
    static constexpr double kBottomMargin = 100.0;
    static constexpr double kLeftMargin = 100.0;
    static constexpr double kRightMargin = 100.0;
    static constexpr double kHeaderBand = 200.0;
    // Space between the page's content and the footer line.
    static constexpr double kFooterGap = 20.0;

    CEasyReport();
    ~CEasyReport();
    CEasyReport(const CEasyReport&) = delete;
    CEasyReport& operator=(const CEasyReport&) = delete;

    // Set before Start: the title of the header, the logo file (the header
    // shows the title alone when it does not load), the band height (0: no
    // header) and the date of the footer.
    void SetTitle(const QString& title) { m_title = title; }
    const QString& Title() const { return m_title; }
    void SetLogoPath(const QString& path) { m_logoPath = path; }
    void SetHeaderBandHeight(double height) { m_headerBand = height; }
    void SetPrintDate(const QDate& date) { m_printDate = date; }
    // The pattern of the print date: "DD", "MM", "YYYY" and "YY" stand for
    // day, month and year. Unless set, the user's date format at Start, so
    // the footer's date reads like the dates in the report's tables.
    void SetDateFormat(const QString& format) { m_dateFormat = format; }

    // Begins the first page of a page `pageSize` report units large.
    void Start(const QSizeF& pageSize, const ReportFonts& fonts = ReportFonts());

    // The header (logo box) and the footer of a page; Start and NewPage call them.
    void AddHeader(const QRectF& rect);
    void AddFooter(double left, double top, double right, double bottom);

    // Content at the current position; each advances it and begins a new
    // page when the element does not fit into the rest of the page.
    void AddText(const QString& text, int font = ReportFonts::Text, int alignment = CTextBox::Left);
    void AddLine();
    // An empty line of the text font.
    void AddSpace();
    // A chart `height` units high across the page, at most a page's free height.
    void AddChart(std::shared_ptr<const ReportPicture> picture, double height);

    // Starts a table: the headings are placed now and on every page the
    // table continues on (a table without headings has none). The row height
    // is the font's line height times the greatest number of lines of a
    // heading. A framed table draws the border of every cell.
    void DefineColumns(const std::vector<ReportColumn>& columns, int font = ReportFonts::Text, bool framed = true);
    // A cell of the current row; column 0 begins a new row.
    void AddCell(int column, const QString& text);
    // The same in another of the report fonts (a bold total row).
    void AddCell(int column, const QString& text, int font);
    // Ends the table: the position moves below its last row.
    void EndTable();

    // Begins a new page (a new dataset, for example).
    void NewPage();
    // Begins a new page unless `height` (at most a page's free height) fits
    // below the position, so a heading stays with what follows it. True
    // when a page was begun.
    bool KeepRoom(double height);

    int PageCount() const { return int(m_pages.size()); }
    // Draws the elements of a page (from 1); the painter maps report units
    // to the device.
    void Draw(QPainter& painter, int page) const;

    // For tests and the layout: the elements of a page, the position, the sizes.
    const std::vector<std::unique_ptr<CElement>>& Elements(int page) const { return m_pages.at(page - 1); }
    double Position() const { return m_y; }
    const QSizeF& PageSize() const { return m_pageSize; }
    double RowHeight() const { return m_rowHeight; }
    double ContentBottom() const;
    const ReportFonts& Fonts() const { return m_fonts; }
    const QString& PrintDateText() const { return m_printDateText; }

private:
    void BeginPage();
    // Begins a new page unless `height` fits below the position.
    bool EnsureRoom(double height);
    void Place(std::unique_ptr<CElement> element);
    void PlaceHeadings();
    double ContentLeft() const { return kLeftMargin; }
    double ContentRight() const { return m_pageSize.width() - kRightMargin; }

    QString m_title;
    QString m_logoPath;
    QDate m_printDate;
    QString m_dateFormat;
    QString m_printDateText;
    double m_headerBand = kHeaderBand;
    QSizeF m_pageSize;
    ReportFonts m_fonts;
    double m_y = 0.0;
    std::vector<std::vector<std::unique_ptr<CElement>>> m_pages;

    // The table being filled.
    std::vector<ReportColumn> m_columns;
    std::vector<double> m_columnLeft;
    int m_tableFont = ReportFonts::Text;
    double m_rowHeight = 0.0;
    bool m_framed = true;
    bool m_hasHeadings = false;
    bool m_inTable = false;
    bool m_rowOpen = false;
};

} // namespace zev
