// zevpc-cli db view: each stored type in each text version, shown as a page.
#include "CliRun.h"
#include "../data/DatasetFixtures.h"

#include "data/Database.h"
#include "data/DatasetHeader.h"
#include "data/DatasetText.h"
#include "data/ListData.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace zev;
namespace fx = zev::fixture;

namespace {

// Builds a QStringList from C strings to keep the field tables below short.
QStringList L(std::initializer_list<const char*> items)
{
    QStringList list;
    for (const char* item : items)
        list << QLatin1String(item);
    return list;
}

// The data fields of each type in the old (version 1) and the new layout.
QStringList DataFields(int type, int version)
{
    // Only version 1 differs, so versions 2 and 3 share the new layout.
    const bool v1 = version == 1;
    switch (type) {
    case fx::Spec:
        // The new layout puts three fields before the same five that version 1 uses.
        return v1 ? L({"50", "3", "1.5", "-2", "0"}) : L({"2", "AV", "MAX_OV", "50", "3", "1.5", "-2", "0"});
    case fx::Tab:
        // Total 10.5, Others 3.5, "GSM" at 1 and 2 (two bands), overdriven.
        return v1 ? L({"10.5", "3.5", "2", "1", "GSM", "9e8", "9.6e8", "2", "GSM", "1.8e9", "1.9e9"})
                  : L({"1", "OK", "OV", "10.5", "LOW", "3.5", "OK", "2", "1", "OK", "GSM", "9e8", "9.6e8", "2",
                       "UNCHECKED", "GSM", "1.8e9", "1.9e9"});
    case fx::List:
        // The layouts also differ in the order of the status words and in how many there are.
        return v1 ? L({"0.5", "2", "1.5", "OV", "AV", "2.5", "OK", "OK"})
                  : L({"0.5", "2", "1.5", "AV", "OV", "LOW", "2.5", "OK", "OK", "OK"});
    case fx::Val:
        return v1 ? L({"7.5", "2", "0", "-30", "AV", "OK", "OK", "1", "-40", "OK", "OV", "LOW"})
                  : L({"4", "OK", "OK", "7.5", "LOW", "2", "0", "-30", "AV", "OK", "OK", "1", "-40", "OK", "OV", "LOW"});
    // Any other type lands here; in SetUp that is only Utab. Both layouts end with the same tail
    // of two cells: code 12 CellB at 1.5/2.5, and code 511 CellA.
    default:
        return (v1 ? L({"1", "2", "3", "4"}) : L({"AV", "OV", "1", "2", "3", "OK", "4", "LOW"}))
            + L({"2", "12", "1.5", "2.5", "CellB", "Yes", "511", "3", "4", "CellA", "No", "1", "0.5", "0.0005", "OK",
                 "OK"});
    }
}

// Each test gets a fresh database in a temporary directory holding 15 datasets, five types for
// each of versions 1 to 3.
class DatasetViewCli : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_index = m_dir.filePath(QStringLiteral("view.zvd"));
        Database db;
        db.CreateDatabase(m_index);
        // Rows: per version 1..3 the types SPEC, TAB, LIST, VAL, UTAB.
        for (int version = 1; version <= 3; ++version) {
            for (const int type : {fx::Spec, fx::Tab, fx::List, fx::Val, fx::Utab}) {
                // Each body is parsed with its own version's parser; a null result fails the setup
                // for that type and version.
                auto content = ParseDatasetBody(fx::Body(type, version, DataFields(type, version)), version);
                ASSERT_NE(content, nullptr) << fx::Keyword(type) << " version " << version;
                auto header = std::make_unique<CDatasetHeader>();
                // Every header carries time 10:20:30, which reappears in the list page's first row
                // and the value page's second line.
                ASSERT_TRUE(ParseHeaderLine(
                    *header, QStringLiteral("%1,C_ALL,12.03.07,10:20:30").arg(QLatin1String(fx::Keyword(type))), false));
                // Only list datasets get a record count, taken from the parsed records.
                if (const auto* list = dynamic_cast<const CListData*>(content.get()))
                    header->SetRecordCount(std::int32_t(list->Records().size()));
                db.AddDataset(QStringLiteral("A-1"), std::move(header), *content);
            }
        }
        db.SaveIndex();
    }

    test::CliResult View(const QStringList& more)
    {
        return test::RunCli(QStringList{QStringLiteral("db"), QStringLiteral("view"), m_index} + more);
    }

    // Rows are 1-based and five per version, in the SetUp type order. For example, version 3 with
    // type index 1 (TAB) is (3 − 1)·5 + 1 + 1 = 12.
    static int Row(int version, int typeIndex) { return (version - 1) * 5 + typeIndex + 1; }

    QTemporaryDir m_dir;
    QString m_index;
};

TEST_F(DatasetViewCli, EveryTypeAndVersionShowsItsFirstPage)
{
    // The spectrum page is drawn only: a SPEC shows its peak table.
    const QStringList firstPages{"Peak Table", "Safety Evaluation", "List", "Value", "Table"};
    for (int version = 1; version <= 3; ++version) {
        for (int t = 0; t < 5; ++t) {
            const test::CliResult result = View({QString::number(Row(version, t)), QStringLiteral("--json")});
            ASSERT_EQ(result.exitCode, 0) << "row " << Row(version, t) << ": " << qPrintable(result.err);
            const QJsonObject out = QJsonDocument::fromJson(result.out.toUtf8()).object();
            EXPECT_EQ(out.value(QStringLiteral("page")).toString(), firstPages[t]) << "version " << version;
            EXPECT_FALSE(out.value(QStringLiteral("lines")).toArray().isEmpty()) << "row " << Row(version, t);
        }
    }
}

// Every page of each type, in each text version, by its tab title: the page
// set of the type, and each page's own text.
TEST_F(DatasetViewCli, EveryPageOfEveryTypeAndVersion)
{
    struct PageText {
        const char* page;
        QStringList mustContain;
        // A drawn-only page has no text, so asking for it is refused.
        bool drawnOnly = false; // a picture, no text of its own
    };
    const QString utabHeader = QStringLiteral("Index\tScrambling Code\tValue\tMax. Value\tCell Name\tValue/Analog");
    // One entry per type index in SetUp order, listing that type's pages in the view's tab order.
    const std::vector<std::vector<PageText>> pagesOfType{
        {{"Spectrum", {}, true}, {"Peak Table", {"Index\tFrequency\tLevel"}}},
        {{"Safety Evaluation", {"Service\tValue\tLower Frequency\tUpper Frequency", "Others\t"}}},
        {{"List", {"Time Resolution: 0.5 s", "Time\tValue\tAveraging\tOverdrive"}}},
        {{"Value", {"Value: "}}, {"Graph", {"Time ["}}, {"Mixed", {"Value: ", "Time ["}}},
        {{"Table", {utabHeader, "\tTotal\t", "\tAnalog\t"}},
         {"Bar Graph", {"Total\t", "Analog\t"}},
         {"Mixed", {utabHeader, "Time ["}},
         {"Value", {"Value:\t\t", "\nMax. Value:\t"}},
         {"Graph", {"Time ["}}}};
    for (int version = 1; version <= 3; ++version) {
        for (int t = 0; t < 5; ++t) {
            const QString row = QString::number(Row(version, t));
            const test::CliResult first = View({row, QStringLiteral("--json")});
            ASSERT_EQ(first.exitCode, 0) << "row " << row.toStdString() << ": " << qPrintable(first.err);
            QStringList expectedTitles;
            for (const PageText& page : pagesOfType[std::size_t(t)])
                expectedTitles << QLatin1String(page.page);
            QStringList titles;
            for (const QJsonValue& title :
                 QJsonDocument::fromJson(first.out.toUtf8()).object().value(QStringLiteral("pages")).toArray())
                titles << title.toString();
            // In the tab order of the view.
            EXPECT_EQ(titles, expectedTitles) << "version " << version << " row " << row.toStdString();
            for (const PageText& page : pagesOfType[std::size_t(t)]) {
                const test::CliResult shown = View({row, QStringLiteral("--page"), QLatin1String(page.page)});
                if (page.drawnOnly) {
                    // Chosen, it names the pages that have text.
                    EXPECT_EQ(shown.exitCode, 2) << page.page;
                    EXPECT_TRUE(shown.err.contains(QStringLiteral("zevpc-cli db view: the page \"%1\" has no text; "
                                                                  "the pages with text are Peak Table")
                                                       .arg(QLatin1String(page.page))))
                        << qPrintable(shown.err);
                    continue;
                }
                ASSERT_EQ(shown.exitCode, 0) << page.page << " version " << version << ": " << qPrintable(shown.err);
                for (const QString& part : page.mustContain)
                    EXPECT_TRUE(shown.out.contains(part))
                        << page.page << " version " << version << " lacks \"" << part.toStdString() << "\" in\n"
                        << shown.out.toStdString();
            }
        }
    }
}

TEST_F(DatasetViewCli, SafetyDetailedCondensedAndConverted)
{
    // Row 12 is the version 3 TAB dataset.
    const QString row = QString::number(Row(3, 1));
    const test::CliResult detailed = View({row});
    ASSERT_EQ(detailed.exitCode, 0) << qPrintable(detailed.err);
    EXPECT_EQ(detailed.Lines(), (QStringList{"Service\tValue\tLower Frequency\tUpper Frequency",
                                             "GSM\t1.00 dBm\t900.000 MHz\t960.000 MHz",
                                             "GSM\t2.00 dBm\t1800.000 MHz\t1900.000 MHz",
                                             "Others\t3.50 dBm\t\t", "OVERDRIVE\t\t\t", "Total\t< 10.50 dBm\t\t"}));
    // 1 dBm and 2 dBm: 1.259 mW + 1.585 mW = 2.844 mW, 4.54 dBm; one row, no "Others".
    const test::CliResult condensed = View({row, QStringLiteral("--condensed")});
    EXPECT_EQ(condensed.Lines(), (QStringList{"Service\tValue\tLower Frequency\tUpper Frequency",
                                              "GSM\t4.54 dBm\t900.000 MHz\t960.000 MHz", "OVERDRIVE\t\t\t",
                                              "Total\t< 10.50 dBm\t\t"}));
    // A unit the dataset does not measure and a unit that is not known at all both end with exit
    // code 2.
    const test::CliResult refused = View({row, QStringLiteral("--unit"), QStringLiteral("V/m")});
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_TRUE(refused.err.contains(QStringLiteral("does not measure"))) << qPrintable(refused.err);
    EXPECT_EQ(View({row, QStringLiteral("--unit"), QStringLiteral("furlong")}).exitCode, 2);
}

TEST_F(DatasetViewCli, UmtsExtrapolationColumnAndPages)
{
    // Row 15 is the version 3 UTAB dataset.
    const QString row = QString::number(Row(3, 4));
    // The dataset was recorded with extrapolation factor 2 and sorted by
    // cell name (CellA, code 511, before CellB, code 12); the same factor on
    // the display shows the stored values.
    const test::CliResult same = View({row, QStringLiteral("--extrapolation"), QStringLiteral("2")});
    ASSERT_EQ(same.exitCode, 0) << qPrintable(same.err);
    EXPECT_TRUE(same.out.contains(QStringLiteral("2\t12\t1.50 dBm\t2.50 dBm\tCellB\t"))) << qPrintable(same.out);
    EXPECT_TRUE(same.out.contains(QStringLiteral("Extr. Fact. 2.000"))) << qPrintable(same.out);
    // Without a choice the dataset shows as recorded, with its own factor and column.
    const test::CliResult recorded = View({row});
    EXPECT_EQ(recorded.out, same.out);
    // Switched off, the factor is taken out: 3.01 dB less.
    const test::CliResult plain =
        View({row, QStringLiteral("--extrapolation"), QStringLiteral("OFF"), QStringLiteral("--column"), QStringLiteral("CODE")});
    // 10·log10(2) = 3.01 dB, so 1.50 becomes -1.51 and 2.50 becomes -0.51. Sorting by CODE makes
    // code 12 index 1.
    EXPECT_TRUE(plain.out.contains(QStringLiteral("1\t12\t-1.51 dBm\t-0.51 dBm\tCellB\t"))) << qPrintable(plain.out);
    EXPECT_FALSE(plain.out.contains(QStringLiteral("Extr. Fact."))) << qPrintable(plain.out);
    EXPECT_EQ(View({row, QStringLiteral("--extrapolation"), QStringLiteral("abc")}).exitCode, 2);
    const test::CliResult byName = View({row, QStringLiteral("--column"), QStringLiteral("CELL_NAME")});
    // Sorted by cell name, CellA with code 511 comes first as index 1.
    EXPECT_TRUE(byName.out.contains(QStringLiteral("1\t511\t"))) << qPrintable(byName.out);
    // The page is named in lower case and is still found.
    const test::CliResult graph = View({row, QStringLiteral("--page"), QStringLiteral("graph")});
    EXPECT_EQ(graph.exitCode, 0) << qPrintable(graph.err);
    EXPECT_TRUE(graph.out.contains(QStringLiteral("Total (Max)"))) << qPrintable(graph.out);
    // A page the type lacks ends with exit code 2, and the message lists the type's five pages.
    const test::CliResult missing = View({row, QStringLiteral("--page"), QStringLiteral("List")});
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_TRUE(missing.err.contains(QStringLiteral("Table, Bar Graph, Mixed, Value, Graph"))) << qPrintable(missing.err);
}

TEST_F(DatasetViewCli, ListAndTimeValuePages)
{
    // Row 13 is the version 3 LIST dataset. Its two records lie 0.5 s apart from 10:20:30.0.
    const test::CliResult list = View({QString::number(Row(3, 2))});
    ASSERT_EQ(list.exitCode, 0) << qPrintable(list.err);
    EXPECT_EQ(list.Lines(), (QStringList{"Time Resolution: 0.5 s", "Time\tValue\tAveraging\tOverdrive",
                                         "10:20:30.0\t< 1.50 dBm\tNot complete\tYes",
                                         "10:20:30.5\t2.50 dBm\tCompleted\tNo"}));
    // Row 14 is the version 3 VAL dataset. Its JSON holds two lines: the time in the first, the
    // value in the second.
    const test::CliResult value = View({QString::number(Row(3, 3)), QStringLiteral("--json")});
    const QJsonArray lines = QJsonDocument::fromJson(value.out.toUtf8()).object().value(QStringLiteral("lines")).toArray();
    ASSERT_EQ(lines.size(), 2) << qPrintable(value.out);
    EXPECT_EQ(lines[0].toArray()[1].toString(), QStringLiteral("10:20:30"));
    EXPECT_EQ(lines[1].toArray()[0].toString(), QStringLiteral("Value: < 7.50 dBm"));
}

TEST_F(DatasetViewCli, BadArguments)
{
    // No row, row 99 beyond the 15 stored, and --sub with no number or with a number all end with
    // exit code 2.
    EXPECT_EQ(View({}).exitCode, 2);
    EXPECT_EQ(View({QStringLiteral("99")}).exitCode, 2);
    EXPECT_EQ(View({QStringLiteral("1"), QStringLiteral("--sub")}).exitCode, 2);
    EXPECT_EQ(View({QStringLiteral("1"), QStringLiteral("--sub"), QStringLiteral("2")}).exitCode, 2);
    // Row 5 is the version 1 UTAB dataset. The column NAME and the factor 0 are both refused with
    // exit code 2.
    EXPECT_EQ(View({QStringLiteral("5"), QStringLiteral("--column"), QStringLiteral("NAME")}).exitCode, 2);
    EXPECT_EQ(View({QStringLiteral("5"), QStringLiteral("--extrapolation"), QStringLiteral("0")}).exitCode, 2);
}

} // namespace
