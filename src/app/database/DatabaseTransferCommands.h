#pragma once

#include "CommandRouter.h"
#include "database/DatabaseCommandRules.h"

#include <functional>

class QWidget;

namespace zev {

class CDatabaseDoc;

// The import and export commands of the Database menu: "From Data&base...",
// "From &CSV File...", "From &ZIP File...", "&Datasets..." and "To &ZIP
// File...", each opening its wizard over the document and enabled by the
// Database menu's rules in the state `state` reports.
void AddDatabaseTransferCommands(CommandMap& map, CDatabaseDoc& doc, QWidget* parent,
                                 std::function<DatabaseCommandState()> state);

// A ZIP file opened from outside the program (command line, file manager):
// the "From ZIP File..." wizard with that file already chosen.
void ImportZipFile(CDatabaseDoc& doc, QWidget* parent, const QString& zipPath);

} // namespace zev
