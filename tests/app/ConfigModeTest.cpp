// The "Device Configuration" window in the program: Print and Print Preview
// with their document choice, and the service command's password.
#include "ShellFixture.h"

#include "app/CMainFrame.h"
#include "app/CommandIds.h"
#include "app/PasswordDialogs.h"
#include "config/CableItem.h"
#include "config/ConfigDocument.h"
#include "core/PasswordStore.h"
#include "core/SettingsKeys.h"
#include "core/WorkingMode.h"
#include "ui/config/CConfigView.h"
#include "ui/config/ConfigPane.h"
#include "ui/config/ImportDialog.h"

#include <QFile>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QRadioButton>

#include <gtest/gtest.h>

using namespace zev;
using namespace zev::test;

namespace {

// Presets the default mode before Start so the shell opens straight into configuration; returns
// null if start fails or the main view is not a CConfigView.
CConfigView* StartConfigurationMode(ShellInstance& shell)
{
    shell.Settings().SetInteger(settings::DefaultMode, ModeConfiguration);
    shell.Settings().SetInteger(settings::DefaultModeSelected, 1);
    if (!shell.Start())
        return nullptr;
    return qobject_cast<CConfigView*>(shell.App().MainFrame()->View());
}

} // namespace

// The choice is asked with radio buttons preset to the focused pane; the
// preview then draws the chosen document's report.
TEST(ConfigModeTest, PrintPreviewDrawsTheChosenDocument)
{
    ShellInstance shell;
    CConfigView* view = StartConfigurationMode(shell);
    ASSERT_NE(view, nullptr);
    auto cable = std::make_unique<CableItem>();
    cable->LongName().SetText(QStringLiteral("Spare Line"));
    // The library document gets one item so its report has something to print.
    view->LibraryPane().Document().AddItem(std::move(cable));
    view->FocusPane(false);

    bool presetToConfiguration = false;
    int previewPages = 0;
    QString previewTitle;
    // Replaces every modal run. The selection dialog has its preset recorded, is switched to
    // Library and accepted. The preview is rendered and measured, then rejected. Any other dialog
    // is rejected.
    view->Hooks().runDialog = [&](QDialog& dialog) {
        if (auto* select = qobject_cast<DocumentSelectionDialog*>(&dialog)) {
            // The preset counts only when the configuration choice is a radio button that is
            // checked and the library choice is not.
            presetToConfiguration = qobject_cast<QRadioButton*>(select->ConfigurationButton()) != nullptr
                && select->Configuration() && !select->Library();
            select->LibraryButton()->click();
            return int(QDialog::Accepted);
        }
        if (auto* preview = qobject_cast<QPrintPreviewDialog*>(&dialog)) {
            auto* pages = preview->findChild<QPrintPreviewWidget*>();
            if (pages != nullptr) {
                // updatePreview lays out the pages, so pageCount is meaningful without showing the
                // dialog.
                pages->updatePreview();
                previewPages = pages->pageCount();
            }
            previewTitle = preview->printer()->docName();
        }
        return int(QDialog::Rejected);
    };
    CommandRouter& router = shell.App().MainFrame()->Router();
    EXPECT_TRUE(router.State(cmd_id::FilePrintPreview).enabled);
    EXPECT_TRUE(router.State(cmd_id::FilePrint).enabled);
    router.Execute(cmd_id::FilePrintPreview);
    EXPECT_TRUE(presetToConfiguration);
    EXPECT_GE(previewPages, 1);
    // The library title proves the Library click changed the printed document.
    EXPECT_EQ(previewTitle, QStringLiteral("ZEV-PC Library"));
    // Nothing to save at the end.
    view->LibraryPane().Document().SetModified(false);
}

// OK of the service state stays disabled until the service password of the
// settings ("Tulip" while none is set) is typed; the field is masked.
TEST(ConfigModeTest, ServiceCommandAsksForTheServicePassword)
{
    struct Case {
        QString storedPassword; // empty: none stored
        QString typed;
        bool serviceMode;
    };
    // The default "Tulip" is accepted; "tulip" is refused, so the comparison is case-sensitive. A
    // stored "Rose" replaces the default, and "Tulip" is then refused.
    const Case cases[] = {
        {QString(), QStringLiteral("Tulip"), true},
        {QString(), QStringLiteral("tulip"), false},
        {QStringLiteral("Rose"), QStringLiteral("Tulip"), false},
        {QStringLiteral("Rose"), QStringLiteral("Rose"), true},
    };
    for (const Case& c : cases) {
        // A fresh shell for each case keeps one case's stored password out of the next.
        ShellInstance shell;
        if (!c.storedPassword.isEmpty())
            shell.Settings().SetText(settings::ServicePassword, PasswordStore::Encode(c.storedPassword));
        CConfigView* view = StartConfigurationMode(shell);
        ASSERT_NE(view, nullptr);
        bool masked = false;
        view->Hooks().runDialog = [&](QDialog& dialog) {
            auto* password = qobject_cast<EnterPasswordDialog*>(&dialog);
            if (password == nullptr)
                return int(QDialog::Rejected);
            masked = password->Field()->echoMode() == QLineEdit::Password;
            password->Field()->setText(c.typed);
            // The dialog is accepted only when OK is enabled, as a user could not press a disabled
            // OK.
            return int(password->OkEnabled() ? QDialog::Accepted : QDialog::Rejected);
        };
        shell.App().MainFrame()->Router().Execute(cmd_id::ServiceMode);
        EXPECT_TRUE(masked);
        // Both panes' documents must follow the outcome together.
        EXPECT_EQ(view->ConfigurationPane().Document().ServiceMode(), c.serviceMode) << c.typed.toStdString();
        EXPECT_EQ(view->LibraryPane().Document().ServiceMode(), c.serviceMode) << c.typed.toStdString();
    }
}

// A configuration opened from a write-protected file cannot take what the
// instrument holds: "Transfer From ZEV To PC" is disabled and asks nothing.
TEST(ConfigModeTest, ReadOnlyConfigurationDisablesTheTransferFromTheInstrument)
{
    ShellInstance shell;
    CConfigView* view = StartConfigurationMode(shell);
    ASSERT_NE(view, nullptr);
    CommandRouter& router = shell.App().MainFrame()->Router();
    // The command is enabled before the file opens, so the later disabled state comes from the
    // read-only document.
    EXPECT_TRUE(router.State(cmd_id::TransferFromDevice).enabled);

    const QString path = shell.TempPath(QStringLiteral("locked.zvc"));
    // A default configuration is saved, then the file is made readable but not writable for owner,
    // group and others.
    CConfigDoc().Save(path);
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    ASSERT_TRUE(shell.App().OpenDocumentFile(path));
    ASSERT_TRUE(view->ConfigurationPane().Document().IsReadOnly());
    EXPECT_FALSE(router.State(cmd_id::TransferFromDevice).enabled);
    // The prompt count is taken before the command; an unchanged count afterwards shows the
    // command asked nothing.
    const qsizetype asked = shell.prompt.asked.size();
    router.Execute(cmd_id::TransferFromDevice);
    EXPECT_EQ(shell.prompt.asked.size(), asked);
}
