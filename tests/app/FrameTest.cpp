/*
 * Tests the main window: the status panes, pinned messages, menus and shortcuts per working mode,
 * the dock bars and their saved layout, the configuration view's panes, screenshots and translated
 * file filters. Most tests start a ShellInstance in a chosen mode through StartInMode and then
 * inspect its CMainFrame. The enabled and checked states of actions are read only after
 * UpdateCommandUi has refreshed them. The menu-model tests walk ProgramMenu and MenuForMode
 * directly, without a window.
 */
#include "ShellFixture.h"

#include "app/CMainFrame.h"
#include "app/CommandIds.h"
#include "app/DocumentTemplate.h"
#include "app/ControlBars.h"
#include "app/MenuModel.h"
#include "core/SettingsKeys.h"
#include "core/WorkingMode.h"
#include "app/CommSettingsDialog.h"
#include "app/PasswordDialogs.h"
#include "app/StartupDialog.h"
#include "link/InstrumentLink.h"
#include "ui/config/CConfigView.h"

#include <QAction>
#include <QDir>
#include <QDockWidget>
#include <QMenu>
#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <QTranslator>
#include <QMenuBar>

#include <functional>
#include <map>

#include <gtest/gtest.h>

namespace zev::test {
namespace {

using namespace zev::cmd_id;

// Collects the top-level menu texts in menu bar order, with their mnemonics.
QStringList MenuTitles(CMainFrame& frame)
{
    QStringList titles;
    for (QAction* action : frame.menuBar()->actions())
        titles << action->text();
    return titles;
}

// Lists the items of every top menu with the given title, writing a separator as "-"; a title
// without a submenu adds nothing.
QStringList MenuItems(CMainFrame& frame, const QString& title)
{
    QStringList items;
    for (QAction* top : frame.menuBar()->actions()) {
        if (top->text() != title || top->menu() == nullptr)
            continue;
        for (QAction* action : top->menu()->actions())
            items << (action->isSeparator() ? QStringLiteral("-") : action->text());
    }
    return items;
}

// Writes the default mode and marks it as selected in the shell's settings before Start, so that
// the started shell opens in that mode, as the tests below expect.
void StartInMode(ShellInstance& shell, int mode)
{
    shell.Settings().SetInteger(settings::DefaultMode, mode);
    shell.Settings().SetInteger(settings::DefaultModeSelected, 1);
    ASSERT_TRUE(shell.Start());
}

TEST(FrameTest, StatusBarShowsDisconnectedAtStart)
{
    ShellInstance shell;
    StartInMode(shell, ModeRemote);
    StatusPanes& status = shell.App().MainFrame()->Status();
    // A freshly started remote shell is disconnected and shows zero progress.
    EXPECT_EQ(status.ConnectionText(), QStringLiteral("Disconnected"));
    EXPECT_FALSE(status.ShowsConnectedIcon());
    EXPECT_EQ(status.Progress(), 0);
}

TEST(FrameTest, ConnectionPanesShowTheLinkStateAndBlinkWhileConnecting)
{
    ShellInstance shell;
    StartInMode(shell, ModeRemote);
    StatusPanes& status = shell.App().MainFrame()->Status();
    shell.App().ShowConnectionPane(ConnectionPane::Searching, false);
    EXPECT_EQ(status.ConnectionText(), QStringLiteral("Searching..."));
    // The second argument selects whether the connected icon is shown, so the Connecting pane can
    // blink by toggling it.
    shell.App().ShowConnectionPane(ConnectionPane::Connecting, true);
    EXPECT_EQ(status.ConnectionText(), QStringLiteral("Connecting..."));
    EXPECT_TRUE(status.ShowsConnectedIcon());
    shell.App().ShowConnectionPane(ConnectionPane::Connecting, false);
    EXPECT_FALSE(status.ShowsConnectedIcon());
    shell.App().ShowConnectionPane(ConnectionPane::Connected, false);
    EXPECT_EQ(status.ConnectionText(), QStringLiteral("Connected"));
    EXPECT_TRUE(status.ShowsConnectedIcon());
    shell.App().SetProgress(40);
    EXPECT_EQ(status.Progress(), 40);
    // A negative progress is shown as 0.
    shell.App().SetProgress(-1);
    EXPECT_EQ(status.Progress(), 0);
}

TEST(FrameTest, MessagePaneKeepsAPinnedText)
{
    ShellInstance shell;
    StartInMode(shell, ModeRemote);
    CMainFrame& frame = *shell.App().MainFrame();
    frame.ShowMessage(QStringLiteral("DL_DATA? 3"));
    // The pinned text wins over later ShowMessage calls. After UnpinMessage, the last shown text
    // appears, not the one from before the pin.
    frame.PinMessage(QStringLiteral("MODE SPECTRUM"));
    frame.ShowMessage(QStringLiteral("Open a database"));
    EXPECT_EQ(frame.Status().MessageText(), QStringLiteral("MODE SPECTRUM"));
    frame.UnpinMessage();
    EXPECT_EQ(frame.Status().MessageText(), QStringLiteral("Open a database"));
}

TEST(FrameTest, MenusFollowTheWorkingMode)
{
    ShellInstance configuration;
    StartInMode(configuration, ModeConfiguration);
    CMainFrame& config = *configuration.App().MainFrame();
    // Configuration mode has File and Edit menus and no Database menu; remote mode has Database in
    // their place.
    EXPECT_EQ(MenuTitles(config), (QStringList{"&Program", "&File", "&Edit", "&View", "&Device", "&Help"}));
    EXPECT_TRUE(MenuItems(config, "&Program").contains("Switch To &Remote && Data Analysis"));
    EXPECT_FALSE(MenuItems(config, "&Program").contains("Switch To &Device Configuration"));
    const QStringList device = MenuItems(config, "&Device");
    EXPECT_EQ(device, (QStringList{"&Communication Settings...", "-", "&Stop Transmission", "-",
                                   "&Update Firmware...", "Device D&iagnostics..."}));
    EXPECT_FALSE(MenuItems(config, "&View").contains("&Database"));
    // Shortcuts differ per mode: Refresh has none here but F5 in remote mode, and File Save has
    // none in remote mode.
    EXPECT_EQ(config.Action(FileNew)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
    EXPECT_EQ(config.Action(ServiceMode)->shortcut(), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_S));
    EXPECT_TRUE(config.Action(Refresh)->shortcut().isEmpty());

    ShellInstance remote;
    StartInMode(remote, ModeRemote);
    CMainFrame& frame = *remote.App().MainFrame();
    EXPECT_EQ(MenuTitles(frame), (QStringList{"&Program", "Data&base", "&View", "&Device", "&Help"}));
    EXPECT_TRUE(MenuItems(frame, "&Program").contains("Switch To &Device Configuration"));
    EXPECT_TRUE(MenuItems(frame, "&Device").contains("&Live Signal"));
    const QStringList view = MenuItems(frame, "&View");
    EXPECT_FALSE(view.contains("&Library"));
    EXPECT_TRUE(view.contains("&Refresh"));
    EXPECT_EQ(frame.Action(Refresh)->shortcut(), QKeySequence(Qt::Key_F5));
    EXPECT_EQ(frame.Action(DatabaseClose)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_W));
    EXPECT_TRUE(frame.Action(FileSave)->shortcut().isEmpty());
}

TEST(FrameTest, MenuWithoutModeHasNoDocumentMenus)
{
    // With ModeNone, the model keeps only Program, View, Device and Help.
    std::vector<MenuEntry> menu = MenuForMode(ProgramMenu(), ModeNone);
    QStringList titles;
    for (const MenuEntry& entry : menu)
        titles << entry.text;
    EXPECT_EQ(titles, (QStringList{"&Program", "&View", "&Device", "&Help"}));
}

// The device commands keep their resource numbers, and no other entry of
// the program's menu uses one of them.
TEST(FrameTest, DeviceCommandsCarryTheirResourceNumbers)
{
    // A multimap keeps every entry for an id, so a second use of a number with another text fails
    // the check below.
    std::multimap<int, QString> textsById;
    // Recurses into submenus and records command entries only, ignoring other kinds.
    std::function<void(const std::vector<MenuEntry>&)> walk = [&](const std::vector<MenuEntry>& entries) {
        for (const MenuEntry& entry : entries) {
            if (entry.kind == MenuEntry::SubMenu)
                walk(entry.children);
            else if (entry.kind == MenuEntry::Command)
                textsById.emplace(entry.id, entry.text);
        }
    };
    walk(ProgramMenu());
    const std::pair<int, QString> device[] = {{32816, "&Update Firmware..."},
                                              {32832, "&Delete Datasets..."},
                                              {32925, "Change C&omments..."},
                                              {32930, "Device D&iagnostics..."}};
    for (const auto& [id, text] : device) {
        const auto [first, last] = textsById.equal_range(id);
        // Each number must appear at least once.
        ASSERT_NE(first, last) << id;
        for (auto it = first; it != last; ++it)
            EXPECT_EQ(it->second, text) << id;
    }
}

TEST(FrameTest, RemoteBarsStartAutoHiddenWithLiveBarsHidden)
{
    ShellInstance shell;
    StartInMode(shell, ModeRemote);
    CMainFrame& frame = *shell.App().MainFrame();
    ControlBars& bars = frame.Bars();
    // Every remote-mode bar starts auto-hidden and is shown unless it is a live bar; its title
    // comes from ControlBarText.
    for (int id : bars.ModeBarIds()) {
        EXPECT_TRUE(bars.IsAutoHide(id)) << id;
        EXPECT_EQ(bars.IsShown(id), !ControlBars::IsLiveBar(id)) << id;
        EXPECT_EQ(bars.Bar(id)->windowTitle(), ControlBarText(id).caption);
    }
    EXPECT_FALSE(bars.Bar(BarConfigurationWindow)->isVisible());
    // The live-display bars' menu items stay disabled while they are hidden.
    frame.UpdateCommandUi();
    // Storing is a live bar, so its item is disabled while the bar is hidden; the Database item
    // stays enabled.
    EXPECT_FALSE(frame.Action(BarStoring)->isEnabled());
    EXPECT_TRUE(frame.Action(BarDatabase)->isEnabled());

    // ShowLiveBars(true) shows every bar, and each one is still auto-hidden.
    shell.App().ShowLiveBars(true);
    for (int id : bars.ModeBarIds())
        EXPECT_TRUE(bars.IsShown(id) && bars.IsAutoHide(id)) << id;
    shell.App().ShowLiveBars(false);

    // Restore Default View while disconnected: permanent bars as tabs, live bars hidden.
    bars.SetAutoHide(BarDatabase, false);
    // Restore puts Database back into auto-hide and keeps the live bars hidden while the link is
    // disconnected.
    frame.RestoreDefaultView();
    EXPECT_TRUE(bars.IsAutoHide(BarDatabase));
    EXPECT_FALSE(bars.IsShown(BarModeOptions));
    EXPECT_TRUE(bars.LiveBarsHidden());
}

// The View menu's "Configuration" and "Library" hide the view's panes;
// Restore Default View shows both again.
TEST(FrameTest, RestoreDefaultViewShowsTheHiddenConfigurationPanes)
{
    struct Case {
        const char* name;
        bool hideConfiguration;
        bool hideLibrary;
    };
    // One pane stays: the view never hides both.
    for (const Case& c : {Case{"configuration", true, false}, Case{"library", false, true}}) {
        ShellInstance shell;
        StartInMode(shell, ModeConfiguration);
        CMainFrame& frame = *shell.App().MainFrame();
        auto* view = qobject_cast<CConfigView*>(frame.View());
        ASSERT_NE(view, nullptr) << c.name;
        frame.UpdateCommandUi();
        // Triggering the View item toggles the pane. PaneShown(false) is the configuration pane
        // and PaneShown(true) is the library pane.
        if (c.hideConfiguration)
            frame.Action(BarConfigurationWindow)->trigger();
        if (c.hideLibrary)
            frame.Action(BarLibraryWindow)->trigger();
        ASSERT_EQ(view->PaneShown(false), !c.hideConfiguration) << c.name;
        ASSERT_EQ(view->PaneShown(true), !c.hideLibrary) << c.name;

        // States are refreshed after each change, because the checked marks are read from the
        // actions.
        frame.UpdateCommandUi();
        frame.Action(cmd_id::RestoreDefaultView)->trigger();
        EXPECT_TRUE(view->PaneShown(false)) << c.name;
        EXPECT_TRUE(view->PaneShown(true)) << c.name;
        frame.UpdateCommandUi();
        // After the refresh, both check marks follow the panes that are shown again.
        EXPECT_TRUE(frame.Action(BarConfigurationWindow)->isChecked()) << c.name;
        EXPECT_TRUE(frame.Action(BarLibraryWindow)->isChecked()) << c.name;
    }
}

// An operation that owns the link while a test looks at the menus.
class IdleTarget : public CommandTarget {
public:
    // Ignores every answer and the end of the sequence; it only occupies the sequence.
    void OnResponse(RemoteCommand&, int) override {}
    void OnSequenceEnd() override {}
};

TEST(FrameTest, RestoreDefaultViewDisabledWhileASequenceRuns)
{
    ShellInstance shell;
    StartInMode(shell, ModeRemote);
    CMainFrame& frame = *shell.App().MainFrame();
    frame.UpdateCommandUi();
    EXPECT_TRUE(frame.Action(cmd_id::RestoreDefaultView)->isEnabled());
    IdleTarget target;
    // Beginning a sequence with a target disables Restore Default View until End.
    shell.App().Link().Sequence().Begin(&target, 3);
    frame.UpdateCommandUi();
    EXPECT_FALSE(frame.Action(cmd_id::RestoreDefaultView)->isEnabled());
    shell.App().Link().Sequence().End();
    frame.UpdateCommandUi();
    EXPECT_TRUE(frame.Action(cmd_id::RestoreDefaultView)->isEnabled());
}

// The configuration mode shows its documents in the view's two panes; no
// empty docking bar stands beside them, and the View menu's "Configuration"
// and "Library" show or hide the panes (the last one stays).
TEST(FrameTest, ConfigurationWindowsAreTheViewsPanes)
{
    ShellInstance shell;
    StartInMode(shell, ModeConfiguration);
    CMainFrame& frame = *shell.App().MainFrame();
    // In configuration mode these three docking bars stay hidden, since the documents are shown in
    // the view's panes.
    for (int id : {BarConfigurationWindow, BarLibraryWindow, BarDatabase}) {
        EXPECT_FALSE(frame.Bars().IsShown(id)) << id;
        EXPECT_FALSE(frame.Bars().Bar(id)->isVisible()) << id;
    }
    auto* view = qobject_cast<CConfigView*>(frame.View());
    ASSERT_NE(view, nullptr);
    frame.UpdateCommandUi();
    EXPECT_TRUE(frame.Action(BarLibraryWindow)->isChecked());
    frame.Action(BarLibraryWindow)->trigger();
    frame.UpdateCommandUi();
    // Hiding the library pane also clears its menu check.
    EXPECT_FALSE(view->PaneShown(true));
    EXPECT_FALSE(frame.Action(BarLibraryWindow)->isChecked());
    // The configuration pane is now the only one shown, so its item leaves it visible; the library
    // item then brings the library pane back.
    frame.Action(BarConfigurationWindow)->trigger();
    EXPECT_TRUE(view->PaneShown(false));
    frame.Action(BarLibraryWindow)->trigger();
    EXPECT_TRUE(view->PaneShown(true));
}

TEST(FrameTest, BarLayoutIsSavedAndRestoredPerMode)
{
    ShellInstance shell;
    StartInMode(shell, ModeRemote);
    // Exit stores the remote layout under "Remote/Bar Layout" together with the window placement,
    // and Reread reads the file back.
    shell.App().MainFrame()->Bars().SetAutoHide(BarDatabase, false);
    shell.Exit();
    EXPECT_FALSE(shell.Reread()->Store().value(QStringLiteral("Remote/Bar Layout")).toByteArray().isEmpty());
    EXPECT_FALSE(shell.Reread()->Binary(settings::WindowPlacement).isEmpty());

    // A second shell on the same user settings file restores the changed Database bar and the
    // still auto-hidden General bar.
    ShellInstance again(shell.UserSettingsPath());
    ASSERT_TRUE(again.Start());
    ControlBars& bars = again.App().MainFrame()->Bars();
    EXPECT_FALSE(bars.IsAutoHide(BarDatabase));
    EXPECT_TRUE(bars.IsShown(BarDatabase));
    EXPECT_TRUE(bars.IsAutoHide(BarGeneral));
    // Closed while disconnected, the saved layout still holds the live bars;
    // they are hidden again until the live signal runs.
    EXPECT_FALSE(bars.IsShown(BarStoring));
    again.App().ShowLiveBars(true);
    EXPECT_TRUE(bars.IsShown(BarStoring));
}

TEST(FrameTest, ScreenshotsOfBothModes)
{
    // Images are saved only when ZEV_SCREENSHOT_DIR is set; the grabs run in every case and must
    // not be null.
    const QString directory = qEnvironmentVariable("ZEV_SCREENSHOT_DIR");
    struct Shot {
        int mode;
        const char* theme;
    };
    // Configuration mode is shot in one theme and remote mode in two; the theme is written to the
    // settings before Start.
    for (const Shot& look : {Shot{ModeConfiguration, "Studio2005"}, Shot{ModeRemote, "Studio2005"}, Shot{ModeRemote, "XP"}}) {
        const int mode = look.mode;
        ShellInstance shell;
        shell.Settings().SetText(settings::UserInterfaceTheme, QLatin1String(look.theme));
        StartInMode(shell, mode);
        CMainFrame& frame = *shell.App().MainFrame();
        // A fixed size gives images of the same dimensions on every run.
        frame.resize(1180, 760);
        if (mode == ModeRemote) {
            // Takes the Database and dataset view options bars out of auto-hide so they appear
            // docked in the shot.
            frame.Bars().SetAutoHide(BarDatabase, false);
            frame.Bars().SetAutoHide(BarDatasetViewOptions, false);
        }
        frame.ShowMessage(QStringLiteral(" "));
        // Let pending layout requests settle, as the event loop would.
        QCoreApplication::processEvents();
        const QPixmap shot = frame.grab();
        EXPECT_FALSE(shot.isNull());
        if (!directory.isEmpty())
            shot.save(QDir(directory).filePath(QStringLiteral("mainframe-mode%1-%2.png").arg(mode).arg(QLatin1String(look.theme))));
    }
    QTemporaryDir dir;
    QSettings store(dir.filePath(QStringLiteral("s.ini")), QSettings::IniFormat);
    StartupDialog startup(ModeRemote);
    // Ports 1, 3 and 225 fill the port list.
    CommSettingsDialog communication(store, std::vector<int>{1, 3, 225});
    EditPasswordDialog password;
    // Each dialog is shown, left to settle and grabbed; its image is named after its window title
    // without spaces.
    for (QWidget* dialog : std::initializer_list<QWidget*>{&startup, &communication, &password}) {
        dialog->show();
        QCoreApplication::processEvents();
        const QPixmap shot = dialog->grab();
        EXPECT_FALSE(shot.isNull());
        if (!directory.isEmpty())
            shot.save(QDir(directory).filePath(dialog->windowTitle().remove(QLatin1Char(' ')) + QStringLiteral(".png")));
    }
}

// A translator that knows only the file dialogs' filter names, whatever
// their context.
class FilterTranslator : public QTranslator {
public:
    // Matches on the source text alone and ignores context, disambiguation and plural. Any other
    // text gets an empty string, which Qt treats as having no translation.
    QString translate(const char*, const char* sourceText, const char*, int) const override
    {
        static const std::map<QString, QString> texts = {
            {QStringLiteral("Configuration Files (*.zvc)"), QStringLiteral("Konfigurationsdateien (*.zvc)")},
            {QStringLiteral("Library Files (*.zvl)"), QStringLiteral("Bibliotheksdateien (*.zvl)")},
            {QStringLiteral("Database Files (*.zvd)"), QStringLiteral("Datenbankdateien (*.zvd)")},
        };
        const auto found = texts.find(QString::fromUtf8(sourceText));
        return found != texts.end() ? found->second : QString();
    }
    // Reports itself as not empty, because it loads no file but still answers these texts.
    bool isEmpty() const override { return false; }
};

TEST(FrameTest, FileDialogFiltersAreTranslated)
{
    FilterTranslator translator;
    // Installed before the shell starts and removed as soon as the names are read, so other tests
    // see no translation.
    QCoreApplication::installTranslator(&translator);
    ShellInstance shell;
    StartInMode(shell, ModeRemote);
    QStringList filters;
    for (const auto& docTemplate : shell.App().Templates())
        filters << docTemplate->FilterName();
    QCoreApplication::removeTranslator(&translator);
    EXPECT_EQ(filters, (QStringList{QStringLiteral("Konfigurationsdateien (*.zvc)"),
                                    QStringLiteral("Bibliotheksdateien (*.zvl)"),
                                    QStringLiteral("Datenbankdateien (*.zvd)")}));
    // The extension and the type identifier stay as they are.
    ASSERT_FALSE(shell.App().Templates().empty());
    // The last template is the database template; its extension stays untranslated.
    EXPECT_EQ(shell.App().Templates().back()->Extension(), QStringLiteral(".zvd"));
}

} // namespace
} // namespace zev::test
