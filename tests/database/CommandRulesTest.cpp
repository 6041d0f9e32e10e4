// Which Database-menu commands are enabled for a temporary, a persistent and
// a read-only database.
#include "DatabaseDocFixture.h"
#include "DatasetFixtures.h"

#include "database/DatabaseCommandRules.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace zev;
using namespace zev::test;
namespace fx = zev::fixture;

namespace {

// Persistent and ReadOnly open a file from disk; Temporary stays in memory.
enum Kind { Temporary, Persistent, ReadOnly };

// A document of that kind holding one SPEC dataset, shown on the display.
void Prepare(DocFixture& f, Kind kind)
{
    // A database on disk gets one A-1 SPEC dataset from MakeDatabaseOnDisk and is then opened
    // through the document.
    if (kind != Temporary) {
        const QString path = f.Path(QStringLiteral("survey.zvd"));
        f.MakeDatabaseOnDisk(path, {QStringLiteral("A-1")});
        if (kind == ReadOnly) {
            // Leaving only the owner's read permission before opening is what makes the document
            // treat the file as read-only.
            ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner));
        }
        ASSERT_TRUE(f.doc.OpenPath(path));
    } else {
        AddDataset(f.doc.Data(), QStringLiteral("A-1"), fx::Spec);
        // Without TreeChanged, the document's command state would not count the dataset just
        // added.
        f.doc.TreeChanged();
    }
    // The first dataset is shown, because DeleteSelection is enabled only while a stored dataset
    // is on the display.
    ASSERT_TRUE(f.display.Show(f.doc.Data(), *f.doc.Data().AllDatasets().front(), 0));
}

// One command with its expected enabling for each kind; name labels the failure output.
struct RuleRow {
    DatabaseCommand command;
    const char* name;
    bool temporary;
    bool persistent;
    bool readOnly;
};

// Close is off only for a temporary database. Imports and deletions are off only for a read-only
// one, and every other command is on for all three kinds.
const RuleRow kRows[] = {
    {DatabaseCommand::New, "New", true, true, true},
    {DatabaseCommand::Open, "Open", true, true, true},
    {DatabaseCommand::SaveAs, "SaveAs", true, true, true},
    {DatabaseCommand::Close, "Close", false, true, true},
    {DatabaseCommand::ImportFromDevice, "ImportFromDevice", true, true, false},
    {DatabaseCommand::ImportFromDatabase, "ImportFromDatabase", true, true, false},
    {DatabaseCommand::ImportFromCsv, "ImportFromCsv", true, true, false},
    {DatabaseCommand::ImportFromZip, "ImportFromZip", true, true, false},
    {DatabaseCommand::ExportDatasets, "ExportDatasets", true, true, true},
    {DatabaseCommand::ExportToZip, "ExportToZip", true, true, true},
    {DatabaseCommand::DeleteSelection, "DeleteSelection", true, true, false},
    {DatabaseCommand::DeleteDatasets, "DeleteDatasets", true, true, false},
    {DatabaseCommand::SurveyReport, "SurveyReport", true, true, true},
};

TEST(DatabaseCommandRulesTest, EnablingFollowsTheKindOfDatabase)
{
    for (Kind kind : {Temporary, Persistent, ReadOnly}) {
        DocFixture f;
        Prepare(f, kind);
        // The argument is false for a busy link, as the check inside the loop relies on.
        const DatabaseCommandState state = f.doc.CommandState(true);
        for (const RuleRow& row : kRows) {
            // Picks the column of the row that matches the kind under test.
            const bool expected = kind == Temporary ? row.temporary : kind == Persistent ? row.persistent : row.readOnly;
            EXPECT_EQ(IsDatabaseCommandEnabled(row.command, state), expected)
                << row.name << " for kind " << kind;
            // A busy link disables every Database-menu command.
            EXPECT_FALSE(IsDatabaseCommandEnabled(row.command, f.doc.CommandState(false))) << row.name;
        }
    }
}

TEST(DatabaseCommandRulesTest, DatasetCommandsNeedDatasetsAndDeleteSelectionAShownDataset)
{
    DocFixture f;
    const QString path = f.Path(QStringLiteral("empty.zvd"));
    // An empty serial list leaves the database on disk with no datasets.
    f.MakeDatabaseOnDisk(path, {});
    ASSERT_TRUE(f.doc.OpenPath(path));
    DatabaseCommandState state = f.doc.CommandState(true);
    EXPECT_FALSE(state.hasDatasets);
    for (DatabaseCommand command : {DatabaseCommand::ExportDatasets, DatabaseCommand::ExportToZip,
                                    DatabaseCommand::DeleteDatasets, DatabaseCommand::DeleteSelection,
                                    DatabaseCommand::SurveyReport})
        EXPECT_FALSE(IsDatabaseCommandEnabled(command, state)) << int(command);
    // Importing needs no datasets, so it stays enabled while the export, delete and report
    // commands are off.
    EXPECT_TRUE(IsDatabaseCommandEnabled(DatabaseCommand::ImportFromCsv, state));

    AddDataset(f.doc.Data(), QStringLiteral("A-1"), fx::Spec);
    f.doc.TreeChanged();
    state = f.doc.CommandState(true);
    EXPECT_TRUE(IsDatabaseCommandEnabled(DatabaseCommand::DeleteDatasets, state));
    EXPECT_TRUE(IsDatabaseCommandEnabled(DatabaseCommand::SurveyReport, state));
    EXPECT_FALSE(IsDatabaseCommandEnabled(DatabaseCommand::DeleteSelection, state)); // nothing shown

    // Showing sub-dataset 0 of the one dataset is enough to enable DeleteSelection.
    f.display.Show(f.doc.Data(), *f.doc.Data().AllDatasets().front(), 0);
    EXPECT_TRUE(IsDatabaseCommandEnabled(DatabaseCommand::DeleteSelection, f.doc.CommandState(true)));
    // Cleared by someone else (the live signal switched on): nothing stored is shown.
    f.model.Clear();
    // Clearing the model directly, not through the document, still has to disable DeleteSelection.
    EXPECT_FALSE(IsDatabaseCommandEnabled(DatabaseCommand::DeleteSelection, f.doc.CommandState(true)));
}

TEST(DatabaseCommandRulesTest, OtherCommandIdentifiersAreNotDatabaseCommands)
{
    // Every flag but the third is set, so only the identifier decides the results below.
    DatabaseCommandState all{true, true, false, true, true};
    // The rules also take plain integer identifiers: this one counts as a Database command, while
    // the next and 0 are disabled even with these flags.
    EXPECT_TRUE(IsDatabaseCommandEnabled(32933, all));
    EXPECT_FALSE(IsDatabaseCommandEnabled(57607, all)); // printing belongs to the view
    EXPECT_FALSE(IsDatabaseCommandEnabled(0, all));
}

} // namespace
