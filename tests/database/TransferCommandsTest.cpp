// The import and export commands of the Database menu and their enabling.
#include "DatabaseDocFixture.h"

#include "CommandIds.h"
#include "database/DatabaseTransferCommands.h"

#include <gtest/gtest.h>

namespace zev::test {
namespace {

// One row of the enabling table. It holds the case name, the state the state callback returns, and
// the expected enabling of the import and the export commands.
struct EnablingCase {
    const char* name;
    DatabaseCommandState state;
    bool imports;
    bool exports;
};

class TransferCommandsTest : public ::testing::TestWithParam<EnablingCase> {};

TEST_P(TransferCommandsTest, EachCommandIsEnabledByItsRule)
{
    const EnablingCase& c = GetParam();
    DocFixture f;
    CommandMap map;
    // The lambda hands the map this case's state whenever a command is updated, so the enabling
    // depends on the state alone.
    AddDatabaseTransferCommands(map, f.doc, nullptr, [&c] { return c.state; });
    for (int id : {cmd_id::ImportFromDatabase, cmd_id::ImportFromCsv, cmd_id::ImportFromZip}) {
        CommandState state;
        // OnUpdateCommand returns true only for ids the map handles. Each import and export id
        // must be handled.
        ASSERT_TRUE(map.OnUpdateCommand(id, state)) << id;
        EXPECT_EQ(state.enabled, c.imports) << id;
    }
    for (int id : {cmd_id::ExportDatasets, cmd_id::ExportToZip}) {
        CommandState state;
        ASSERT_TRUE(map.OnUpdateCommand(id, state)) << id;
        EXPECT_EQ(state.enabled, c.exports) << id;
    }
    CommandState other;
    // Import from a device is not among these commands, so the map must not claim it.
    EXPECT_FALSE(map.OnUpdateCommand(cmd_id::ImportFromDevice, other));
}

// Fields: idle, persistent, read-only, has datasets, stored dataset shown.
INSTANTIATE_TEST_SUITE_P(
    States, TransferCommandsTest,
    ::testing::Values(EnablingCase{"TemporaryEmpty", {true, false, false, false, false}, true, false},
                      EnablingCase{"PersistentWithDatasets", {true, true, false, true, true}, true, true},
                      EnablingCase{"ReadOnlyWithDatasets", {true, true, true, true, false}, false, true},
                      EnablingCase{"BusyLink", {false, true, false, true, false}, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace zev::test
