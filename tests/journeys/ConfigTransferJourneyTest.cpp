// A new user's road through the "Device Configuration" window: the
// configuration read from the instrument, edited, saved, sent back and read
// once more, all through the window's own commands.
#include "JourneyProgram.h"
#include "SimProcess.h"
#include "ScopedExtraPorts.h"

#include "app/CMainFrame.h"
#include "app/CommandIds.h"
#include "config/ConfigDocument.h"
#include "config/ConfigItem.h"
#include "core/WorkingMode.h"
#include "ui/config/CConfigView.h"
#include "ui/config/ConfigPane.h"

#include <QTableWidget>

#include <gtest/gtest.h>

using namespace zev;
using namespace zev::test;

namespace {

const QString kRead = QStringLiteral("The configuration has been read from the device.");
const QString kWritten = QStringLiteral("The configuration has been written to the device.");

// Every object of every table in its instrument text, table by table.
QStringList DocumentTexts(const CAbstractConfigDoc& document)
{
    QStringList texts;
    for (ConfigTableType type : kAllConfigTables) {
        for (int i = 0; i < document.ItemCount(type); ++i)
            texts << document.Item(type, i)->FormatText();
    }
    return texts;
}

// Types `text` into the property grid row labelled `label`, as the user does.
bool EditProperty(ConfigPane& pane, const QString& label, const QString& text)
{
    QTableWidget* grid = pane.PropertyGrid();
    for (int row = 0; row < grid->rowCount(); ++row) {
        if (grid->item(row, 0) != nullptr && grid->item(row, 0)->text() == label && grid->item(row, 1) != nullptr) {
            grid->item(row, 1)->setText(text);
            return true;
        }
    }
    return false;
}

// Clicks a transfer command and waits for its closing message.
bool Transfer(JourneyProgram& program, int command, const QString& message)
{
    program.prompt.texts.clear();
    if (!program.Click(command))
        return false;
    return JourneyProgram::WaitFor([&] { return program.prompt.texts.contains(message); }, 60000);
}

} // namespace

TEST(ConfigTransferJourney, ReadEditSaveSendBackAndReadAgain)
{
    SimProcess sim;
    ASSERT_TRUE(sim.Start());
    ScopedExtraPorts ports(sim.Device());
    JourneyProgram program;
    program.dialogs.chosenMode = ModeConfiguration;
    ASSERT_TRUE(program.Start());
    CConfigView* view = program.ConfigView();
    ASSERT_NE(view, nullptr);
    CAbstractConfigDoc& configuration = view->ConfigurationPane().Document();
    EXPECT_FALSE(configuration.IsModified());

    ASSERT_TRUE(Transfer(program, cmd_id::TransferFromDevice, kRead))
        << "no closing message; boxes: " << program.prompt.asked.join(" | ").toStdString()
        << "; instrument got " << sim.ReceivedCommands().size() << " lines";
    EXPECT_TRUE(sim.Count(QStringLiteral("CT_ANT_DS? 1")) == 1);
    ASSERT_GT(configuration.ItemCount(ConfigTableType::Antennas), 0);
    EXPECT_TRUE(configuration.IsModified());
    // The pane lists what arrived.
    view->ConfigurationPane().SetActiveType(ConfigTableType::Antennas);
    view->ConfigurationPane().SelectRows({0});
    EXPECT_EQ(view->ConfigurationPane().ObjectList()->count(), configuration.ItemCount(ConfigTableType::Antennas));
    program.SaveShot(QStringLiteral("configuration-after-transfer"));

    ASSERT_TRUE(EditProperty(view->ConfigurationPane(), QStringLiteral("Serial No."), QStringLiteral("SN-J42")));
    EXPECT_TRUE(configuration.Item(ConfigTableType::Antennas, 0)->FormatText().contains(QStringLiteral("SN-J42")));

    const QString saved = program.FilePath(QStringLiteral("site.zvc"));
    program.fileNames.push_back(saved);
    ASSERT_TRUE(program.Click(cmd_id::ConfigurationSaveAs));
    EXPECT_FALSE(configuration.IsModified());
    EXPECT_EQ(configuration.Path(), saved);

    const QStringList sent = DocumentTexts(configuration);
    CConfigDoc file;
    file.Load(saved);
    EXPECT_TRUE(file.Item(ConfigTableType::Antennas, 0)->FormatText().contains(QStringLiteral("SN-J42")));

    ASSERT_TRUE(Transfer(program, cmd_id::TransferToDevice, kWritten))
        << "boxes: " << program.prompt.asked.join(" | ").toStdString();
    bool antennaWritten = false;
    for (const QString& line : sim.ReceivedCommands())
        antennaWritten = antennaWritten || (line.startsWith(QStringLiteral("CT_ANT")) && line.contains("SN-J42"));
    EXPECT_TRUE(antennaWritten);

    // What comes back is what was sent, the edit included.
    ASSERT_TRUE(Transfer(program, cmd_id::TransferFromDevice, kRead));
    EXPECT_EQ(DocumentTexts(configuration), sent);
    view->ConfigurationPane().SetActiveType(ConfigTableType::Antennas);
    EXPECT_EQ(view->ConfigurationPane().ObjectList()->count(), configuration.ItemCount(ConfigTableType::Antennas));
}

// Nothing read (the instrument is not there): the empty document is not
// marked modified and the user learns that nothing arrived.
TEST(ConfigTransferJourney, NoInstrumentLeavesTheEmptyDocumentUnmodified)
{
    SimProcess sim;
    ASSERT_TRUE(sim.Start());
    ScopedExtraPorts ports(QStringList{});
    JourneyProgram program;
    program.dialogs.chosenMode = ModeConfiguration;
    ASSERT_TRUE(program.Start());
    CConfigView* view = program.ConfigView();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(program.Click(cmd_id::TransferFromDevice));
    ASSERT_TRUE(JourneyProgram::WaitFor([&] {
        return program.prompt.texts.size() > 0 && program.Frame().Action(cmd_id::TransferFromDevice)->isEnabled();
    }));
    EXPECT_FALSE(view->ConfigurationPane().Document().IsModified());
    EXPECT_FALSE(program.prompt.texts.contains(kRead));
}
