#pragma once

namespace zev {

// The commands of the Database menu with their command identifiers.
enum class DatabaseCommand : int {
    New = 32790,
    Open = 32791,
    SaveAs = 32826,
    Close = 32792,
    ImportFromDevice = 32796,
    ImportFromDatabase = 32923,
    ImportFromCsv = 32924,
    ImportFromZip = 32797,
    ExportDatasets = 32798,
    ExportToZip = 32824,
    DeleteSelection = 32933,
    DeleteDatasets = 32793,
    SurveyReport = 32990,
};

// What the enabling of the Database menu depends on.
struct DatabaseCommandState {
    // The link is not connecting and no command sequence is active.
    bool idle = false;
    bool persistent = false;
    bool readOnly = false;
    bool hasDatasets = false;
    // A stored dataset (display state 1) is shown.
    bool storedDatasetShown = false;
};

// Whether a Database-menu command is enabled in that state; false for an
// identifier that is not a Database-menu command.
bool IsDatabaseCommandEnabled(int commandId, const DatabaseCommandState& state);
inline bool IsDatabaseCommandEnabled(DatabaseCommand command, const DatabaseCommandState& state)
{
    return IsDatabaseCommandEnabled(static_cast<int>(command), state);
}

} // namespace zev
