// The report layout: pages, footers, tables and the header band.
#include "PdfText.h"

#include "report/CEasyReport.h"
#include "report/ReportElements.h"
#include "report/ReportOutput.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace zev;

namespace {

// A page of 190 x 277 mm (A4 within 10 mm margins) in report units.
const QSizeF kPage(1900.0, 2770.0);

// The page's text boxes in element order, leaving out page numbers. CPageNum is itself a CTextBox,
// so it must be excluded explicitly.
std::vector<const CTextBox*> TextBoxes(const CEasyReport& report, int page)
{
    std::vector<const CTextBox*> boxes;
    for (const auto& element : report.Elements(page))
        if (const auto* box = dynamic_cast<const CTextBox*>(element.get()); box && !dynamic_cast<const CPageNum*>(box))
            boxes.push_back(box);
    return boxes;
}

// The page's first logo box, or nullptr when it has none.
const CLogoBox* LogoBox(const CEasyReport& report, int page)
{
    for (const auto& element : report.Elements(page))
        if (const auto* box = dynamic_cast<const CLogoBox*>(element.get()))
            return box;
    return nullptr;
}

} // namespace

// WriteReportPdf fills the report through the callback. Lines are added until a third page exists,
// then three more, so the last line lands on page 3 and not on page 1. Page 1's footer must still
// read "of 3", a total known only once all pages exist.
TEST(ReportLayoutTest, ThreePageReportNumbersItsPagesInThePdf)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("three.pdf"));
    CEasyReport report;
    report.SetTitle(QStringLiteral("ZEV-PC Remote & Data Analysis"));
    report.SetPrintDate(QDate(2026, 5, 4));
    // With this format, 4 May 2026 prints as 04.05.2026.
    report.SetDateFormat(QStringLiteral("DD.MM.YYYY"));
    int lines = 0;
    const PdfResult result = WriteReportPdf(path, report, [&](CEasyReport& out) {
        while (out.PageCount() < 3)
            out.AddText(QStringLiteral("Line %1").arg(++lines));
        for (int i = 0; i < 3; ++i)
            out.AddText(QStringLiteral("Line %1").arg(++lines));
    });
    ASSERT_TRUE(result.ok) << qPrintable(result.errorText);
    EXPECT_EQ(result.pageCount, 3);
    ASSERT_EQ(test::PdfPageCount(path), 3);

    const QString last = test::PdfText(path, 3, 3);
    EXPECT_TRUE(last.contains(QStringLiteral("Page: 3 of 3"))) << qPrintable(last);
    EXPECT_TRUE(last.contains(QStringLiteral("Print Date: 04.05.2026"))) << qPrintable(last);
    EXPECT_TRUE(last.contains(QStringLiteral("Line %1").arg(lines))) << qPrintable(last);
    const QString first = test::PdfText(path, 1, 1);
    EXPECT_TRUE(first.contains(QStringLiteral("Page: 1 of 3"))) << qPrintable(first);
    EXPECT_TRUE(first.contains(QStringLiteral("ZEV-PC Remote & Data Analysis"))) << qPrintable(first);
    EXPECT_FALSE(first.contains(QStringLiteral("Line %1").arg(lines)));
}

// The page is filled until no more than 300 units remain. Asking exactly the remaining room keeps
// the page and returns false. Asking 500 starts page 2 and returns true. Asking 10000, more than a
// page, adds no further page.
TEST(ReportLayoutTest, KeepRoomMovesToANewPageOnlyWhenTheRestIsTooShort)
{
    CEasyReport report;
    report.Start(QSizeF(1900.0, 2770.0));
    while (report.ContentBottom() - report.Position() > 300.0)
        report.AddText(QStringLiteral("Line"));
    EXPECT_FALSE(report.KeepRoom(report.ContentBottom() - report.Position()));
    EXPECT_EQ(report.PageCount(), 1);
    EXPECT_TRUE(report.KeepRoom(500.0));
    EXPECT_EQ(report.PageCount(), 2);
    // More than a page holds: the fresh page is as good as it gets.
    EXPECT_FALSE(report.KeepRoom(10000.0));
    EXPECT_EQ(report.PageCount(), 2);
}

struct DateCase {
    // Without a format set, the date prints month first: 05/04/2026.
    const char* format; // empty: not set
    const char* text;
};

class PrintDateTest : public ::testing::TestWithParam<DateCase> {};

TEST_P(PrintDateTest, PrintDateFollowsTheDateFormat)
{
    CEasyReport report;
    report.SetPrintDate(QDate(2026, 5, 4));
    // An empty format string has a zero first character and skips SetDateFormat.
    if (*GetParam().format)
        report.SetDateFormat(QString::fromLatin1(GetParam().format));
    report.Start(QSizeF(1900.0, 2770.0));
    EXPECT_EQ(report.PrintDateText(), QString::fromLatin1(GetParam().text));
}

// YY keeps the last two digits of the year, so 2026 prints as 26.
INSTANTIATE_TEST_SUITE_P(Formats, PrintDateTest,
                         ::testing::Values(DateCase{"", "Print Date: 05/04/2026"},
                                           DateCase{"DD.MM.YYYY", "Print Date: 04.05.2026"},
                                           DateCase{"YY-MM-DD", "Print Date: 26-05-04"},
                                           DateCase{"MM/DD/YY", "Print Date: 05/04/26"}));

struct HeadingCase {
    // The heading text; each newline starts another line.
    const char* heading;
    // The number of lines in the heading, which the row height must match.
    int lines;
};

class TableHeadingTest : public ::testing::TestWithParam<HeadingCase> {};

// A one-row table is built whose second heading has one, two or three lines. The last box is that
// row's level cell and must be right-aligned. The box three from the end is the second heading
// cell, whose bottom must meet the row's top.
TEST_P(TableHeadingTest, RowHeightIsTheLineHeightTimesTheHeadingLines)
{
    CEasyReport report;
    report.Start(kPage);
    const double lineHeight = report.Fonts().LineHeight(ReportFonts::Text);
    // A line height above 10 keeps the height checks from passing on near-zero values.
    ASSERT_GT(lineHeight, 10.0);
    report.DefineColumns({{QStringLiteral("Index"), 6, 2}, {QString::fromLatin1(GetParam().heading), 12, 2}});
    report.AddCell(0, QStringLiteral("1"));
    report.AddCell(1, QStringLiteral("-31.20 dBm"));
    report.EndTable();

    EXPECT_DOUBLE_EQ(report.RowHeight(), GetParam().lines * lineHeight);
    const auto boxes = TextBoxes(report, 1);
    ASSERT_GE(boxes.size(), 4u);
    const CTextBox* cell = boxes.back();
    EXPECT_EQ(cell->Text(), QStringLiteral("-31.20 dBm"));
    EXPECT_EQ(cell->Alignment(), CTextBox::Right);
    EXPECT_DOUBLE_EQ(cell->Rect().height(), GetParam().lines * lineHeight);
    // The heading row sits right above the first row.
    EXPECT_DOUBLE_EQ(boxes[boxes.size() - 3]->Rect().bottom(), cell->Rect().top());
}

INSTANTIATE_TEST_SUITE_P(Headings, TableHeadingTest,
                         ::testing::Values(HeadingCase{"Level", 1}, HeadingCase{"Level\n[dBm]", 2},
                                           HeadingCase{"Peak\nLevel\n[dBm]", 3}));

// A table of 150 rows runs over at least three pages. Each page must show the two Bold headings;
// from page 2 they sit just under the header band. The index cells, read two boxes apart, must
// count up from 1 without a gap.
TEST(ReportLayoutTest, TableBreakingAcrossPagesRepeatsItsHeadings)
{
    CEasyReport report;
    report.Start(kPage);
    report.AddText(QStringLiteral("2. Peak Table"), ReportFonts::Bold);
    report.DefineColumns({{QStringLiteral("Index"), 6, 2}, {QStringLiteral("Level\n[dBm]"), 12, 2}});
    constexpr int kRows = 150;
    for (int row = 1; row <= kRows; ++row) {
        report.AddCell(0, QString::number(row));
        report.AddCell(1, QStringLiteral("-%1.00").arg(row));
    }
    report.EndTable();
    ASSERT_GE(report.PageCount(), 3);

    int expected = 1;
    for (int page = 1; page <= report.PageCount(); ++page) {
        const auto boxes = TextBoxes(report, page);
        // Footer date first, then on page 1 the section heading.
        auto at = std::find_if(boxes.begin(), boxes.end(),
                               [](const CTextBox* box) { return box->Text() == QStringLiteral("Index"); });
        ASSERT_NE(at, boxes.end()) << "no headings on page " << page;
        ASSERT_NE(at + 1, boxes.end());
        EXPECT_EQ((*(at + 1))->Text(), QStringLiteral("Level\n[dBm]"));
        EXPECT_EQ((*at)->FontIndex(), ReportFonts::Bold);
        if (page > 1) {
            EXPECT_DOUBLE_EQ((*at)->Rect().top(), CEasyReport::kTopMargin + CEasyReport::kHeaderBand);
        }
        // The rows continue where the last page stopped, none lost, none past the bottom.
        for (auto cell = at + 2; cell != boxes.end(); cell += 2) {
            ASSERT_EQ((*cell)->Text(), QString::number(expected)) << "page " << page;
            EXPECT_LE((*cell)->Rect().bottom(), report.ContentBottom());
            ++expected;
        }
    }
    // Reaching 151 means each of the 150 rows was seen exactly once.
    EXPECT_EQ(expected, kRows + 1);
}

struct FitCase {
    const char* name;
    double extra; // chart height beyond the room left on the page
    int pages;
};

class RemainingHeightTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(RemainingHeightTest, ElementBeginsANewPageOnlyWhenItDoesNotFit)
{
    CEasyReport report;
    report.Start(kPage);
    report.AddText(QStringLiteral("1. Spectrum"), ReportFonts::Bold);
    const double room = report.ContentBottom() - report.Position();
    // The room is measured after the heading. A chart of exactly that height stays on page 1; one
    // unit more starts page 2.
    report.AddChart(nullptr, room + GetParam().extra);
    EXPECT_EQ(report.PageCount(), GetParam().pages);
}

// The name generator gives the cases the readable names "exact" and "one_unit_more".
INSTANTIATE_TEST_SUITE_P(Fit, RemainingHeightTest,
                         ::testing::Values(FitCase{"exact", 0.0, 1}, FitCase{"one_unit_more", 1.0, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {

// Page 1 drawn at a quarter of a unit per pixel.
QImage RenderFirstPage(const CEasyReport& report)
{
    // The page is drawn at a quarter scale, so 1900 x 2770 units become a 475 x 693 pixel image.
    QImage image((report.PageSize() / 4.0).toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(0.25, 0.25);
    report.Draw(painter, 1);
    return image;
}

// Counts non-white pixels in a rectangle given in report units. The rectangle is scaled to pixels,
// widened to whole pixels by toAlignedRect and clipped to the image.
int InkIn(const QImage& image, const QRectF& unitRect)
{
    const QRect rect = QRectF(unitRect.topLeft() / 4.0, unitRect.size() / 4.0).toAlignedRect() & image.rect();
    int ink = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            ink += image.pixel(x, y) != qRgb(255, 255, 255);
    return ink;
}

} // namespace

TEST(ReportLayoutTest, HeaderShowsTheTitleAloneWithoutALogoFile)
{
    QTemporaryDir dir;
    // A solid red image stands in as the logo, so any drawn part shows as ink.
    QImage logo(463, 155, QImage::Format_RGB32);
    logo.fill(Qt::red);
    const QString logoPath = dir.filePath(QStringLiteral("logo.png"));
    ASSERT_TRUE(logo.save(logoPath));

    // The same header is built twice: once with a logo path that does not exist and once with the
    // saved image. The title must be drawn both times.
    for (const bool present : {false, true}) {
        CEasyReport report;
        report.SetTitle(QStringLiteral("ZEV-PC Remote & Data Analysis"));
        report.SetLogoPath(present ? logoPath : dir.filePath(QStringLiteral("missing.svg")));
        report.Start(kPage);
        const CLogoBox* box = LogoBox(report, 1);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->HasLogo(), present);
        EXPECT_EQ(box->Title(), QStringLiteral("ZEV-PC Remote & Data Analysis"));
        const QImage page = RenderFirstPage(report);
        // The logo's place, right-aligned at the top; the title below it on the left.
        const QRectF logoRect = box->LogoRect();
        // The logo's place reaches 50 units past the box's right edge and is 80% of the box's
        // height.
        EXPECT_DOUBLE_EQ(logoRect.right(), box->Rect().right() + 50.0);
        EXPECT_DOUBLE_EQ(logoRect.height(), box->Rect().height() * 0.8);
        // The rightmost 60 units of the logo's place are left out of the ink count.
        const int logoInk = InkIn(page, logoRect.adjusted(0, 0, -60, 0));
        if (present)
            EXPECT_GT(logoInk, 100) << "logo not drawn";
        else
            EXPECT_EQ(logoInk, 0) << "something drawn where the logo would be";
        // The title's place is the left half of the box, one title line high, at the box's bottom.
        const QRectF titleRect(box->Rect().left(), box->Rect().bottom() - report.Fonts().LineHeight(ReportFonts::Title),
                               box->Rect().width() / 2, report.Fonts().LineHeight(ReportFonts::Title));
        EXPECT_GT(InkIn(page, titleRect), 50) << "title not drawn";
    }
}

// A path in a folder that does not exist fails with the file error. Neither the PDF nor any other
// entry is left in the temporary folder.
TEST(ReportLayoutTest, UnwritablePdfGivesTheFileErrorAndLeavesNoFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("no-such-folder/out.pdf"));
    CEasyReport report;
    const PdfResult result = WriteReportPdf(path, report, [](CEasyReport& out) { out.AddText(QStringLiteral("x")); });
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.errorText, QStringLiteral("Unable to write file \"%1\".").arg(path));
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}
