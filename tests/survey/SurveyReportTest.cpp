// The survey report of a database of every dataset type: the PDF (read
// back with pdftotext), the XHTML page (parsed as XML) and the CSV carry the
// cover, the equipment with its expired calibration, a result section per
// dataset and the summary by total exposure.
#include "HtmlScan.h"
#include "PdfText.h"
#include "SurveyDatabase.h"

#include "data/Database.h"
#include "data/DatasetData.h"
#include "data/DatasetHeader.h"
#include "data/DatasetText.h"
#include "report/CEasyReport.h"
#include "survey/SurveyChart.h"
#include "survey/SurveyRun.h"
#include "survey/SurveyWriters.h"

#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <cfloat>
#include <limits>

using namespace zev;

namespace {

// Each test opens its own copy of the database, sets the cover texts and fixes the creation date,
// so date-dependent output stays the same between runs.
class SurveyReportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        db.OpenDatabase(data.index);
        // The three texts are, in order, the title, the site and the operator name, the fields
        // that later tests change one at a time.
        options.texts = {QStringLiteral("Survey of Mainstreet 5"), QStringLiteral("Mainstreet 5, Northtown"),
                         QStringLiteral("R. Surveyor")};
        options.creationDate = QDate(2026, 12, 14);
    }

    // Collects the report for every dataset. When collection returns nothing, it records a failure
    // and returns an empty report, so the calling test still runs and fails on its own checks.
    SurveyReport Collect()
    {
        const auto report = CollectSurvey(db, CompleteSurveyChoice(db), options);
        if (!report) {
            ADD_FAILURE() << "collection did not finish";
            return {};
        }
        return *report;
    }

    test::SurveyDatabase data;
    Database db;
    SurveyOptions options;
};

QString ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Returns the first table whose class attribute matches, or null when there is none.
const test::HtmlTable* TableOfClass(const test::HtmlScan& scan, const QString& cssClass)
{
    for (const test::HtmlTable& table : scan.tables)
        if (table.cssClass == cssClass)
            return &table;
    return nullptr;
}

// The table whose first row starts with that heading.
const test::HtmlTable* TableHeaded(const test::HtmlScan& scan, const QString& heading)
{
    for (const test::HtmlTable& table : scan.tables)
        if (!table.rows.empty() && table.rows.front().value(0) == heading)
            return &table;
    return nullptr;
}

} // namespace

TEST_F(SurveyReportTest, EveryTypeGivesPdfHtmlAndCsvWithCoverEquipmentResultsAndSummary)
{
    const SurveyOutputs outputs{data.Path("survey.pdf"), data.Path("survey.html"), data.Path("survey.csv")};
    // A single run writes all three outputs from the same collected report.
    const SurveyRunResult result = RunSurvey(db, CompleteSurveyChoice(db), options, outputs);
    ASSERT_TRUE(result.Ok()) << qPrintable(result.errors.join('\n'));
    EXPECT_EQ(result.datasetCount, 6);
    // The identifier must be exactly 12 lowercase hex digits.
    ASSERT_TRUE(QRegularExpression(QStringLiteral("^[0-9a-f]{12}$")).match(result.identifier).hasMatch())
        << qPrintable(result.identifier);

    // PDF: cover, equipment, summary, six result sections, page numbers.
    // pdftotext writes the font's "fi" ligature as one character.
    const QString pdf = test::PdfText(outputs.pdf).replace(QChar(0xFB01), QLatin1String("fi"));
    ASSERT_FALSE(pdf.isEmpty());
    // Dates appear as MM/DD/YYYY, the format that applies when no test has set another.
    for (const char* expected : {"Survey of Mainstreet 5", "Mainstreet 5, Northtown", "R. Surveyor", "12/14/2026",
                                 "1. Equipment", "2. Summary", "3. Results", "4. Appendix"})
        EXPECT_TRUE(pdf.contains(QLatin1String(expected))) << expected << "\n" << qPrintable(pdf);
    EXPECT_TRUE(pdf.contains(QRegularExpression(QStringLiteral("Report identifier\\s+%1").arg(result.identifier))));
    // The equipment row of the antenna whose calibration is older than the limit: kind, name,
    // serial, a dash, the calibration date, the last measurement date, then EXPIRED.
    EXPECT_TRUE(pdf.contains(QRegularExpression(QStringLiteral("Antenna\\s+ANT1\\s+S123\\s+-\\s+01/01/2003\\s+03/12/2007"
                                                               "\\s+EXPIRED"))))
        << qPrintable(pdf);
    EXPECT_TRUE(pdf.contains(QStringLiteral("older than 24 months at the last measurement are marked EXPIRED.")));
    // There are two occurrences: one in that equipment row and one in the explanatory sentence
    // checked above.
    EXPECT_EQ(pdf.count(QStringLiteral("EXPIRED")), 2);
    // All six datasets are chosen in order, so each section number equals its dataset's row, and
    // each heading appears exactly once.
    for (int row = 1; row <= 6; ++row)
        EXPECT_EQ(pdf.count(QRegularExpression(QStringLiteral("3\\.%1 Dataset %1: ").arg(row))), 1) << row;
    // The summary's first two rows: 35 % then 10.5 %, both below the noise
    // threshold; the highest mark goes to the dBm totals.
    const QString summaryText = pdf.mid(pdf.indexOf(QLatin1String("2. Summary")));
    EXPECT_GE(summaryText.indexOf(QLatin1String("< 0.3500")), 0) << qPrintable(summaryText);
    // The quotient of a total in % is that total divided by 100: 35 % gives 0.3500 and 10.5 %
    // gives 0.1050. The larger one must come first.
    EXPECT_LT(summaryText.indexOf(QLatin1String("< 0.3500")), summaryText.indexOf(QLatin1String("< 0.1050")));
    // Both quotients come before the text that follows the summary table.
    EXPECT_LT(summaryText.indexOf(QLatin1String("0.1050")), summaryText.indexOf(QLatin1String("Measurements over the threshold")));
    // Only the dBm totals include measured values, so only one row gets the mark.
    EXPECT_EQ(pdf.count(QStringLiteral("HIGHEST")), 1);
    const int pages = test::PdfPageCount(outputs.pdf);
    EXPECT_EQ(result.pageCount, pages);
    // The footer of the last page names the page count read back from the PDF itself.
    EXPECT_TRUE(pdf.contains(QStringLiteral("Page: %1 of %1").arg(pages)));

    // HTML: the same content, parsed.
    const test::HtmlScan html = test::ScanHtml(ReadAll(outputs.html));
    ASSERT_TRUE(html.wellFormed) << qPrintable(html.error);
    EXPECT_EQ(html.title, QStringLiteral("Survey of Mainstreet 5"));
    EXPECT_EQ(html.scriptCount, 0);
    // With no scripts and no outside references, the page depends only on itself.
    EXPECT_TRUE(html.outsideReferences.isEmpty()) << qPrintable(html.outsideReferences.join('\n'));
    // Six or more SVG elements must be present.
    EXPECT_GE(html.svgCount, 6);
    const test::HtmlTable* cover = TableOfClass(html, QStringLiteral("cover"));
    ASSERT_NE(cover, nullptr);
    // The fourth row of the cover holds the identifier label and the same identifier that
    // RunSurvey returned.
    EXPECT_EQ(cover->rows.at(3), (QStringList{QStringLiteral("Report identifier"), result.identifier}));
    const test::HtmlTable* equipment = TableHeaded(html, QStringLiteral("Equipment"));
    ASSERT_NE(equipment, nullptr);
    int expired = 0;
    // Starts at 1 to skip the header row; marked[r] belongs to rows[r].
    for (std::size_t r = 1; r < equipment->rows.size(); ++r) {
        if (!equipment->marked[r])
            continue;
        ++expired;
        EXPECT_EQ(equipment->rows[r].mid(0, 5), (QStringList{QStringLiteral("Antenna"), QStringLiteral("ANT1"),
                                                             QStringLiteral("S123"), QStringLiteral("-"),
                                                             QStringLiteral("01/01/2003")}));
    }
    // Only one equipment row is marked, although the PDF shows EXPIRED twice.
    EXPECT_EQ(expired, 1);
    QStringList sections = html.headings.filter(QRegularExpression(QStringLiteral("^3\\.\\d+ Dataset ")));
    EXPECT_EQ(sections.size(), 6) << qPrintable(html.headings.join('\n'));

    const test::HtmlTable* summary = TableOfClass(html, QStringLiteral("summary"));
    ASSERT_NE(summary, nullptr);
    // A header row plus one row for each of the six datasets.
    ASSERT_EQ(summary->rows.size(), 7u);
    // Columns are found by their heading text, so the checks do not depend on the order of the
    // columns.
    const auto column = [&](const char* heading) { return summary->rows.front().indexOf(QLatin1String(heading)); };
    const int quotient = column("Exposure quotient");
    const int mark = column("Mark");
    const int dataset = column("Dataset");
    const int rank = column("Rank");
    // The totals in %, both below the noise threshold: unranked, unmarked.
    EXPECT_EQ(summary->rows[1][dataset], QStringLiteral("6"));
    EXPECT_EQ(summary->rows[1][quotient], QStringLiteral("< 0.3500"));
    EXPECT_EQ(summary->rows[2][dataset], QStringLiteral("2"));
    EXPECT_EQ(summary->rows[2][quotient], QStringLiteral("< 0.1050"));
    for (std::size_t r = 1; r <= 2; ++r) {
        EXPECT_EQ(summary->rows[r][rank], QStringLiteral("-"));
        EXPECT_FALSE(summary->marked[r]);
        EXPECT_TRUE(summary->rows[r][mark].isEmpty());
    }
    // The rest have no quotient; all are in dBm, the measured ones ranked
    // highest total first and the first marked, the value below the noise
    // threshold (dataset 4) last.
    double previous = 1e9;
    // Runs over rows 3 to 5, the measured dBm totals; the last row, dataset 4 below noise, is
    // checked separately. For r = 3 the rank is "1" and the mark is HIGHEST, and for r = 5 the
    // rank is "3".
    for (std::size_t r = 3; r + 1 < summary->rows.size(); ++r) {
        EXPECT_EQ(summary->rows[r][quotient], QStringLiteral("-"));
        EXPECT_EQ(summary->rows[r][rank], QString::number(r - 2));
        EXPECT_EQ(summary->marked[r], r == 3) << r;
        EXPECT_EQ(summary->rows[r][mark], r == 3 ? QStringLiteral("HIGHEST") : QString()) << r;
        // The number is the text before the first space; these rows have no "<" in front of it.
        const double total = summary->rows[r][column("Total")].section(' ', 0, 0).toDouble();
        EXPECT_LE(total, previous) << r;
        previous = total;
    }
    EXPECT_EQ(summary->rows.back()[dataset], QStringLiteral("4"));
    EXPECT_EQ(summary->rows.back()[rank], QStringLiteral("-"));
    EXPECT_EQ(summary->rows.back()[column("Total")], QStringLiteral("< 7.50 dBm"));

    // CSV: the summary table, same order.
    const QStringList csv = ReadAll(outputs.csv).split('\n', Qt::SkipEmptyParts);
    // A header line plus six data lines, in the same order as the HTML summary.
    ASSERT_EQ(csv.size(), 7);
    EXPECT_TRUE(csv[0].startsWith(QStringLiteral("Rank,Dataset,Sub,Type,Date/Time,Comment,Total,Exposure quotient,Mark")));
    // The expected total is taken from the HTML cell, which also shows that CSV and HTML write the
    // same text.
    EXPECT_EQ(csv[1], QStringLiteral("-,6,1,TAB,03/12/2007 10:20:30,playground,%1,< 0.3500,")
                          .arg(summary->rows[1][column("Total")]));
    EXPECT_TRUE(csv[2].startsWith(QStringLiteral("-,2,1,TAB,")));
    EXPECT_TRUE(csv[3].startsWith(QStringLiteral("1,"))) << qPrintable(csv[3]);
    // The first ranked row has no quotient and carries the mark.
    EXPECT_TRUE(csv[3].endsWith(QStringLiteral(",-,HIGHEST"))) << qPrintable(csv[3]);
}

TEST_F(SurveyReportTest, IdentifierIsReproducibleAndFollowsTheContent)
{
    const QString first = Collect().identifier;
    EXPECT_EQ(first.size(), 12);
    // With only the creation date changed, the identifier must stay the same.
    options.creationDate = QDate(2027, 1, 1);
    EXPECT_EQ(Collect().identifier, first) << "the creation date is no part of the identifier";

    // A changed comment, saved and read again.
    db.AllDatasets()[3]->header->SetComment(QStringLiteral("value at the window"));
    db.SaveIndex();
    Database reopened;
    reopened.OpenDatabase(data.index);
    const auto changed = CollectSurvey(reopened, CompleteSurveyChoice(reopened), options);
    ASSERT_TRUE(changed);
    EXPECT_NE(changed->identifier, first);

    // The site text changes the identifier, so the user's texts are part of it.
    options.texts.site = QStringLiteral("Mainstreet 7, Northtown");
    EXPECT_NE(Collect().identifier, first);
}

// The measurements lie between 13 and 14 months after the instrument's calibration, so only the
// 13-month limit marks the instrument. The old antenna entry is more than 24 but less than 60
// months old, so it is marked by every limit except 60.
TEST_F(SurveyReportTest, CalibrationAgeFollowsTheChosenMonths)
{
    struct Case {
        int months;
        QStringList expired; // serial numbers with an expired calibration
    };
    // Instrument calibrated 01.02.2006, antenna S123 once 01.01.2003 and
    // once 05.06.2007; measurements on 12.03.2007.
    const Case cases[] = {
        {24, {QStringLiteral("S123")}},
        {14, {QStringLiteral("S123")}},
        {13, {QStringLiteral("A-0042"), QStringLiteral("S123")}},
        {60, {}},
    };
    for (const Case& c : cases) {
        // Options persist from one case to the next, but each Collect builds a new report from the
        // current limit.
        options.calibrationMonths = c.months;
        QStringList expired;
        for (const SurveyEquipment& item : Collect().equipment)
            if (item.calibrationExpired)
                expired << item.serial;
        // The comparison includes order: the instrument comes before the antenna, as the equipment
        // list gives them.
        EXPECT_EQ(expired, c.expired) << c.months;
    }
}

TEST_F(SurveyReportTest, UserTextsAreEscapedInTheHtml)
{
    // The title mixes a script element, quotes and an ampersand.
    options.texts.title = QStringLiteral("<script>alert(\"x\")</script> & more");
    options.texts.operatorName = QStringLiteral("<b>bold</b>");
    const QString page = SurveyHtml(Collect());
    const test::HtmlScan html = test::ScanHtml(page);
    ASSERT_TRUE(html.wellFormed) << qPrintable(html.error);
    EXPECT_EQ(html.scriptCount, 0);
    // The XML reader turns the escaped text back into the original, so the escaping loses nothing.
    EXPECT_EQ(html.title, options.texts.title);
    EXPECT_EQ(html.headings.value(0), options.texts.title);
    // The bold markup arrives as text and not as an element.
    EXPECT_TRUE(html.text.contains(QStringLiteral("<b>bold</b>")));
    EXPECT_TRUE(page.contains(QStringLiteral("&lt;script&gt;")));
    EXPECT_FALSE(page.contains(QStringLiteral("<script")));
}

// Earlier wizards leave selection flags on devices and datasets; the whole
// database still means every dataset of every device.
TEST_F(SurveyReportTest, CompleteDatabaseCoversEveryDeviceWhateverWasSelectedBefore)
{
    // Adds a copy of the first dataset under a second instrument, with a later header, so the tree
    // has two devices.
    const auto content = db.ReadSubDataset(*db.AllDatasets().front(), 0);
    ASSERT_NE(content, nullptr);
    auto header = std::make_unique<CDatasetHeader>();
    ASSERT_TRUE(ParseHeaderLine(*header, QStringLiteral("SPEC,C_ALL,13.03.07,09:00:00"), false));
    db.AddDataset(QStringLiteral("B-0007"), std::move(header), *content);
    ASSERT_EQ(db.Tree().Devices().size(), 2u);
    // Leaves selection flags as an earlier wizard might: one device and one dataset selected.
    for (const auto& device : db.Tree().Devices())
        device->selected = device->device.SerialNumber() == QStringLiteral("A-0042");
    db.AllDatasets().front()->selected = true;

    const std::vector<SurveyChoice> choices = CompleteSurveyChoice(db);
    const std::vector<DatasetNode*> all = db.AllDatasets();
    ASSERT_EQ(choices.size(), all.size());
    for (std::size_t i = 0; i < all.size(); ++i) {
        // The choices follow AllDatasets order and are numbered from 1.
        EXPECT_EQ(choices[i].row, int(i) + 1);
        EXPECT_EQ(choices[i].node, all[i]);
    }
}

// Comments are the user's text: in the CSV a spreadsheet must not run one as
// a formula, while numbers stay numbers.
TEST_F(SurveyReportTest, CsvCellsNeverStartAFormula)
{
    struct Case {
        QString comment;
        QString field;  // as the comment column holds it
    };
    // Comments that start with =, +, -, @, a tab or CR get an apostrophe in front and are quoted,
    // with inner quotes doubled. A CR further inside is only quoted. Plain numbers and a lone dash
    // stay as they are.
    const Case cases[] = {
        {"=HYPERLINK(\"http://x\",\"y\")", "\"'=HYPERLINK(\"\"http://x\"\",\"\"y\"\")\""},
        {"+1+2", "\"'+1+2\""},
        {"-2+3", "\"'-2+3\""},
        {"@SUM(A1:A9)", "\"'@SUM(A1:A9)\""},
        {"\t=1+1", "\"'\t=1+1\""},
        {"\r=1+1", "\"'\r=1+1\""},
        {"gate\rfence", "\"gate\rfence\""},
        {"a = b", "a = b"},
        {"-12.5", "-12.5"},
        {"+3e-05", "+3e-05"},
        {"-", "-"},
    };
    const SurveyReport collected = Collect();
    ASSERT_FALSE(collected.summary.empty());
    for (const Case& c : cases) {
        // Each case starts from an unchanged copy of the report, so earlier comments cannot carry
        // over.
        SurveyReport report = collected;
        for (SurveyDataset& dataset : report.datasets)
            for (SurveyMeasurement& m : dataset.measurements) {
                m.comment = c.comment;
                // The total is fixed so the field after the comment is known and the match can be
                // anchored on ",-12.5,".
                m.totalText = QStringLiteral("-12.5");
            }
        const QString csv = SurveyCsv(report);
        // Section 1 is the first data row after the header line.
        const QString firstRow = csv.section(QLatin1Char('\n'), 1, 1);
        EXPECT_TRUE(firstRow.contains(QLatin1Char(',') + c.field + QStringLiteral(",-12.5,")))
            << qPrintable(c.comment) << " gave " << qPrintable(firstRow);
    }
}

// Comments, names and chart labels with control characters and markup: the
// page and its charts stay well-formed XML and show the text.
TEST_F(SurveyReportTest, HtmlAndChartsStayWellFormedWhateverTheTexts)
{
    // Mixes C0 controls, a vertical tab, CR, markup characters, the two noncharacters and lone
    // surrogates.
    const QString nasty = QStringLiteral("a\u0001b<c>&d\"e'f") + QChar(0x0B) + QStringLiteral("g\rh") + QChar(0xFFFE)
                          + QChar(0xFFFF) + QChar(0xD800) + QStringLiteral("i") + QChar(0xDC00) + QStringLiteral("\u001Fj");
    // Every character XML disallows is dropped, and CR is dropped as well; the markup characters
    // stay as text.
    const QString shown = QStringLiteral("ab<c>&d\"e'fghij");
    SurveyReport report = Collect();
    report.options.texts.site = nasty;
    int charts = 0;
    for (SurveyDataset& dataset : report.datasets)
        for (SurveyMeasurement& m : dataset.measurements) {
            m.comment = nasty;
            if (m.chart) {
                ++charts;
                m.chart->title = nasty;
                m.chart->xLabel = nasty;
                // Bars are forced so the bar labels are drawn in every chart, whatever kind it
                // had.
                m.chart->kind = SurveyChart::Kind::Bars;
                m.chart->barValues = {1.0, 2.0};
                // The second label must come out as "xy", with its control character removed.
                m.chart->barLabels = {nasty, QStringLiteral("x\u0002y")};
            }
        }
    ASSERT_GT(charts, 0);
    const QByteArray page = SurveyHtml(report).toUtf8();

    // A separate reader pass collects the text inside SVG, which ScanHtml leaves out.
    QXmlStreamReader xml(page);
    QStringList svgTexts;
    int svgDepth = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("svg"))
            ++svgDepth;
        else if (xml.isEndElement() && xml.name() == QLatin1String("svg"))
            --svgDepth;
        else if (svgDepth > 0 && xml.isCharacters() && !xml.isWhitespace())
            svgTexts << xml.text().toString();
    }
    // On failure, the message also shows the line of the page where the reader stopped.
    ASSERT_FALSE(xml.hasError()) << qPrintable(xml.errorString()) << " at line " << xml.lineNumber() << ": "
                                 << page.split('\n').value(xml.lineNumber() - 1).toStdString();
    // Every character is one that XML allows, also where the reader would
    // not look (U+FFFE, U+FFFF).
    for (char32_t c : QString::fromUtf8(page).toUcs4())
        EXPECT_TRUE((c >= 0x20 && c != 0xFFFE && c != 0xFFFF && !(c >= 0xD800 && c <= 0xDFFF)) || c == '\t'
                    || c == '\n' || c == '\r')
            << "character " << std::uint32_t(c);

    const test::HtmlScan html = test::ScanHtml(QString::fromUtf8(page));
    ASSERT_TRUE(html.wellFormed) << qPrintable(html.error);
    EXPECT_TRUE(html.text.contains(shown)) << qPrintable(html.text.left(400));
    // Each chart must show the cleaned text at least once, in its title, axis label or a bar
    // label.
    EXPECT_GE(svgTexts.count(shown), charts) << qPrintable(svgTexts.join('|'));
    EXPECT_TRUE(svgTexts.contains(QStringLiteral("xy"))) << qPrintable(svgTexts.join('|'));
    // One title per chart: the chart's own.
    EXPECT_EQ(QString::fromUtf8(page).count(QStringLiteral("<title>")), 1 + charts);
}

// Charts of ranges at the edges of what a double holds: drawing ends, and
// the SVG stays well-formed.
TEST(SurveyChartTest, ChartsOfExtremeRangesFinishAndStayWellFormed)
{
    constexpr double inf = std::numeric_limits<double>::infinity();
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        QList<QPointF> points;
        QList<double> bars;
    };
    // At 1e17 adjacent doubles are 16 apart, so the first case spans a single step. The others
    // cover zero span, a range whose width overflows to infinity, spans near the smallest
    // subnormal, and NaN or infinite values.
    const Case cases[] = {
        {"1e17 Hz with a span of 16 Hz", {{1e17, -50.0}, {1e17 + 16.0, -40.0}}, {1e17, 1e17 + 16.0}},
        {"one frequency and level", {{1e17, -50.0}, {1e17, -50.0}}, {1e17}},
        {"the whole double range", {{-DBL_MAX, -DBL_MAX}, {DBL_MAX, DBL_MAX}}, {-DBL_MAX, DBL_MAX}},
        {"tiny spans", {{0.0, 0.0}, {1e-300, 5e-324}}, {5e-324, 1e-300}},
        {"not finite", {{nan, inf}, {1.0, nan}, {2.0, -inf}}, {nan, inf, -inf}},
    };
    for (const Case& c : cases) {
        for (SurveyChart::Kind kind : {SurveyChart::Kind::Line, SurveyChart::Kind::Bars}) {
            SurveyChart chart;
            chart.kind = kind;
            chart.title = QString::fromLatin1(c.name);
            chart.points = c.points;
            chart.barValues = c.bars;
            // One label per bar, so the label and value lists have the same length.
            chart.barLabels = QStringList(c.bars.size(), QStringLiteral("bar"));
            chart.xIsFrequency = true;
            chart.unitKeyword = QStringLiteral("dBm");
            QXmlStreamReader xml(SurveyChartSvg(chart));
            // Reading to the end is the whole check: drawing must return, and the SVG must parse
            // without error.
            while (!xml.atEnd())
                xml.readNext();
            EXPECT_FALSE(xml.hasError()) << c.name << ": " << qPrintable(xml.errorString());
        }
    }
}

TEST_F(SurveyReportTest, UnreadableDatasetIsListedInTheAppendix)
{
    // files[2] is the LIST dataset in row 3.
    QFile broken(data.files[2]);
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
    broken.write("not a dataset");
    broken.close();

    const SurveyReport report = Collect();
    ASSERT_EQ(report.unreadable.size(), 1u);
    EXPECT_EQ(report.unreadable[0].row, 3);
    EXPECT_FALSE(report.unreadable[0].message.isEmpty());
    // The other five datasets still get sections and summary rows.
    EXPECT_EQ(report.datasets.size(), 5u);
    EXPECT_EQ(report.summary.size(), 5u);

    const test::HtmlScan html = test::ScanHtml(SurveyHtml(report));
    const test::HtmlTable* appendix = TableHeaded(html, QStringLiteral("Dataset"));
    // The first table headed "Dataset" is the threshold table; the appendix is the last table.
    ASSERT_NE(appendix, nullptr);
    // The appendix has a header row plus one row: the row number, the header summary and the read
    // error.
    const test::HtmlTable& last = html.tables.back();
    ASSERT_EQ(last.rows.size(), 2u);
    EXPECT_EQ(last.rows[1], (QStringList{QStringLiteral("3"), report.unreadable[0].summary, report.unreadable[0].message}));
}

TEST_F(SurveyReportTest, UnwritableOutputsLeaveNoFiles)
{
    // The folder is never created, so none of the three files can be opened.
    const QString folder = data.Path("missing");
    const SurveyOutputs outputs{folder + "/r.pdf", folder + "/r.html", folder + "/r.csv"};
    const SurveyRunResult result = RunSurvey(db, CompleteSurveyChoice(db), options, outputs);
    EXPECT_FALSE(result.Ok());
    // Each output reports its own error, in the order PDF, HTML, CSV.
    EXPECT_EQ(result.errors, (QStringList{QStringLiteral("Unable to write file \"%1\".").arg(outputs.pdf),
                                          QStringLiteral("Unable to write file \"%1\".").arg(outputs.html),
                                          QStringLiteral("Unable to write file \"%1\".").arg(outputs.csv)}));
    // A failed run must not create the folder either.
    EXPECT_FALSE(QFileInfo::exists(folder));
}

TEST_F(SurveyReportTest, CancelStopsBeforeTheNextDatasetAndWritesNothing)
{
    int steps = 0;
    SurveyControl control;
    // Progress is counted per call, and cancellation is reported once two calls have been made.
    // Exactly two calls show that no further dataset was started after that.
    control.progress = [&steps](int, int, const QString&) { ++steps; };
    control.cancelled = [&steps] { return steps >= 2; };
    // Only a PDF path is given, and the cancelled run must not create it.
    const SurveyOutputs outputs{data.Path("c.pdf"), {}, {}};
    const SurveyRunResult result = RunSurvey(db, CompleteSurveyChoice(db), options, outputs, control);
    EXPECT_TRUE(result.cancelled);
    EXPECT_EQ(steps, 2);
    EXPECT_FALSE(QFileInfo::exists(outputs.pdf));
}

// Every text of the summary page fits its cell on A4 portrait (the page the
// PDF writer lays out: 190 x 277 mm inside its margins), measured with the
// fonts the page is drawn with.
TEST_F(SurveyReportTest, SummaryPageShowsEveryCellWhole)
{
    CEasyReport report;
    // The page is 190 by 277 mm, given in tenths of a millimetre.
    report.Start(QSizeF(1900.0, 2770.0));
    FillSurveyReport(report, Collect());
    int summaryPage = 0;
    // Finds the first page with a text box reading "2. Summary"; the outer loop stops once one is
    // found.
    for (int page = 1; page <= report.PageCount() && summaryPage == 0; ++page) {
        for (const auto& element : report.Elements(page)) {
            const auto* box = dynamic_cast<const CTextBox*>(element.get());
            if (box != nullptr && box->Text() == QStringLiteral("2. Summary"))
                summaryPage = page;
        }
    }
    ASSERT_GT(summaryPage, 0);
    // Cells keep 0.8 mm clear on either side of their text.
    constexpr double kInsets = 16.0;
    QStringList cells;
    for (const auto& element : report.Elements(summaryPage)) {
        const auto* box = dynamic_cast<const CTextBox*>(element.get());
        if (box == nullptr)
            continue;
        cells << box->Text();
        const QFontMetricsF metrics(report.Fonts().Font(box->FontIndex()));
        for (const QString& line : box->Text().split(QLatin1Char('\n')))
            EXPECT_LE(metrics.horizontalAdvance(line), box->Rect().width() - kInsets + 0.5)
                << '"' << line.toStdString() << "\" is cut off in " << box->Rect().width();
    }
    // These two cells show that the boxes measured really were the summary table.
    EXPECT_TRUE(cells.contains(QStringLiteral("03/12/2007 10:20:30"))) << cells.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(cells.contains(QStringLiteral("HIGHEST")));
}
