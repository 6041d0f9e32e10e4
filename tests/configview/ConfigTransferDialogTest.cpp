// The editor's transfer dialogs against the virtual instrument: a pull fills
// the configuration pane; a push with a missing component is answered in
// the "Setup Error" dialog.
#include "ScriptedPrompt.h"
#include "SessionFixture.h"

#include "config/CableItem.h"
#include "config/ConfigDocument.h"
#include "config/transfer/ConfigTransfer.h"
#include "ui/config/CConfigView.h"
#include "ui/config/ConfigPane.h"
#include "ui/config/TransferDialogs.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>

#include <gtest/gtest.h>

using namespace zev;
using namespace zev::test;

namespace {

// Saves a picture of a dialog when ZEVPC_SHOTS_DIR names a folder.
void Shot(QWidget& widget, const QString& name)
{
    // Does nothing unless the environment variable is set. adjustSize runs first so that the
    // picture shows the dialog's final layout.
    const QString folder = qEnvironmentVariable("ZEVPC_SHOTS_DIR");
    if (!folder.isEmpty()) {
        widget.adjustSize();
        widget.grab().save(folder + "/" + name + ".png");
    }
}

// Members are initialized in declaration order: the fixture f comes before transfer, which needs
// its session, link and info. The chooser reads answer through this only when a dialog opens, so
// tests can set answer after construction.
struct EditorTransfer {
    EditorTransfer()
        : chooser([this](QDialog& dialog) { return answer(dialog); }),
          transfer(document, f.Session().Link(), f.State().Info(), f.prompt, chooser,
                   [this](const std::vector<MinSizeRow>& rows) {
                       ConfigStatusDialog dialog(rows);
                       Shot(dialog, "dialog-configuration-status-error");
                       statusRows = rows;
                   })
    {
        // The documents are paired before New so that the configuration starts out linked to the
        // library.
        CAbstractConfigDoc::Pair(document, library);
        document.New();
        f.UseManualPort();
        // When the connection is up, it starts the transfer's read or write pass, depending on the
        // task that was requested.
        f.Conn().SetDeviceOperationStarter([this](ConnectTask task) {
            if (task == ConnectTask::TransferFromDevice)
                transfer.ReadAll();
            else
                transfer.WriteAll();
        });
    }

    bool Run(bool toDevice)
    {
        // A Yes answer lets the transfer go past its confirmation prompt.
        f.prompt.answer = PromptAnswer::Yes;
        if (!(toDevice ? transfer.TransferToDevice(nullptr) : transfer.TransferFromDevice(nullptr)))
            return false;
        if (!f.ConnectAndWait(toDevice ? ConnectTask::TransferToDevice : ConnectTask::TransferFromDevice, false))
            return false;
        // Both steps must succeed: the loop must see the transfer stop within the 60000 limit, and
        // the transfer must report completion. A stopped but failed transfer returns false.
        return InstrumentSession::RunUntil([&] { return !transfer.Running(); }, 60000) && transfer.Completed();
    }

    SessionFixture f{Sims{{}}};
    std::function<int(QDialog&)> answer;
    DialogSetupChooser chooser;
    CConfigDoc document;
    CLibraryDoc library;
    ConfigTransfer transfer;
    std::vector<MinSizeRow> statusRows;
};

TEST(ConfigTransferDialogTest, PullFillsThePaneAndPushAsksInSetupError)
{
    EditorTransfer run;
    ASSERT_TRUE(run.f.StartedSims());
    test::ScriptedPrompt viewPrompt;
    CConfigView view(run.document, run.library, viewPrompt);
    ASSERT_TRUE(run.Run(false));
    view.Refresh();
    // More than two antennas are needed so that slot index 2, removed below, exists.
    ASSERT_GT(run.document.ItemCount(ConfigTableType::Antennas), 2);
    EXPECT_EQ(view.ConfigurationPane().ObjectList()->count(), run.document.ItemCount(ConfigTableType::Antennas));
    EXPECT_EQ(view.ConfigurationPane().ObjectList()->item(0)->text(),
              run.document.Item(ConfigTableType::Antennas, 0)->UniqueName().ToText());

    // Setup "Roof" uses the antenna in slot 3; without it the check asks.
    run.document.RemoveItem(ConfigTableType::Antennas, 2);
    QString top;
    bool storeAtFirst = true;
    run.answer = [&](QDialog& dialog) {
        auto& setupError = dynamic_cast<SetupErrorDialog&>(dialog);
        EXPECT_EQ(setupError.windowTitle(), "Setup Error");
        top = setupError.findChild<QLabel*>()->text();
        // Recorded before any choice is made, so it shows whether Store starts out disabled.
        storeAtFirst = setupError.StoreButton()->isEnabled();
        QComboBox* antennas = setupError.List(0);
        EXPECT_TRUE(antennas->isEnabled());
        // Picking the last antenna entry is the change that enables Store.
        antennas->setCurrentIndex(antennas->count() - 1);
        Shot(setupError, "dialog-setup-error");
        setupError.StoreButton()->click();
        return int(QDialog::Accepted);
    };
    ASSERT_TRUE(run.Run(true));
    EXPECT_TRUE(top.startsWith("The following components in setup \"Roof\" are missing or have been changed."))
        << top.toStdString();
    EXPECT_FALSE(storeAtFirst);
    // Exactly one setup change command for setup 2 must reach the instrument after the dialog's
    // Store.
    EXPECT_EQ(run.f.CommandsWithoutErrorQueries().filter(QRegularExpression("^SU_CHANGE 2,")).size(), 1);
}

TEST(ConfigTransferDialogTest, ShortListsAreListedInConfigurationStatusError)
{
    EditorTransfer run;
    ASSERT_TRUE(run.f.StartedSims());
    auto cable = std::make_unique<CableItem>();
    cable->LongName().SetText("Short cable");
    // One point gives the new cable a short entry list.
    cable->ImportEntries({"1 MHz", "1"});
    run.document.AddItem(std::move(cable));
    run.f.prompt.answer = PromptAnswer::Yes;
    // The transfer is refused before any connection, so no fixture connect is needed here; the
    // status callback records the rows.
    EXPECT_FALSE(run.transfer.TransferToDevice(nullptr));
    ASSERT_EQ(run.statusRows.size(), 1u);
    ConfigStatusDialog dialog(run.statusRows);
    auto* grid = dialog.findChild<QTableWidget*>();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->item(0, 0)->text(), "Cable");
    EXPECT_EQ(grid->item(0, 1)->text(), "Short cable");
    EXPECT_EQ(grid->item(0, 2)->text(), "1");
    // The last two columns hold the cable's entry count (1) and the number the dialog shows beside
    // it (2).
    EXPECT_EQ(grid->item(0, 3)->text(), "2");
}

} // namespace
