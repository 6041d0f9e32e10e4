// The configuration editor's window offscreen: commands, clipboard, drag and
// drop, entry and import dialogs on real documents and files.
#include "ScriptedPrompt.h"

#include "config/AntennaItem.h"
#include "config/StandardItem.h"
#include "ui/config/CConfigView.h"
#include "ui/config/ConfigMime.h"
#include "ui/config/ConfigPane.h"
#include "ui/config/EntryDialog.h"
#include "ui/config/ImportDialog.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QMimeData>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace zev;

namespace {

// SetUp pairs the two documents before each test body runs, and View() is created lazily. So each
// test can fill the documents first and then build the window on their final state.
class ConfigViewTest : public testing::Test {
protected:
    void SetUp() override { CAbstractConfigDoc::Pair(config, library); }

    // Items are named "<prefix> 1" up to "<prefix> count"; a count of 0 adds nothing.
    template <typename Item>
    void Fill(CAbstractConfigDoc& document, const QString& prefix, int count)
    {
        for (int i = 1; i <= count; ++i) {
            auto item = std::make_unique<Item>();
            item->LongName().SetText(QStringLiteral("%1 %2").arg(prefix).arg(i));
            document.AddItem(std::move(item));
        }
    }
    CConfigView& View()
    {
        if (!view) {
            view = std::make_unique<CConfigView>(config, library, prompt);
            // A fixed size and show() give the panes a real layout, so rows and viewports have
            // geometry for drag events.
            view->resize(1200, 700);
            view->show();
        }
        return *view;
    }
    // Reads the object list as shown, which can differ from item names (for example standards
    // carry a "USR " prefix).
    static QStringList ListTexts(ConfigPane& pane)
    {
        QStringList texts;
        for (int row = 0; row < pane.ObjectList()->count(); ++row)
            texts << pane.ObjectList()->item(row)->text();
        return texts;
    }

    CConfigDoc config;
    CLibraryDoc library;
    test::ScriptedPrompt prompt;
    std::unique_ptr<CConfigView> view;
};

TEST_F(ConfigViewTest, CaptionsAndTabsShowBothDocuments)
{
    Fill<CableItem>(library, "Line", 2);
    library.SetActiveTab(int(ConfigTableType::Cables));
    CConfigView& v = View();
    // The library's caption shows a "*" because Fill modified it; the configuration was not
    // touched and has none.
    EXPECT_EQ(v.ConfigurationPane().findChild<QLabel*>()->text(), "Configuration (Untitled.zvc)");
    EXPECT_EQ(v.LibraryPane().findChild<QLabel*>()->text(), "Library (Untitled.zvl*)");
    EXPECT_EQ(v.LibraryPane().ActiveType(), ConfigTableType::Cables);
    EXPECT_EQ(ListTexts(v.LibraryPane()), QStringList({"Line 1", "Line 2"}));
    EXPECT_EQ(v.LibraryPane().EntryGrid(0)->horizontalHeaderItem(1)->text(), "Attenuation Factor");
    v.LibraryPane().Tabs()->setCurrentIndex(int(ConfigTableType::Antennas));
    // Changing the pane's tab writes the choice back into the document's active tab.
    EXPECT_EQ(library.ActiveTab(), int(ConfigTableType::Antennas));
}

TEST_F(ConfigViewTest, NewItemStopsAtTwentyAntennas)
{
    Fill<AntennaItem>(config, "Probe", 19);
    CConfigView& v = View();
    v.FocusPane(false);
    ASSERT_TRUE(v.CanNewItem());
    // 19 existing antennas plus this one reach the limit of 20; the new item is added at the end
    // and selected.
    v.NewItem();
    EXPECT_EQ(config.ItemCount(ConfigTableType::Antennas), 20);
    EXPECT_EQ(ListTexts(v.ConfigurationPane()).last(), "Antenna (new)");
    EXPECT_EQ(v.ConfigurationPane().SelectedRows(), QList<int>({19}));
    EXPECT_FALSE(v.CanNewItem());
    v.SetBusy(true);
    v.FocusPane(true);
    // Busy blocks New even in the library pane, which still has room; clearing busy allows it
    // again.
    EXPECT_FALSE(v.CanNewItem());
    v.SetBusy(false);
    EXPECT_TRUE(v.CanNewItem());
}

TEST_F(ConfigViewTest, CopyToConfigurationStopsAtTheLimitWithItsMessage)
{
    Fill<CableItem>(config, "Line", 19);
    Fill<CableItem>(library, "Spare", 3);
    config.SetActiveTab(int(ConfigTableType::Cables));
    library.SetActiveTab(int(ConfigTableType::Cables));
    CConfigView& v = View();
    v.FocusPane(true);
    v.LibraryPane().SelectRows({0, 1, 2});
    ASSERT_TRUE(v.CanCopyToConfiguration());
    // Three are selected but 19 + 3 goes past 20, so only the first, "Spare 1", is inserted,
    // followed by one limit message.
    v.CopyToConfiguration();
    EXPECT_EQ(config.ItemCount(ConfigTableType::Cables), 20);
    EXPECT_EQ(ListTexts(v.ConfigurationPane()).last(), "Spare 1");
    EXPECT_EQ(prompt.texts, QStringList({"Unable to insert all items.\nThe maximum limit was reached (20)."}));
}

TEST_F(ConfigViewTest, MoveUpAndDownMoveTheSelectedBlock)
{
    Fill<CableItem>(config, "C", 5);
    config.SetActiveTab(int(ConfigTableType::Cables));
    CConfigView& v = View();
    v.FocusPane(false);
    v.ConfigurationPane().SelectRows({2, 3});
    // Move(true) moves the block up: rows 2 and 3 ("C 3", "C 4") become rows 1 and 2, and the
    // selection follows them.
    v.Move(true);
    EXPECT_EQ(ListTexts(v.ConfigurationPane()), QStringList({"C 1", "C 3", "C 4", "C 2", "C 5"}));
    EXPECT_EQ(v.ConfigurationPane().SelectedRows(), QList<int>({1, 2}));
    v.Move(false);
    // Two moves down take the block from rows 1–2 to rows 3–4, the bottom, so no further move down
    // is possible.
    v.Move(false);
    EXPECT_EQ(ListTexts(v.ConfigurationPane()), QStringList({"C 1", "C 2", "C 5", "C 3", "C 4"}));
    EXPECT_EQ(v.ConfigurationPane().SelectedRows(), QList<int>({3, 4}));
    EXPECT_FALSE(v.CanMove(false));
}

TEST_F(ConfigViewTest, CutAndPasteBetweenPanesThroughTheClipboard)
{
    Fill<StandardItem>(config, "Limit", 3);
    config.SetActiveTab(int(ConfigTableType::Standards));
    library.SetActiveTab(int(ConfigTableType::Standards));
    CConfigView& v = View();
    v.FocusPane(false);
    v.ConfigurationPane().SelectRows({0, 2});
    // Cut removes rows 0 and 2 and places them on the clipboard under the standards-specific
    // format.
    v.Cut();
    EXPECT_EQ(ListTexts(v.ConfigurationPane()), QStringList({"USR Limit 2"}));
    const QMimeData* data = QApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->hasFormat("application/x-zevpc-config-standards"));

    v.FocusPane(true);
    ASSERT_TRUE(v.CanPaste());
    // Pasting into the library adds both standards with no question asked, because the names do
    // not clash there.
    v.Paste();
    EXPECT_EQ(ListTexts(v.LibraryPane()), QStringList({"USR Limit 1", "USR Limit 3"}));
    EXPECT_TRUE(prompt.asked.isEmpty());
    // Not offered on another table.
    v.LibraryPane().Tabs()->setCurrentIndex(int(ConfigTableType::Cables));
    // Clipboard data of one table type is offered only on the tab of that type.
    EXPECT_FALSE(v.CanPaste());
}

TEST_F(ConfigViewTest, DamagedClipboardDataInsertsNothing)
{
    library.SetActiveTab(int(ConfigTableType::Cables));
    CConfigView& v = View();
    auto* damaged = new QMimeData;
    // Data under the right cable format whose bytes do not form valid cables.
    damaged->setData(ConfigMimeType(ConfigTableType::Cables), QByteArray("\x05\x00\x00\x00garbage", 11));
    QApplication::clipboard()->setMimeData(damaged);
    v.FocusPane(true);
    v.Paste();
    EXPECT_EQ(library.ItemCount(ConfigTableType::Cables), 0);
    // Nothing is inserted, and the failure is reported with the general internal-error text.
    EXPECT_EQ(prompt.texts, QStringList({"Unable to continue current task due to an internal error."}));
}

TEST_F(ConfigViewTest, DragFromLibraryToConfigurationCopiesOrMoves)
{
    Fill<CableItem>(library, "Spare", 3);
    config.SetActiveTab(int(ConfigTableType::Cables));
    library.SetActiveTab(int(ConfigTableType::Cables));
    CConfigView& v = View();
    // The first pass copies "Spare 2" and the second moves it. The configuration then holds two
    // items with that name, and the second is made unique with " (1)".
    for (Qt::DropAction action : {Qt::CopyAction, Qt::MoveAction}) {
        v.LibraryPane().SelectRows({1});
        std::unique_ptr<QMimeData> data(v.LibraryPane().ObjectList()->makeDragData());
        ASSERT_NE(data, nullptr);
        QWidget* target = v.ConfigurationPane().ObjectList()->viewport();
        // The events a drag delivers over the list: enter, then the drop.
        QDragEnterEvent enter(QPoint(10, 10), action, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        EXPECT_TRUE(enter.isAccepted());
        QDropEvent drop(QPointF(10, 10), action, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &drop);
        EXPECT_TRUE(drop.isAccepted());
    }
    // Only the move pass removed "Spare 2" from the library; the copy pass left it in place.
    EXPECT_EQ(ListTexts(v.ConfigurationPane()), QStringList({"Spare 2", "Spare 2 (1)"}));
    EXPECT_EQ(ListTexts(v.LibraryPane()), QStringList({"Spare 1", "Spare 3"}));
}

// A drag that moves objects: the source loses only what the target took,
// nothing when the source is read-only, and nothing when the objects came
// from anywhere but the other pane.
TEST_F(ConfigViewTest, DragMoveTakesOutOnlyWhatTheTargetTook)
{
    struct Case {
        const char* name;
        int configHas;
        bool readOnlySource;
        bool fromOtherPane;
        QStringList sourceAfter;
        int configAfter;
        QStringList asked;
    };
    const QString limit = "Unable to insert all items.\nThe maximum limit was reached (20).";
    // Worked cases: "one fits" has 19 + 3, so only Spare 1 enters and the source keeps Spare 2 and
    // Spare 3. A read-only source or a drop from another window still fills the target, but the
    // source keeps all three.
    const Case cases[] = {
        {"all fit", 0, false, true, {}, 3, {}},
        {"one fits", 19, false, true, {"Spare 2", "Spare 3"}, 20, {limit}},
        {"none fits", 20, false, true, {"Spare 1", "Spare 2", "Spare 3"}, 20, {limit}},
        {"read-only source", 0, true, true, {"Spare 1", "Spare 2", "Spare 3"}, 3, {}},
        {"another window", 0, false, false, {"Spare 1", "Spare 2", "Spare 3"}, 3, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        CConfigDoc target;
        CLibraryDoc source;
        CAbstractConfigDoc::Pair(target, source);
        Fill<CableItem>(target, "Line", c.configHas);
        Fill<CableItem>(source, "Spare", 3);
        if (c.readOnlySource) {
            const QString path = dir.filePath("locked.zvl");
            source.Save(path);
            // Making the file read-only before reloading it is what makes the document read only.
            ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
            source.Load(path);
            ASSERT_TRUE(source.IsReadOnly());
        }
        // Clears the flag after the fill and save, so the check below sees only what the drop
        // changed.
        source.SetModified(false);
        target.SetActiveTab(int(ConfigTableType::Cables));
        source.SetActiveTab(int(ConfigTableType::Cables));
        test::ScriptedPrompt answers;
        CConfigView v(target, source, answers);
        v.LibraryPane().SelectRows({0, 1, 2});
        std::unique_ptr<QMimeData> data;
        // Drag data made by this view's own library pane counts as coming from the other pane;
        // data from a second view does not.
        if (c.fromOtherPane) {
            data.reset(v.LibraryPane().ObjectList()->makeDragData());
        } else {
            // The same objects dragged out of another window of the program.
            CConfigView elsewhere(target, source, answers);
            elsewhere.LibraryPane().SelectRows({0, 1, 2});
            data.reset(elsewhere.LibraryPane().ObjectList()->makeDragData());
        }
        ASSERT_NE(data, nullptr);
        QWidget* viewport = v.ConfigurationPane().ObjectList()->viewport();
        QDragEnterEvent enter(QPoint(10, 10), Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &enter);
        QDropEvent drop(QPointF(10, 10), Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &drop);

        EXPECT_EQ(target.ItemCount(ConfigTableType::Cables), c.configAfter);
        EXPECT_EQ(ListTexts(v.LibraryPane()), c.sourceAfter);
        EXPECT_EQ(source.ItemCount(ConfigTableType::Cables), c.sourceAfter.size());
        // The source is marked modified exactly when it lost items to the drop.
        EXPECT_EQ(source.IsModified(), c.sourceAfter.size() < 3);
        EXPECT_EQ(answers.asked, c.asked);
    }
}

TEST_F(ConfigViewTest, CutKeepsTheObjectsWhenTheClipboardRefusesThem)
{
    Fill<CableItem>(config, "Line", 3);
    config.SetActiveTab(int(ConfigTableType::Cables));
    config.SetModified(false);
    CConfigView& v = View();
    int offered = 0;
    // The hook refuses the data (deleting it itself) so that the cut's failure path runs.
    v.Hooks().placeOnClipboard = [&](QMimeData* data) {
        delete data;
        ++offered;
        return false;
    };
    v.FocusPane(false);
    v.ConfigurationPane().SelectRows({0, 2});
    v.Cut();
    EXPECT_EQ(offered, 1);
    // A refused clipboard leaves all three items in place and the document unmodified, and the
    // internal-error text is shown.
    EXPECT_EQ(ListTexts(v.ConfigurationPane()), QStringList({"Line 1", "Line 2", "Line 3"}));
    EXPECT_FALSE(config.IsModified());
    EXPECT_EQ(prompt.texts, QStringList({"Unable to continue current task due to an internal error."}));
}

TEST_F(ConfigViewTest, TableImportWithSemicolonAddsTwoPoints)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("points.txt");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Three lines with semicolons and no commas: with the comma separator each line stays one
    // column.
    file.write("1 MHz;3\n2 MHz;4\n50 kHz;3\n");
    file.close();
    Fill<CableItem>(config, "Line", 1);
    config.SetActiveTab(int(ConfigTableType::Cables));
    CConfigView& v = View();
    int previewColumnsComma = -1, previewColumnsSemicolon = -1;
    v.Hooks().runDialog = [&](QDialog& dialog) {
        auto& import = dynamic_cast<ImportDialog&>(dialog);
        EXPECT_EQ(import.EndRow()->value(), 3);
        import.SeparatorBox()->setCurrentIndex(int(ImportSeparator::Comma));
        previewColumnsComma = import.Preview()->columnCount();
        import.SeparatorBox()->setCurrentIndex(int(ImportSeparator::Semicolon));
        previewColumnsSemicolon = import.Preview()->columnCount();
        return int(QDialog::Accepted);
    };
    // The dialog hook leaves the separator on Semicolon before accepting, so the import splits
    // each line into two columns.
    v.ConfigurationPane().ImportEntriesFrom(0, path);
    EXPECT_EQ(previewColumnsComma, 1);
    EXPECT_EQ(previewColumnsSemicolon, 2);
    auto* cable = static_cast<CableItem*>(config.Item(ConfigTableType::Cables, 0));
    // Three lines were read, but only two points, 1 MHz and 2 MHz, are added, and the message
    // counts the same two.
    ASSERT_EQ(cable->EntryCount(), 2);
    EXPECT_EQ(cable->Points()[0].frequency.Value(), 1e6);
    EXPECT_EQ(cable->Points()[1].frequency.Value(), 2e6);
    EXPECT_EQ(v.ConfigurationPane().EntryGrid(0)->rowCount(), 2);
    EXPECT_EQ(v.ConfigurationPane().EntryGrid(0)->item(1, 1)->text(), "4.00 dB");
    EXPECT_EQ(prompt.texts, QStringList({"There were 2 table elements imported and added."}));

    // A file that cannot be opened gives a message that starts with the read failure text.
    v.ConfigurationPane().ImportEntriesFrom(0, dir.filePath("missing.txt"));
    EXPECT_TRUE(prompt.texts.last().startsWith("Unable to read import file \""));
}

TEST_F(ConfigViewTest, EntryDialogAddsSortsAndSelects)
{
    Fill<CableItem>(config, "Line", 1);
    config.SetActiveTab(int(ConfigTableType::Cables));
    CConfigView& v = View();
    // Existing points are 5 MHz and 9 MHz, so a new point at 7 MHz belongs between them, at row 1.
    static_cast<CableItem*>(config.Item(ConfigTableType::Cables, 0))->ImportEntries({"5 MHz", "1", "9 MHz", "2"});
    v.Refresh();
    v.Hooks().runDialog = [&](QDialog& dialog) {
        auto& entry = dynamic_cast<EntryDialog&>(dialog);
        EXPECT_EQ(entry.windowTitle(), "Edit Calibration Point");
        entry.Edit(0)->setText("7");
        entry.Edit(1)->setText("1.5");
        entry.AddButton()->click();
        // Adding the same frequency a second time is refused, which gives the single message
        // counted at the end.
        entry.Edit(0)->setText("7"); // the same frequency again is refused
        entry.AddButton()->click();
        return int(QDialog::Accepted);
    };
    v.ConfigurationPane().EntryButton(0, 0)->click();
    QTableWidget* grid = v.ConfigurationPane().EntryGrid(0);
    ASSERT_EQ(grid->rowCount(), 3);
    EXPECT_EQ(grid->item(1, 1)->text(), "1.50 dB");
    ASSERT_EQ(grid->selectionModel()->selectedRows().size(), 1);
    // After sorting, the dialog selects the added point in its new row, not at the end.
    EXPECT_EQ(grid->selectionModel()->selectedRows().first().row(), 1);
    EXPECT_EQ(prompt.texts.size(), 1);
}

TEST_F(ConfigViewTest, RefusedLongNameIsRestoredInTheGrid)
{
    Fill<CableItem>(config, "Line", 2);
    config.SetActiveTab(int(ConfigTableType::Cables));
    CConfigView& v = View();
    v.ConfigurationPane().SelectRows({1});
    QTableWidget* grid = v.ConfigurationPane().PropertyGrid();
    ASSERT_EQ(grid->item(1, 0)->text(), "Long Name");
    grid->item(1, 1)->setText("Line 1");
    // Lets the grid's edit handling and any queued refresh finish before checking.
    QCoreApplication::processEvents();
    EXPECT_EQ(prompt.texts.size(), 1);
    // The refused name is put back into the cell; a unique name on the second try is accepted.
    EXPECT_EQ(v.ConfigurationPane().PropertyGrid()->item(1, 1)->text(), "Line 2");
    v.ConfigurationPane().PropertyGrid()->item(1, 1)->setText("Line B");
    QCoreApplication::processEvents();
    EXPECT_EQ(ListTexts(v.ConfigurationPane()), QStringList({"Line 1", "Line B"}));
}

TEST_F(ConfigViewTest, ImportStandardsFromAFileWithoutAnyReportsZero)
{
    QTemporaryDir dir;
    CConfigDoc source;
    source.Save(dir.filePath("empty.zvc"));
    CConfigView& v = View();
    // A file with no standards still reports a count of 0, and the library pane switches to the
    // Standards tab.
    v.ImportStandardsFrom(dir.filePath("empty.zvc"));
    EXPECT_EQ(prompt.texts, QStringList({"There were 0 standards imported and added to the current library."}));
    EXPECT_EQ(v.LibraryPane().ActiveType(), ConfigTableType::Standards);
}

// The calibration date cell is edited with a calendar; the picked date is
// stored as if typed.
TEST_F(ConfigViewTest, CalibrationDateIsPickedFromACalendar)
{
    Fill<CableItem>(config, "Line", 1);
    static_cast<CableItem*>(config.Item(ConfigTableType::Cables, 0))->CalibrationDate().SetFromText("24.12.09");
    config.SetActiveTab(int(ConfigTableType::Cables));
    CConfigView& v = View();
    QTableWidget* grid = v.ConfigurationPane().PropertyGrid();
    int dateRow = -1;
    for (int row = 0; row < grid->rowCount(); ++row) {
        if (grid->item(row, 0)->text() == "Calibration Date")
            dateRow = row;
    }
    ASSERT_GE(dateRow, 0);
    auto* edit = qobject_cast<QDateEdit*>(grid->cellWidget(dateRow, 1));
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(edit->calendarPopup());
    EXPECT_EQ(edit->date(), QDate(2009, 12, 24));
    // The editor shows the date as month/day/four-digit year, while the item stores
    // day.month.two-digit year.
    EXPECT_EQ(edit->text(), "12/24/2009");

    QCalendarWidget* calendar = edit->calendarWidget();
    ASSERT_NE(calendar, nullptr);
    calendar->setSelectedDate(QDate(2011, 3, 5));
    // Selecting the date and emitting clicked stands in for a user's pick in the popup calendar.
    emit calendar->clicked(QDate(2011, 3, 5));
    QCoreApplication::processEvents();
    auto* cable = static_cast<CableItem*>(config.Item(ConfigTableType::Cables, 0));
    EXPECT_EQ(cable->CalibrationDate().ToText(), "05.03.11");
    EXPECT_TRUE(config.IsModified());
    // The grid rebuilds the cell, so a new editor is fetched, and it must show the picked date.
    auto* shown = qobject_cast<QDateEdit*>(v.ConfigurationPane().PropertyGrid()->cellWidget(dateRow, 1));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->date(), QDate(2011, 3, 5));
}

// A document loaded from a write-protected file: nothing in its pane edits
// it, and no command or drop changes it.
TEST_F(ConfigViewTest, ReadOnlyDocumentRefusesEveryEdit)
{
    QTemporaryDir dir;
    CLibraryDoc source;
    Fill<AntennaItem>(source, "Probe", 2);
    static_cast<AntennaItem*>(source.Item(ConfigTableType::Antennas, 0))->ImportEntries({"5 MHz", "1", "9 MHz", "2"});
    const QString path = dir.filePath("locked.zvl");
    source.Save(path);
    // Read-only permissions on the saved file make the library loaded from it read only.
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    library.Load(path);
    ASSERT_TRUE(library.IsReadOnly());
    Fill<AntennaItem>(config, "Sensor", 1);
    CConfigView& v = View();
    ConfigPane& pane = v.LibraryPane();
    EXPECT_TRUE(pane.findChild<QLabel*>()->text().contains("read only"));
    v.FocusPane(true);
    pane.SelectRows({0});

    // The grids: no editable cell, no choice or date editor, no entry button.
    QTableWidget* properties = pane.PropertyGrid();
    // Every property row is checked, so a single editable cell or cell widget fails the test.
    ASSERT_GT(properties->rowCount(), 0);
    for (int row = 0; row < properties->rowCount(); ++row) {
        EXPECT_FALSE(properties->item(row, 1)->flags().testFlag(Qt::ItemIsEditable)) << row;
        EXPECT_EQ(properties->cellWidget(row, 1), nullptr) << row;
    }
    pane.EntryGrid(0)->selectRow(0);
    for (int button = 0; button < 4; ++button)
        EXPECT_FALSE(pane.EntryButton(0, button)->isEnabled()) << button;
    // These calls run even though their buttons are disabled, to show that the pane's own entry
    // paths change nothing either.
    pane.RemoveEntries(0);
    pane.NewEntry(0);
    pane.ImportEntriesFrom(0, path);

    // The commands.
    EXPECT_FALSE(v.CanNewItem());
    EXPECT_FALSE(v.CanDeleteSelection());
    EXPECT_FALSE(v.CanMove(false));
    EXPECT_FALSE(v.CanImportStandards());
    // Each command is also called directly; all must leave the library as it was.
    v.NewItem();
    v.DeleteSelection();
    v.Move(false);
    v.Cut();
    v.ImportStandardsFrom(path);
    v.FocusPane(false);
    v.ConfigurationPane().SelectRows({0});
    EXPECT_FALSE(v.CanCopyToLibrary());
    v.CopyToLibrary();
    v.Copy();
    v.FocusPane(true);
    EXPECT_FALSE(v.CanPaste());
    v.Paste();

    // Dropped or inserted objects.
    std::unique_ptr<QMimeData> data(v.ConfigurationPane().ObjectList()->makeDragData());
    ASSERT_NE(data, nullptr);
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(pane.ObjectList()->viewport(), &enter);
    // The read-only pane refuses the drag at enter, and inserting the same data directly also
    // fails.
    EXPECT_FALSE(enter.isAccepted());
    EXPECT_FALSE(v.InsertFromMimeData(pane, data.get()));

    EXPECT_EQ(ListTexts(pane), QStringList({"Probe 1", "Probe 2"}));
    EXPECT_EQ(library.ItemCount(ConfigTableType::Standards), 0);
    EXPECT_EQ(static_cast<AntennaItem*>(library.Item(ConfigTableType::Antennas, 0))->EntryCount(), 2);
    // After every attempt, the library keeps its two antennas, one with two entries, has no
    // standards, is unmodified, and no question was asked.
    EXPECT_FALSE(library.IsModified());
    EXPECT_TRUE(prompt.asked.isEmpty());
}

} // namespace
