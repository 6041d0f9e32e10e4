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

#include <gtest/gtest.h>

using namespace zev;
namespace fx = zev::fixture;

namespace {

const QSizeF kPage(1900.0, 2770.0);

// Every text of the report's text boxes in page order, without the footers.
QStringList Texts(const CEasyReport& report)
{
    QStringList texts;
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
    auto spec = test::MakeSpectrum({-90, -50, -90, -90, -40, -90, -90, -60, -90}, 100e6, 1e6);
    spec->Parameter(label::Comment)->SetFromText(QStringLiteral("Roof north"));
    return spec;
}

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
    EXPECT_TRUE(spectrumPart.contains(QStringLiteral("99.50 MHz")));
    EXPECT_TRUE(spectrumPart.contains(QStringLiteral("108.50 MHz")));

    // The stored description, then the header listing.
    EXPECT_EQ(texts.value(general + 1), QStringLiteral("Roof north"));
    EXPECT_EQ(texts.mid(general + 2, 2), (QStringList{"Name", "Value"}));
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
    auto content = ParseDatasetBody(fx::Body(c.type, 3, fields), 3);
    ASSERT_NE(content, nullptr);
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
    EXPECT_EQ(GeneralSectionNumber(1, false), 3);  // SPEC
    EXPECT_EQ(GeneralSectionNumber(2, false), 2);  // TAB
    EXPECT_EQ(GeneralSectionNumber(4, true), 2);   // LIST
    EXPECT_EQ(GeneralSectionNumber(0, false), 1);  // none
}

struct ReductionCase {
    int points;
    int mostDrawn;
};

class ChartReductionTest : public ::testing::TestWithParam<ReductionCase> {};

TEST_P(ChartReductionTest, ChartKeepsAtMostTwoPointsPerColumn)
{
    std::vector<float> levels(std::size_t(GetParam().points), -90.0f);
    levels[levels.size() / 2] = -20.0f;
    CDisplayModel model;
    model.SetStoredDataset(test::MakeSpectrum(levels, 80e6, 1e4), CDisplaySettings());
    const SpectrumChartPicture picture(model, nullptr);
    EXPECT_GT(picture.TracePointCount(), 0);
    EXPECT_LE(picture.TracePointCount(), GetParam().mostDrawn);
}

INSTANTIATE_TEST_SUITE_P(Points, ChartReductionTest,
                         ::testing::Values(ReductionCase{1000, 1000}, ReductionCase{100000, 3000}));
