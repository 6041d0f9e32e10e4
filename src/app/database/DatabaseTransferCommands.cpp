/*
 * Adds the Database-menu import, export and report commands to a command map and runs the ZIP
 * import for a given file. Each command's enabled state is worked out on demand by
 * IsDatabaseCommandEnabled from the caller's state function. Each handler opens its wizard modally
 * over the given parent window. The three import commands and ImportZipFile first check
 * ImportRefusal and show its message instead of opening the wizard. Every wizard gets a
 * MessageBoxPrompt that is moved onto the wizard once the wizard exists.
 */
#include "database/DatabaseTransferCommands.h"

#include "CommandIds.h"
#include "database/DatabaseDoc.h"
#include "database/ImportRules.h"
#include "ui/MessageBoxPrompt.h"
#include "ui/database/CsvImportWizard.h"
#include "ui/database/ExchangePages.h"
#include "ui/database/ExportDatasetsWizard.h"
#include "ui/database/ImportDatabaseWizard.h"
#include "ui/database/SurveyReportWizard.h"
#include "ui/database/ZipExportWizard.h"

#include <QLineEdit>
#include <QPointer>

#include <memory>

namespace zev {
namespace {

// Opens a wizard modally; its jobs run on workers, so the window keeps
// painting while it is open.
template <typename Wizard, typename... Args>
void RunWizard(QWidget* parent, Args&&... args)
{
    // The prompt has to exist before the wizard, which takes it as a constructor argument, so it
    // starts out parented to the window.
    MessageBoxPrompt prompt(parent);
    Wizard wizard(std::forward<Args>(args)..., prompt, parent);
    // From here on, messages from the wizard's jobs appear over the wizard rather than over the
    // window behind it.
    prompt.SetParent(&wizard);
    wizard.exec();
}

// An import into a read-only database is refused before its wizard opens.
bool ImportAllowed(CDatabaseDoc& doc, QWidget* parent)
{
    const QString refusal = ImportRefusal(doc);
    if (refusal.isEmpty())
        return true;
    // The refusal is shown as an error over the parent, and the caller then skips the wizard.
    MessageBoxPrompt(parent).ShowError(refusal);
    return false;
}

} // namespace

void AddDatabaseTransferCommands(CommandMap& map, CDatabaseDoc& doc, QWidget* parent,
                                 std::function<DatabaseCommandState()> state)
{
    // If the parent window is destroyed before a command runs, the QPointer turns null and the
    // wizard opens without a parent instead of using a dangling pointer.
    const QPointer<QWidget> owner(parent);
    // Builds one enable callback per command id; state() is called on every refresh, so the result
    // follows the document's current condition. doc is captured by reference and must outlive the
    // commands in map.
    const auto enabled = [state](int id) {
        return [state, id](CommandState& command) { command.enabled = IsDatabaseCommandEnabled(id, state()); };
    };
    map.Add(
        cmd_id::ImportFromDatabase,
        [&doc, owner] {
            if (ImportAllowed(doc, owner))
                RunWizard<ImportDatabaseWizard>(owner, ImportDatabaseWizard::Source::Database, doc);
        },
        enabled(cmd_id::ImportFromDatabase));
    map.Add(
        cmd_id::ImportFromCsv,
        [&doc, owner] {
            if (ImportAllowed(doc, owner))
                RunWizard<CsvImportWizard>(owner, doc);
        },
        enabled(cmd_id::ImportFromCsv));
    // The document exists only in the "Remote & Data Analysis" mode, where
    // ZIP imports are allowed.
    map.Add(
        cmd_id::ImportFromZip,
        [&doc, owner] {
            if (ImportAllowed(doc, owner))
                RunWizard<ImportDatabaseWizard>(owner, ImportDatabaseWizard::Source::Zip, doc);
        },
        enabled(cmd_id::ImportFromZip));
    // Exports and the survey report have no refusal check, so they can run on a read-only
    // database.
    map.Add(
        cmd_id::ExportDatasets, [&doc, owner] { RunWizard<ExportDatasetsWizard>(owner, doc); },
        enabled(cmd_id::ExportDatasets));
    map.Add(
        cmd_id::ExportToZip, [&doc, owner] { RunWizard<ZipExportWizard>(owner, doc); }, enabled(cmd_id::ExportToZip));
    map.Add(
        cmd_id::SurveyReport, [&doc, owner] { RunWizard<SurveyReportWizard>(owner, doc); },
        enabled(cmd_id::SurveyReport));
}

void ImportZipFile(CDatabaseDoc& doc, QWidget* parent, const QString& zipPath)
{
    if (!ImportAllowed(doc, parent))
        return;
    MessageBoxPrompt prompt(parent);
    // The same wizard as the ImportFromZip command, but the file name is filled in before it
    // opens, so the user starts with the given ZIP already chosen.
    ImportDatabaseWizard wizard(ImportDatabaseWizard::Source::Zip, doc, prompt, parent);
    prompt.SetParent(&wizard);
    wizard.FilePage()->NameEdit()->setText(zipPath);
    wizard.exec();
}

} // namespace zev
