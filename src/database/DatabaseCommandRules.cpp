/*
 * Decides whether Database-menu commands are enabled, using a table that pairs each command with a
 * bit set of extra conditions. IsDatabaseCommandEnabled finds the command's row and checks the
 * idle link first. It then checks each needed bit against the state and refuses at the first
 * condition that is missing.
 */
#include "database/DatabaseCommandRules.h"

#include <array>

namespace zev {
namespace {

// Conditions a command needs besides being idle.
enum Need : unsigned {
    // Zero, so a command with only this value needs nothing beyond the idle link, which is checked
    // for every command.
    Idle = 0,
    Persistent = 1u << 0,
    Writable = 1u << 1,
    Datasets = 1u << 2,
    StoredShown = 1u << 3,
};

struct Rule {
    DatabaseCommand command;
    unsigned needs;
};

// Every Database-menu command needs the idle link; the rest is per command.
constexpr std::array kRules{
    Rule{DatabaseCommand::New, Idle},
    Rule{DatabaseCommand::Open, Idle},
    Rule{DatabaseCommand::SaveAs, Idle},
    Rule{DatabaseCommand::Close, Persistent},
    Rule{DatabaseCommand::ImportFromDevice, Writable},
    Rule{DatabaseCommand::ImportFromDatabase, Writable},
    Rule{DatabaseCommand::ImportFromCsv, Writable},
    Rule{DatabaseCommand::ImportFromZip, Writable},
    Rule{DatabaseCommand::ExportDatasets, Datasets},
    Rule{DatabaseCommand::ExportToZip, Datasets},
    Rule{DatabaseCommand::DeleteSelection, Writable | Datasets | StoredShown},
    Rule{DatabaseCommand::DeleteDatasets, Writable | Datasets},
    Rule{DatabaseCommand::SurveyReport, Datasets},
};

} // namespace

// Example: DeleteSelection, while idle with datasets but with no stored dataset shown, passes the
// Writable and Datasets checks and fails at StoredShown, so it is disabled.
bool IsDatabaseCommandEnabled(int commandId, const DatabaseCommandState& state)
{
    for (const Rule& rule : kRules) {
        if (static_cast<int>(rule.command) != commandId)
            continue;
        if (!state.idle)
            return false;
        if ((rule.needs & Persistent) && !state.persistent)
            return false;
        // Writable is tested as "not read-only", so a temporary database, whose read-only flag the
        // document keeps false, passes it.
        if ((rule.needs & Writable) && state.readOnly)
            return false;
        if ((rule.needs & Datasets) && !state.hasDatasets)
            return false;
        if ((rule.needs & StoredShown) && !state.storedDatasetShown)
            return false;
        return true;
    }
    return false;
}

} // namespace zev
