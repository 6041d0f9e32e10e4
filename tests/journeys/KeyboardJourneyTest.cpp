// The database window used with the keyboard only: Tab and Shift+Tab walk
// from control to control, the arrow keys choose datasets in the grid.
#include "JourneyDatabase.h"
#include "JourneyProgram.h"

#include "app/CMainFrame.h"
#include "app/ControlBars.h"
#include "app/Theme.h"
#include "app/CommandIds.h"
#include "app/database/DatabaseDocument.h"
#include "core/WorkingMode.h"
#include "data/DatabaseTree.h"
#include "database/DatasetGridModel.h"
#include "database/StoredDatasetDisplay.h"
#include "ui/database/DatabaseBar.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QItemSelectionModel>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace zev;
using namespace zev::test;

namespace {

// The key as the user presses it, where the focus is.
void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, key, modifiers);
}

QString FocusName()
{
    QWidget* focus = QApplication::focusWidget();
    QAccessibleInterface* node = focus != nullptr ? QAccessible::queryAccessibleInterface(focus) : nullptr;
    return node == nullptr ? QStringLiteral("(none)") : node->text(QAccessible::Name);
}

} // namespace

TEST(KeyboardJourney, TabWalksTheDatabaseBarAndArrowsChooseDatasets)
{
    JourneyProgram program;
    program.dialogs.chosenMode = ModeRemote;
    ASSERT_TRUE(program.Start());
    CMainFrame& frame = program.Frame();
    frame.show();
    frame.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));

    // Ctrl+O and the name typed into the file dialog.
    program.fileNames.push_back(WriteSampleDatabase(program.FilePath(QStringLiteral("keys.zvd"))));
    QTest::keyClick(&frame, Qt::Key_O, Qt::ControlModifier);
    DatabaseDocument* database = DatabaseDocumentOf(program.App());
    ASSERT_TRUE(JourneyProgram::WaitFor([&] { return database->PathName() == program.FilePath(QStringLiteral("keys.zvd")); }, 10000))
        << program.dialogsShown.join('|').toStdString();

    // The bar docked, as its pin leaves it.
    ControlBars& bars = frame.Bars();
    ASSERT_TRUE(bars.IsShown(cmd_id::BarDatabase));
    bars.SetAutoHide(cmd_id::BarDatabase, false);
    auto* bar = frame.findChild<CDatabaseBarDlg*>();
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(JourneyProgram::WaitFor([&] { return bar->isVisible(); }, 2000));
    // The window is active again once the file dialog has gone.
    frame.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    QTableView* grid = bar->Grid();
    ASSERT_EQ(grid->model()->rowCount(), 3);
    StoredDatasetDisplay& display = *database->Display();

    // The Tab order through the bar: the devices button, the grid, and on
    // to the next bar's first control; Shift+Tab goes back the same way.
    const QStringList order = {QStringLiteral("Select Devices"), QStringLiteral("Datasets"), QStringLiteral("Database")};
    bar->DevicesButton()->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(JourneyProgram::WaitFor([&] { return bar->DevicesButton()->hasFocus(); }, 2000))
        << "enabled " << bar->DevicesButton()->isEnabled() << " visible " << bar->DevicesButton()->isVisible()
        << " active " << (QApplication::activeWindow() != nullptr ? QApplication::activeWindow()->objectName().toStdString() : "none")
        << " focus " << FocusName().toStdString();
    QStringList forward{FocusName()};
    for (int step = 1; step < order.size(); ++step) {
        Press(Qt::Key_Tab);
        forward << FocusName();
    }
    EXPECT_EQ(forward, order) << forward.join(QStringLiteral(" > ")).toStdString();
    Press(Qt::Key_Backtab);
    ASSERT_TRUE(grid->hasFocus()) << FocusName().toStdString();

    // The arrow keys choose datasets; each one chosen is shown.
    struct Step {
        Qt::Key key;
        int row;
    };
    for (const Step& step : {Step{Qt::Key_Down, 1}, Step{Qt::Key_Down, 2}, Step{Qt::Key_PageUp, 0}, Step{Qt::Key_Down, 1}}) {
        Press(step.key);
        ASSERT_EQ(grid->selectionModel()->selectedRows().value(0).row(), step.row);
        EXPECT_EQ(display.ShownNode(), bar->GridModel()->DatasetAt(step.row));
    }

    // With ZEV_JOURNEY_SHOTS naming a folder: the focused cell in both looks.
    if (const QString shots = qEnvironmentVariable("ZEV_JOURNEY_SHOTS"); !shots.isEmpty()) {
        QDir().mkpath(shots);
        auto* application = qobject_cast<QApplication*>(QCoreApplication::instance());
        for (Theme theme : {Theme::Studio2005, Theme::XP}) {
            ApplyTheme(*application, theme);
            QCoreApplication::processEvents();
            bar->grab().save(QDir(shots).filePath(QStringLiteral("grid-focus-%1.png").arg(ThemeName(theme))));
        }
    }

    // Tab leaves the grid for the next control and keeps the choice; so
    // does Ctrl+Tab, the way out of controls that take Tab themselves.
    Press(Qt::Key_Tab);
    EXPECT_EQ(FocusName(), order.last());
    EXPECT_FALSE(grid->hasFocus());
    EXPECT_EQ(grid->selectionModel()->selectedRows().value(0).row(), 1);
    Press(Qt::Key_Backtab);
    ASSERT_TRUE(grid->hasFocus());
    Press(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(grid->selectionModel()->selectedRows().value(0).row(), 1);
    EXPECT_EQ(display.ShownNode(), bar->GridModel()->DatasetAt(1));
}
