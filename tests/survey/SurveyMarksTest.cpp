// Values below the noise threshold keep their "<" in every output of the
// survey report, every value carries its unit, and the summary ranks only
// totals of one unit against each other, measured ones before noise.
#include "DatasetFixtures.h"
#include "HtmlScan.h"
#include "PdfText.h"
#include "SurveyDatabase.h"

#include "data/Database.h"
#include "survey/SurveyRun.h"
#include "survey/SurveyWriters.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace zev;

namespace {

namespace fx = zev::fixture;

class SurveyMarksTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Database writer;
        writer.OpenDatabase(data.index);
        // Row 7: a spectrum in V/m with peaks of 494.5 mV/m and 275.7 µV/m.
        ASSERT_TRUE(test::AddSurveyDataset(writer, fx::Spec, QStringLiteral("1,OK,OK,1e6,5,0.01,0.4945,0.0001,0.0002757,0.0001"),
                                           "V/m", "spectrum in V/m"));
        // Row 8: a safety table in V/m whose second service and others lie below the noise threshold.
        ASSERT_TRUE(test::AddSurveyDataset(
            writer, fx::Tab,
            QStringLiteral("1,OK,OK,0.4,OK,0.02,LOW,2,0.4,OK,GSM,9e8,9.6e8,0.002,LOW,UMTS,2.1e9,2.2e9"), "V/m",
            "table in V/m"));
        writer.SaveIndex();
        db.OpenDatabase(data.index);
        options.creationDate = QDate(2026, 12, 14);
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

// Every cell text of every table of the page.
QStringList Cells(const test::HtmlScan& html)
{
    QStringList cells;
    for (const test::HtmlTable& table : html.tables)
        for (const QStringList& row : table.rows)
            cells << row;
    return cells;
}

// A CSV field as the cell's text: quotes and the text mark taken off.
QString CsvText(QString field)
{
    if (field.startsWith(QLatin1Char('"')) && field.endsWith(QLatin1Char('"')))
        field = field.mid(1, field.size() - 2).replace(QStringLiteral("\"\""), QStringLiteral("\""));
    return field.startsWith(QLatin1Char('\'')) ? field.mid(1) : field;
}

} // namespace

TEST_F(SurveyMarksTest, NoiseMarksAndUnitsReachPdfHtmlAndCsv)
{
    const SurveyOutputs outputs{data.Path("m.pdf"), data.Path("m.html"), data.Path("m.csv")};
    const SurveyRunResult result = RunSurvey(db, CompleteSurveyChoice(db), options, outputs);
    ASSERT_TRUE(result.Ok()) << qPrintable(result.errors.join('\n'));

    // Texts every output shows: values below the noise threshold with "<",
    // every level with its unit (prefix and unit together).
    const char* const shown[] = {
        "< 2.000 mV/m",   // service UMTS of row 8
        "< 20.00 mV/m",   // others of row 8
        "< 7.50 dBm",     // value of row 4
        "< 4.00 dBm",     // analog maximum of row 5
        "494.5 mV/m",     // peak of row 7
        "275.7 µV/m",     // peak of row 7
    };
    const test::HtmlScan html = test::ScanHtml(ReadAll(outputs.html));
    ASSERT_TRUE(html.wellFormed) << qPrintable(html.error);
    const QStringList cells = Cells(html);
    const QString pdf = test::PdfText(outputs.pdf);
    ASSERT_FALSE(pdf.isEmpty());
    for (const char* text : shown) {
        EXPECT_TRUE(cells.contains(QString::fromUtf8(text))) << "HTML lacks " << text;
        EXPECT_TRUE(pdf.contains(QString::fromUtf8(text))) << "PDF lacks " << text;
    }
    // No level without its unit: a prefix alone ends no cell.
    for (const QString& cell : cells)
        EXPECT_FALSE(cell.contains(QRegularExpression(QStringLiteral("^<? ?-?[0-9.]+ [GMkmµnpf]$")))) << qPrintable(cell);

    // The summary: totals below the noise threshold carry "<" in HTML and CSV
    // (their quotient too), are not ranked and never marked.
    const test::HtmlTable* summary = nullptr;
    for (const test::HtmlTable& table : html.tables)
        if (table.cssClass == QLatin1String("summary"))
            summary = &table;
    ASSERT_NE(summary, nullptr);
    const QStringList csv = ReadAll(outputs.csv).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(csv.size(), int(summary->rows.size()));
    const QStringList head = summary->rows.front();
    const int rank = int(head.indexOf(QStringLiteral("Rank")));
    const int dataset = int(head.indexOf(QStringLiteral("Dataset")));
    const int total = int(head.indexOf(QStringLiteral("Total")));
    const int quotient = int(head.indexOf(QStringLiteral("Exposure quotient")));
    const int mark = int(head.indexOf(QStringLiteral("Mark")));
    // The totals of rows 2 and 6 (in %) and the value of row 4 lie below the noise threshold.
    const QHash<QString, QString> noiseTotals{{"2", "< 10.5000000 %"}, {"6", "< 35.0000000 %"}, {"4", "< 7.50 dBm"}};
    int noiseRows = 0;
    for (std::size_t r = 1; r < summary->rows.size(); ++r) {
        const QStringList& row = summary->rows[r];
        EXPECT_EQ(CsvText(csv[int(r)].split(',').value(total)), row[total]) << "CSV row " << r;
        if (!noiseTotals.contains(row[dataset])) {
            EXPECT_FALSE(row[total].startsWith(QLatin1Char('<'))) << qPrintable(row.join('|'));
            continue;
        }
        ++noiseRows;
        EXPECT_EQ(row[total], noiseTotals.value(row[dataset]));
        EXPECT_EQ(row[rank], QStringLiteral("-"));
        EXPECT_TRUE(row[mark].isEmpty());
        EXPECT_FALSE(summary->marked[r]);
        if (row[dataset] != QLatin1String("4")) {
            EXPECT_TRUE(row[quotient].startsWith(QStringLiteral("< 0."))) << qPrintable(row[quotient]);
        }
    }
    EXPECT_EQ(noiseRows, 3);
    EXPECT_TRUE(pdf.contains(QStringLiteral("< 35.0000000 %"))) << qPrintable(pdf);
}

TEST_F(SurveyMarksTest, SummaryRanksWithinOneUnitMeasuredBeforeNoise)
{
    const auto report = CollectSurvey(db, CompleteSurveyChoice(db), options);
    ASSERT_TRUE(report);
    ASSERT_EQ(report->summary.size(), 8u);
    // The unit of each row's total, as the datasets were measured.
    const QHash<int, QString> unitOfRow{{1, "dBm"}, {2, "%"}, {3, "dBm"}, {4, "dBm"},
                                        {5, "dBm"}, {6, "%"}, {7, "V/m"}, {8, "V/m"}};
    QStringList groups; // units in the order the summary shows them
    int highest = 0;
    for (std::size_t i = 0; i < report->summary.size(); ++i) {
        const SurveySummaryRow& row = report->summary[i];
        const QString unit = unitOfRow.value(report->datasets[std::size_t(row.datasetIndex)].row);
        const SurveyMeasurement& m = report->Measurement(row);
        EXPECT_EQ(m.unitKeyword, unit);
        if (groups.isEmpty() || groups.last() != unit) {
            EXPECT_FALSE(groups.contains(unit)) << "the rows of " << qPrintable(unit) << " are split";
            groups << unit;
            EXPECT_EQ(row.rank, m.totalBelowNoise ? 0 : 1) << "rank of the first " << qPrintable(unit) << " row";
        } else {
            const SurveySummaryRow& before = report->summary[i - 1];
            const SurveyMeasurement& previous = report->Measurement(before);
            // Measured totals first, ranked 1, 2, ... highest first; then the noise, unranked.
            EXPECT_FALSE(previous.totalBelowNoise && !m.totalBelowNoise) << "noise ranked before a measurement";
            if (!m.totalBelowNoise) {
                EXPECT_EQ(row.rank, before.rank + 1);
                EXPECT_GE(previous.totalLinear, m.totalLinear);
            } else {
                EXPECT_EQ(row.rank, 0);
            }
        }
        EXPECT_EQ(row.highest, row.rank == 1) << i;
        highest += row.highest ? 1 : 0;
    }
    EXPECT_EQ(groups.size(), 3) << qPrintable(groups.join(','));
    // "%" has only noise: the highest of dBm and of V/m.
    EXPECT_EQ(highest, 2);
}
