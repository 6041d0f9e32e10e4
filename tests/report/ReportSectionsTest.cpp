// The sections of a displayed dataset's report.
#include "DatasetFixtures.h"
#include "SpectrumFixture.h"

#include "data/DatasetLabels.h"
#include "data/DatasetText.h"
#include "data/DisplaySettings.h"
#include "data/HistoryData.h"
#include "remote/DisplayModel.h"
#include "report/CEasyReport.h"
#include "report/sections/ReportSection.h"
#include "report/sections/SpectrumChartPicture.h"
#include "config/FieldText.h"

#include <QImage>
#include <QPainter>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace zev;
namespace fx = zev::fixture;

namespace {

// One page size for every report in this file, passed to Start before any section is added; the
// texts checked below are laid out for it.
const QSizeF kPage(1900.0, 2770.0);

// Every text of the report's text boxes in page order, without the footers.
QStringList Texts(const CEasyReport& report)
{
    QStringList texts;
    // Pages run from 1 through PageCount inclusive. Page-number boxes are skipped by type and the
    // print-date footer by its prefix, so only the sections' own texts remain, in each page's
    // element order.
    for (int page = 1; page <= report.PageCount(); ++page)
        for (const auto& element : report.Elements(page))
            if (const auto* box = dynamic_cast<const CTextBox*>(element.get());
                box && !dynamic_cast<const CPageNum*>(box) && !box->Text().startsWith(QLatin1String("Print Date:")))
                texts << box->Text();
    return texts;
}

// Three symmetric peaks at 101, 104 and 107 MHz: -50, -40 and -60 dBm.
std::unique_ptr<CSpecData> ThreePeaks()
{
    // Index i lies at 100 MHz + i · 1 MHz, so the maxima at indexes 1, 4 and 7 land on 101, 104
    // and 107 MHz. The equal -90 neighbours on both sides keep each peak exactly on its point.
    auto spec = test::MakeSpectrum({-90, -50, -90, -90, -40, -90, -90, -60, -90}, 100e6, 1e6);
    // The general section prints this comment right after its heading.
    spec->Parameter(label::Comment)->SetFromText(QStringLiteral("Roof north"));
    return spec;
}

// Builds a complete report of the model's dataset on a fresh CEasyReport and returns its texts.
// connected goes into the ReportContext; as the two spectrum tests show, it adds the peak table's
// Service column.
QStringList Report(const CDisplayModel& model, bool connected = false)
{
    CEasyReport report;
    report.Start(kPage);
    AddDatasetReport(report, ReportContext{model, nullptr, connected});
    return Texts(report);
}

} // namespace

TEST(ReportSectionsTest, SpectrumPrintsItsPagesThenTheGeneralSection)
{
    CDisplayModel model;
    model.SetStoredDataset(ThreePeaks(), CDisplaySettings());
    const QStringList texts = Report(model);

    // indexOf gives -1 for a missing heading, so the first assertion checks presence and the
    // strict comparisons after it check the section order.
    const qsizetype spectrum = texts.indexOf(QStringLiteral("1. Spectrum"));
    const qsizetype peaks = texts.indexOf(QStringLiteral("2. Peak Table"));
    const qsizetype general = texts.indexOf(QStringLiteral("3. General"));
    ASSERT_GE(spectrum, 0) << qPrintable(texts.join(QLatin1Char('|')));
    ASSERT_GT(peaks, spectrum);
    ASSERT_GT(general, peaks);

    // Highest first, in the peak table's columns; no service column while unconnected.
    const QStringList table = texts.mid(peaks + 1, 3 + 9);
    EXPECT_EQ(table, (QStringList{"Index", "Frequency", "Level", "1", "104.00 MHz", "-40.00 dBm", "2", "101.00 MHz",
                                  "-50.00 dBm", "3", "107.00 MHz", "-60.00 dBm"}));
    // The spectrum's band labels (no zoom: the span widened by half a step).
    const QStringList spectrumPart = texts.mid(spectrum, peaks - spectrum);
    EXPECT_TRUE(spectrumPart.contains(QStringLiteral("Zmin:")));
    // Half of the 1 MHz step lies beyond each end: 100 - 0.5 = 99.50 MHz and 108 + 0.5 = 108.50
    // MHz.
    EXPECT_TRUE(spectrumPart.contains(QStringLiteral("99.50 MHz")));
    EXPECT_TRUE(spectrumPart.contains(QStringLiteral("108.50 MHz")));

    // The stored description, then the header listing.
    EXPECT_EQ(texts.value(general + 1), QStringLiteral("Roof north"));
    EXPECT_EQ(texts.mid(general + 2, 2), (QStringList{"Name", "Value"}));
    // Searching from the general heading skips any earlier Dataset Type text; the value cell
    // follows its name cell.
    const qsizetype type = texts.indexOf(QStringLiteral("Dataset Type"), general);
    ASSERT_GT(type, general);
    EXPECT_EQ(texts.value(type + 1), QStringLiteral("SPEC"));
}

TEST(ReportSectionsTest, PeakTableNamesServicesWhileConnected)
{
    CDisplayModel model;
    model.SetStoredDataset(ThreePeaks(), CDisplaySettings());
    const QStringList texts = Report(model, true);
    const qsizetype peaks = texts.indexOf(QStringLiteral("2. Peak Table"));
    EXPECT_EQ(texts.mid(peaks + 1, 4), (QStringList{"Index", "Frequency", "Level", "Service"}));
}

// One case of the general-section numbering. name titles the test instance and type picks the
// fixture's dataset type. live chooses ApplyLiveDataset over SetStoredDataset, withHistory keeps
// the parsed history records, and heading is the general heading the report must contain.
struct NumberCase {
    const char* name;
    int type;
    bool live;
    bool withHistory;
    const char* heading;
};

class GeneralNumberTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(GeneralNumberTest, GeneralSectionFollowsThePagesOfTheType)
{
    const NumberCase& c = GetParam();
    // Version-3 data fields: VAL with two history records, UTAB with one.
    const QStringList fields =
        c.type == fx::Val
            ? QStringLiteral("4,OK,OK,7.5,LOW,2,0,1,AV,OK,OK,1,2,OK,OV,LOW").split(QLatin1Char(','))
            : QStringLiteral("AV,OV,1,2,3,OK,4,LOW,2,12,1.5,2.5,CellA,Yes,511,3,4,CellB,No,1,0.5,0.0005,OK,OK")
                  .split(QLatin1Char(','));
    // Both bodies are parsed as version 3; a null result fails the test before the model is
    // touched.
    auto content = ParseDatasetBody(fx::Body(c.type, 3, fields), 3);
    ASSERT_NE(content, nullptr);
    // The records are emptied before the model sees the dataset; the reference dynamic_cast throws
    // std::bad_cast if the type does not derive from CHistoryData.
    if (!c.withHistory)
        dynamic_cast<CHistoryData&>(*content).History().clear();
    CDisplayModel model;
    if (c.live)
        model.ApplyLiveDataset(std::move(content), 0);
    else
        model.SetStoredDataset(std::move(content), CDisplaySettings());
    const QStringList texts = Report(model);
    EXPECT_TRUE(texts.contains(QString::fromLatin1(c.heading))) << qPrintable(texts.join(QLatin1Char('|')));
}

// UMTS live gets 4, like UMTS stored with records, but UMTS stored without records gets 3. Time
// analysis goes from 3 live to 2 stored without records. So a stored dataset without records loses
// its history page, while a live one keeps it.
INSTANTIATE_TEST_SUITE_P(
    Types, GeneralNumberTest,
    ::testing::Values(NumberCase{"umts_live", fx::Utab, true, false, "4. General"},
                      NumberCase{"umts_stored_with_history", fx::Utab, false, true, "4. General"},
                      NumberCase{"umts_stored_without_history", fx::Utab, false, false, "3. General"},
                      NumberCase{"time_live", fx::Val, true, false, "3. General"},
                      NumberCase{"time_stored_without_history", fx::Val, false, false, "2. General"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReportSectionsTest, GeneralSectionNumberOfEveryType)
{
    // Each number is the count of pages before General plus one: SPEC has its spectrum and peak
    // table, TAB and LIST one page each, and type 0 none.
    EXPECT_EQ(GeneralSectionNumber(1, false), 3);  // SPEC
    EXPECT_EQ(GeneralSectionNumber(2, false), 2);  // TAB
    EXPECT_EQ(GeneralSectionNumber(4, true), 2);   // LIST
    EXPECT_EQ(GeneralSectionNumber(0, false), 1);  // none
}

namespace {

// Version-3 data fields of each type, the same as the database of the CLI test.
const char* const kTabFields = "1,OK,OV,10.5,LOW,3.5,OK,2,1,OK,GSM,9e8,9.6e8,2,UNCHECKED,UMTS,2.1e9,2.2e9";
const char* const kListFields = "0.5,2,1.5,AV,OV,LOW,2.5,OK,OK,OK";
const char* const kValFields = "4,OK,OK,7.5,LOW,2,0,1,AV,OK,OK,1,2,OK,OV,LOW";
const char* const kUtabFields =
    "AV,OV,1,2,3,OK,4,LOW,2,12,1.5,2.5,CellA,Yes,511,3,4,CellB,No,1,0.5,0.0005,OK,OK";

// A stored dataset of the fixture's parameters (unit dBm, time 10:20:30).
void ShowStored(CDisplayModel& model, int type, const char* fields)
{
    // On a parse failure ASSERT_NE returns only from this void helper, leaving the model without a
    // dataset; the caller goes on and its own checks then fail too.
    auto content = ParseDatasetBody(fx::Body(type, 3, QString::fromLatin1(fields).split(QLatin1Char(','))), 3);
    ASSERT_NE(content, nullptr) << fx::Keyword(type);
    model.SetStoredDataset(std::move(content), CDisplaySettings());
}

// The texts from `heading` up to the next numbered heading.
QStringList Section(const QStringList& texts, const QString& heading)
{
    // Returns the texts strictly between heading and the next text made of digits, a dot, a space
    // and a non-space, or up to the end. An absent heading gives an empty list. Cells such as 1.00
    // dBm or a bare index 1 do not end a section, since no space follows a dot there.
    const qsizetype start = texts.indexOf(heading);
    if (start < 0)
        return {};
    qsizetype end = start + 1;
    static const QRegularExpression next(QStringLiteral("^\\d+\\. \\S"));
    while (end < texts.size() && !next.match(texts[end]).hasMatch())
        ++end;
    return texts.mid(start + 1, end - start - 1);
}

// The headings of the report in order.
QStringList Headings(const QStringList& texts)
{
    // A heading is a number, a dot, a space and one or two capitalised words with nothing after
    // them: 2. Peak Table matches, while Roof north and 10:20:30.5 do not.
    static const QRegularExpression heading(QStringLiteral("^\\d+\\. [A-Z][a-z]+( [A-Z][a-z]+)?$"));
    QStringList headings;
    for (const QString& text : texts)
        if (heading.match(text).hasMatch())
            headings << text;
    return headings;
}

} // namespace

TEST(ReportSectionsTest, SafetyPrintsItsGridWithBoldTotal)
{
    CDisplayModel model;
    ShowStored(model, fx::Tab, kTabFields);
    CEasyReport report;
    report.Start(kPage);
    AddDatasetReport(report, ReportContext{model, nullptr, false});
    const QStringList texts = Texts(report);
    EXPECT_EQ(Headings(texts), (QStringList{"1. Safety Evaluation", "2. General"}));
    // Each row has four cells: service, value and the two band limits. The Others, OVERDRIVE and
    // Total rows leave the band cells empty.
    EXPECT_EQ(Section(texts, QStringLiteral("1. Safety Evaluation")),
              (QStringList{"Service", "Value", "Lower Frequency", "Upper Frequency",   //
                           "GSM", "1.00 dBm", "900.000 MHz", "960.000 MHz",           //
                           "UMTS", "2.00 dBm", "2100.000 MHz", "2200.000 MHz",        //
                           "Others", "3.50 dBm", "", "",                              //
                           "OVERDRIVE", "", "", "",                                   //
                           "Total", "< 10.50 dBm", "", ""}));
    // Only the total row is bold (besides the centred headings).
    int boldCells = 0;
    // Only page 1 is scanned, and centred boxes are excluded so the bold headings do not count.
    // The Total row gives four framed bold cells: its label, its value and two empty band cells,
    // hence exactly 4.
    for (const auto& element : report.Elements(1))
        if (const auto* box = dynamic_cast<const CTextBox*>(element.get()); box && box->Framed()
            && box->FontIndex() == ReportFonts::Bold && box->Alignment() != CTextBox::Centre) {
            ++boldCells;
            EXPECT_TRUE(box->Text() == QLatin1String("Total") || box->Text() == QLatin1String("< 10.50 dBm")
                        || box->Text().isEmpty())
                << qPrintable(box->Text());
        }
    EXPECT_EQ(boldCells, 4);
}

TEST(ReportSectionsTest, ListPrintsResolutionAndRecordsWithASpacerColumn)
{
    CDisplayModel model;
    ShowStored(model, fx::List, kListFields);
    const QStringList texts = Report(model);
    EXPECT_EQ(Headings(texts), (QStringList{"1. List", "2. General"}));
    // The second record's time is the fixture's 10:20:30 plus one 0.5 s resolution step. The third
    // column is an empty spacer, both in the header and in every row.
    EXPECT_EQ(Section(texts, QStringLiteral("1. List")),
              (QStringList{"Time Resolution: 0.5 s",                                       //
                           "Time", "Value", "", "Averaging", "Overdrive",                  //
                           "10:20:30.0", "< 1.50 dBm", "", "Not complete", "Yes",          //
                           "10:20:30.5", "2.50 dBm", "", "Completed", "No"}));
}

TEST(ReportSectionsTest, TimeAnalysisPrintsValueThenHistory)
{
    CDisplayModel model;
    ShowStored(model, fx::Val, kValFields);
    const QStringList texts = Report(model);
    EXPECT_EQ(Headings(texts), (QStringList{"1. Value", "2. History", "3. General"}));
    // Detector "PEAK": no duty cycle.
    EXPECT_EQ(Section(texts, QStringLiteral("1. Value")), (QStringList{"Time:", "10:20:30", "Value: < 7.50 dBm"}));
}

TEST(ReportSectionsTest, UmtsPrintsTableBarsAndHistory)
{
    CDisplayModel model;
    ShowStored(model, fx::Utab, kUtabFields);
    CEasyReport report;
    report.Start(kPage);
    AddDatasetReport(report, ReportContext{model, nullptr, false});
    const QStringList texts = Texts(report);
    EXPECT_EQ(Headings(texts), (QStringList{"1. Table", "2. Bar Graph", "3. History", "4. General"}));

    const QStringList table = Section(texts, QStringLiteral("1. Table"));
    // The title block: the algorithm, a partial table (CellA selected), the
    // centre frequency and the totals with their maxima.
    EXPECT_TRUE(table.contains(QStringLiteral("SENSITIVE"))) << qPrintable(table.join(QLatin1Char('|')));
    EXPECT_TRUE(table.contains(QStringLiteral("Partial Table")));
    // Fcent and Analog are label cells followed by their values, so each check indexes from its
    // label.
    const qsizetype fcent = table.indexOf(QStringLiteral("Fcent:"));
    ASSERT_GE(fcent, 0);
    EXPECT_EQ(table.value(fcent + 1), QStringLiteral("935.200 MHz"));
    const qsizetype analog = table.indexOf(QStringLiteral("Analog:"));
    ASSERT_GE(analog, 0);
    // Recorded with extrapolation by 2, shown without (the stored display's
    // default): every level 10·log10(2) = 3.01 dB lower, 4 dBm reads 0.99 dBm.
    EXPECT_EQ(table.mid(analog, 3), (QStringList{"Analog:", "-0.01 dBm", "< 0.99 dBm"}));
    // The code table sorted by cell name, the two headings of two words on
    // two lines so the six columns fit the page; Value/Analog of CellA
    // 10·log10(10^0.15 / 10^0.3) = -1.50 dB.
    const qsizetype index = table.indexOf(QStringLiteral("Index"));
    ASSERT_GE(index, 0);
    // 6 * 3 cells: the header row plus one row for each of the two codes.
    EXPECT_EQ(table.mid(index, 6 * 3),
              (QStringList{"Index", "Scrambling\nCode", "Value", "Max.\nValue", "Cell Name", "Value/Analog",  //
                           "1", "12", "-1.51 dBm", "-0.51 dBm", "CellA", "-1.50 dB",                        //
                           "2", "511", "-0.01 dBm", "0.99 dBm", "CellB", "0.00 dB"}));

    // "Graph Content" MAX_VALUE: the bars draw the maxima.
    const QStringList bars = Section(texts, QStringLiteral("2. Bar Graph"));
    EXPECT_EQ(bars, (QStringList{"Scrambling Code", "Max. Value", "12", "-0.51 dBm", "511", "0.99 dBm", "Total",
                                 "-1.01 dBm", "Analog", "0.99 dBm"}));
    // Besides its chart, the history section adds the single text Total (Max).
    EXPECT_EQ(Section(texts, QStringLiteral("3. History")), QStringList{"Total (Max)"});

    // A chart on the bar graph and one on the history.
    int charts = 0;
    for (int page = 1; page <= report.PageCount(); ++page)
        for (const auto& element : report.Elements(page))
            charts += dynamic_cast<const CChartElement*>(element.get()) != nullptr;
    EXPECT_EQ(charts, 2);
}

// The footer's print date and the general section's dates follow the same
// display format.
TEST(ReportSectionsTest, PrintDateFollowsTheDisplayDateFormat)
{
    // The display settings are global, so they are copied first and restored as soon as the report
    // is built. This happens before any assertion, so a failing ASSERT cannot leave YYYY-MM-DD in
    // force for later tests.
    const FieldDisplaySettings saved = DisplaySettings();
    FieldDisplaySettings settings = saved;
    settings.dateFormat = QStringLiteral("YYYY-MM-DD");
    SetDisplaySettings(settings);
    CDisplayModel model;
    ShowStored(model, fx::List, kListFields);
    CEasyReport report;
    PrepareRemoteReport(report);
    report.SetPrintDate(QDate(2026, 12, 14));
    report.Start(kPage);
    AddDatasetReport(report, ReportContext{model, nullptr, false});
    SetDisplaySettings(saved);
    EXPECT_EQ(report.PrintDateText(), QStringLiteral("Print Date: 2026-12-14"));
    const QStringList texts = Texts(report);
    // Searching from the 2. General heading finds the Date name cell of its listing; the value
    // cell after it shows the fixture's stored date in the chosen format.
    const qsizetype date = texts.indexOf(QStringLiteral("Date"), texts.indexOf(QStringLiteral("2. General")));
    ASSERT_GT(date, 0);
    EXPECT_EQ(texts.value(date + 1), QStringLiteral("2007-03-12"));
}

// A stored Fmin far above any instrument's range with a span of a few hertz,
// or less than a double resolves there: the chart is drawn all the same.
TEST(ReportSectionsTest, SpectrumChartOfAnExtremeFrequencyRangeIsDrawn)
{
    // Near 1e17 adjacent doubles lie 16 apart, so steps of 1 and 8 Hz are at or below that
    // spacing, and 1e-300 vanishes entirely when added. The test asks only for a non-empty trace
    // and a Paint call that returns.
    for (double resolution : {1.0, 8.0, 1e-300}) {
        CDisplayModel model;
        model.SetStoredDataset(test::MakeSpectrum({-90, -50, -60}, 1e17, resolution), CDisplaySettings());
        const SpectrumChartPicture picture(model, nullptr);
        EXPECT_GT(picture.TracePointCount(), 0) << resolution;
        // Painting into an offscreen image checks only that drawing completes; no pixel is
        // inspected.
        QImage image(400, 300, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        picture.Paint(painter, QRectF(0, 0, 400, 300));
    }
}

// points is the trace length; mostDrawn is the largest trace point count the chart may keep for
// it.
struct ReductionCase {
    int points;
    int mostDrawn;
};

class ChartReductionTest : public ::testing::TestWithParam<ReductionCase> {};

TEST_P(ChartReductionTest, ChartKeepsAtMostTwoPointsPerColumn)
{
    // A flat -90 trace with one -20 spike in the middle, its points 10 kHz apart from 80 MHz.
    std::vector<float> levels(std::size_t(GetParam().points), -90.0f);
    levels[levels.size() / 2] = -20.0f;
    CDisplayModel model;
    model.SetStoredDataset(test::MakeSpectrum(levels, 80e6, 1e4), CDisplaySettings());
    const SpectrumChartPicture picture(model, nullptr);
    EXPECT_GT(picture.TracePointCount(), 0);
    EXPECT_LE(picture.TracePointCount(), GetParam().mostDrawn);
}

// 1000 points may all be kept, while 100000 must be reduced to at most 3000.
INSTANTIATE_TEST_SUITE_P(Points, ChartReductionTest,
                         ::testing::Values(ReductionCase{1000, 1000}, ReductionCase{100000, 3000}));
