// The general bar without widgets: header rows, clipboard text, print
// section numbers, the enabling of the description and saving it.
#include "core/Hints.h"
#include "core/Notifier.h"
#include "data/Database.h"
#include "data/DatasetData.h"
#include "data/DatasetLabels.h"
#include "data/DatasetTypes.h"
#include "storing/GeneralBarModel.h"
#include "storing/RunDataset.h"

#include <QTemporaryDir>

#include <algorithm>

#include <gtest/gtest.h>

using namespace zev;
using namespace zev::general;

namespace {

// Builds a version 3 VAL dataset with its default parameters and a fixed store mode, date and
// time. The caller owns the result.
std::unique_ptr<CDatasetData> ValDataset()
{
    std::unique_ptr<CDatasetData> data = CreateData(TypeVal);
    data->SetVersion(3);
    data->CreateDefaultParameters();
    data->Parameter(label::StoreMode)->SetFromText("MAN");
    data->Parameter(label::Date)->SetFromText("14.12.26");
    data->Parameter(label::Time)->SetFromText("09:10:11");
    return data;
}

TEST(GeneralBar, TrimmedDescriptionIsStoredAndReadBackAfterReopening)
{
    // The temporary directory and its database file are removed when the test ends.
    QTemporaryDir dir;
    const QString path = dir.filePath("d.zvd");
    {
        // The database lives in an inner scope, so it is destroyed before the same file is opened
        // again below.
        Database database;
        database.CreateDatabase(path);
        RunDataset run(database, "101234");
        DatasetNode& node = run.Add(*ValDataset());
        Notifier notifier;
        std::vector<int> hints;
        // Records every hint the notifier emits, in order.
        QObject::connect(&notifier, &Notifier::notified, [&](int hint, void*) { hints.push_back(hint); });
        // An empty return means the description was saved. The surrounding spaces and the newline
        // are trimmed before storing.
        EXPECT_EQ(SaveDescription(database, node, "   roof, north side \n ", notifier), "");
        // A successful save emits exactly one hint.
        EXPECT_EQ(hints, std::vector<int>{HINT_DESCRIPTION_SAVED});
    }
    Database reopened;
    reopened.OpenDatabase(path);
    ASSERT_EQ(reopened.Tree().DatasetCount(), 1);
    // The trimmed text is what a fresh Database reads from the file.
    EXPECT_EQ(reopened.AllDatasets()[0]->header->Comment(), "roof, north side");
}

// The description is the dataset's comment: it goes into every sub-dataset
// of the dataset file as well, where the display, the general rows, the
// report and an index rebuild read it.
TEST(GeneralBar, DescriptionReachesTheDatasetFileAndSurvivesARebuild)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("d.zvd");
    Database database;
    database.CreateDatabase(path);
    RunDataset run(database, "101234");
    DatasetNode& node = run.Add(*ValDataset());
    // The second dataset joins the same node, which the single dataset with two sub-datasets shows
    // after the rebuild.
    run.Add(*ValDataset());
    Notifier notifier;
    QStringList said;
    QObject::connect(&notifier, &Notifier::announced, [&](const QString& text) { said << text; });

    ASSERT_EQ(SaveDescription(database, node, " roof, north side ", notifier), "");
    EXPECT_EQ(said, QStringList{"Description saved"});
    // Both sub-datasets carry the comment, not only the header.
    for (int sub = 0; sub < 2; ++sub)
        EXPECT_EQ(database.ReadSubDataset(node, sub)->Comment(), "roof, north side") << sub;

    database.RebuildIndex();
    ASSERT_EQ(database.Tree().DatasetCount(), 1);
    // After the rebuild, the node is taken from the new tree rather than reusing the earlier
    // reference.
    DatasetNode& rebuilt = *database.AllDatasets()[0];
    EXPECT_EQ(rebuilt.header->Comment(), "roof, north side");
    EXPECT_EQ(rebuilt.header->SubCount(), 2);

    // Longer than a dataset comment can be: refused with its message,
    // nothing changes.
    const QString tooLong(41, QLatin1Char('x'));
    // 41 characters are refused, and the returned text is the message. Neither the header nor the
    // sub-dataset changes.
    EXPECT_FALSE(SaveDescription(database, rebuilt, tooLong, notifier).isEmpty());
    EXPECT_EQ(rebuilt.header->Comment(), "roof, north side");
    EXPECT_EQ(database.ReadSubDataset(rebuilt, 0)->Comment(), "roof, north side");
}

TEST(GeneralBar, RowsFollowTheParameterTableAndGoToTheClipboard)
{
    const std::unique_ptr<CDatasetData> data = ValDataset();
    const std::vector<Row> rows = HeaderRows(*data);
    ASSERT_GE(rows.size(), 4u);
    EXPECT_EQ(rows[0].label, "Dataset Type");
    EXPECT_EQ(rows[0].value, "VAL");
    // The title comes first, then an empty line, then one tab-separated line per row, each ending
    // in a newline. An empty title drops both the title and the empty line.
    EXPECT_EQ(ClipboardText("Note", {{"A", "1"}, {"B", "2"}}), "Note\n\nA\t1\nB\t2\n");
    EXPECT_EQ(ClipboardText("", {{"A", "1"}}), "A\t1\n");
}

// A label names a unit in brackets only where the value is a plain number
// in that unit; values that show their own unit ("100 kHz", "0.960 s") have
// labels without one.
TEST(GeneralBar, LabelsAndValuesAgreeOnTheUnit)
{
    // section(' ', 1) is everything after the first space of the value. A label with " [" must
    // therefore have a value without a word after the number.
    for (int type : {TypeSpec, TypeTab, TypeList, TypeVal, TypeUtab}) {
        std::unique_ptr<CDatasetData> data = CreateData(type);
        data->SetVersion(3);
        data->CreateDefaultParameters();
        for (const Row& row : HeaderRows(*data)) {
            const qsizetype open = row.label.indexOf(" [");
            const QString valueUnit = row.value.section(' ', 1);
            if (open >= 0 && !valueUnit.isEmpty())
                ADD_FAILURE() << KeywordOfType(type).toStdString() << ": \"" << row.label.toStdString()
                              << "\" shows \"" << row.value.toStdString() << "\"";
        }
    }
    std::unique_ptr<CDatasetData> spec = CreateData(TypeSpec);
    spec->SetVersion(3);
    spec->CreateDefaultParameters();
    // Fmin is given in Hz. 1e+08 appears as "100 MHz", under a label without brackets.
    spec->Parameter(label::Fmin)->SetFromText("1e+08");
    const std::vector<Row> rows = HeaderRows(*spec);
    EXPECT_TRUE(std::any_of(rows.begin(), rows.end(),
                            [](const Row& row) { return row.label == "Fmin" && row.value == "100 MHz"; }));
}

TEST(GeneralBar, PrintSectionNumbersFollowThePagesPrintedBefore)
{
    // In these rows, Utab gains one section from its second argument and VAL gains one from its
    // third. Tab stays at 2 with both true, and type 0 gives 1.
    EXPECT_EQ(PrintSectionNumber(TypeUtab, true, false), 4);
    EXPECT_EQ(PrintSectionNumber(TypeUtab, false, false), 3);
    EXPECT_EQ(PrintSectionNumber(TypeVal, false, true), 3);
    EXPECT_EQ(PrintSectionNumber(TypeVal, false, false), 2);
    EXPECT_EQ(PrintSectionNumber(TypeSpec, false, false), 3);
    EXPECT_EQ(PrintSectionNumber(TypeTab, true, true), 2);
    EXPECT_EQ(PrintSectionNumber(TypeList, false, false), 2);
    EXPECT_EQ(PrintSectionNumber(0, false, false), 1);
}

TEST(GeneralBar, DescriptionEnabling)
{
    // A stored dataset is enabled with the second argument true and the third and fourth false,
    // whatever the fifth. A false second argument, or a true third or fourth, disables it. A live
    // view depends on other flags, and Nothing is never enabled.
    EXPECT_TRUE(DescriptionEnabled(Shown::Stored, true, false, false, false));
    EXPECT_FALSE(DescriptionEnabled(Shown::Stored, true, false, true, true)); // read-only node
    EXPECT_FALSE(DescriptionEnabled(Shown::Stored, true, true, false, true)); // a sequence runs
    EXPECT_FALSE(DescriptionEnabled(Shown::Stored, false, false, false, true));
    EXPECT_TRUE(DescriptionEnabled(Shown::Live, false, true, false, true));
    EXPECT_FALSE(DescriptionEnabled(Shown::Live, true, false, false, false));
    EXPECT_FALSE(DescriptionEnabled(Shown::Nothing, true, false, false, true));
}

} // namespace
