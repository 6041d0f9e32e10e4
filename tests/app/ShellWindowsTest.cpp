// The main window as a new user meets it: one window only, closing it ends
// the program, every menu reachable by its own key, the menu bar never lost,
// named bar buttons and the help.
#include "ShellFixture.h"

#include "app/CMainFrame.h"
#include "app/CommandIds.h"
#include "app/ControlBars.h"
#include "app/HelpManual.h"
#include "core/SettingsKeys.h"
#include "core/WorkingMode.h"
#include "link/InstrumentState.h"
#include "remote/RemoteOperation.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

namespace zev::test {
namespace {

using namespace zev::cmd_id;

// Because `ASSERT_TRUE` in a void helper returns only from the helper, a failed start does not
// stop the calling test, which then carries on with the unstarted shell.
void StartInMode(ShellInstance& shell, int mode)
{
    shell.Settings().SetInteger(settings::DefaultMode, mode);
    shell.Settings().SetInteger(settings::DefaultModeSelected, 1);
    ASSERT_TRUE(shell.Start());
}

// The character after a single "&" of a menu text, lower case; 0 when none.
QChar Mnemonic(const QString& text)
{
    // The bound `i + 1 < size` means a trailing "&" has no character after it and counts as no
    // mnemonic. In "Save &&As &Copy" the "&&" at 5 is skipped and the "&" at 10 gives 'c'; "&File"
    // gives 'f'.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (text[i + 1] != QLatin1Char('&'))
            return text[i + 1].toLower();
        ++i; // "&&" is a literal "&"
    }
    return QChar();
}

// Every menu (the menu bar and each menu below it) gives each of its items a
// mnemonic of its own.
void ExpectUniqueMnemonics(const QList<QAction*>& actions, const QString& where)
{
    // Each call has its own table, so a submenu may reuse a key its parent menu uses; only
    // siblings must differ.
    QHash<QChar, QString> seen;
    for (QAction* action : actions) {
        // Separators and hidden actions are not checked, so a hidden item may share a key or have
        // none.
        if (action->isSeparator() || !action->isVisible())
            continue;
        const QChar key = Mnemonic(action->text());
        EXPECT_FALSE(key.isNull()) << where.toStdString() << ": no mnemonic in " << action->text().toStdString();
        if (!key.isNull()) {
            EXPECT_FALSE(seen.contains(key)) << where.toStdString() << ": Alt+" << QString(key).toStdString()
                                             << " for both " << seen.value(key).toStdString() << " and "
                                             << action->text().toStdString();
            // The entry is overwritten on a duplicate, so a third item with the same key is
            // reported against the second one.
            seen.insert(key, action->text());
        }
        if (QMenu* menu = action->menu())
            ExpectUniqueMnemonics(menu->actions(), where + QStringLiteral(" > ") + action->text());
    }
}

// Records every URL the help asks to open instead of starting a browser; `succeed` decides whether
// the help believes the page was opened.
class RecordingOpener : public UrlOpener {
public:
    bool Open(const QUrl& url) override
    {
        opened.append(url);
        return succeed;
    }
    QList<QUrl> opened;
    bool succeed = true;
};

// The manual as the build put it beside the program.
class ManualDir {
public:
    // The default is the build-time manual folder; the destructor unsets the variable instead of
    // restoring an earlier value, so nested guards end with no folder set.
    explicit ManualDir(const QString& directory = QStringLiteral(ZEV_MANUAL_DIR))
    {
        qputenv("ZEVPC_MANUAL_DIR", directory.toLocal8Bit());
    }
    ~ManualDir() { qunsetenv("ZEVPC_MANUAL_DIR"); }
};

TEST(ShellWindowsTest, StartViewStaysInsideTheFrameAfterTheStartupScreen)
{
    ShellInstance shell;
    // Fresh settings make the startup screen appear, and the scripted dialog answers it with the
    // remote mode.
    shell.dialogs.chosenMode = ModeRemote; // fresh settings: the startup screen asks
    ASSERT_TRUE(shell.Start());
    ASSERT_EQ(shell.dialogs.startupScreens.size(), 1u);
    CMainFrame* frame = shell.App().MainFrame();
    // Besides the frame and menus, every other top-level widget has to stay hidden, and none may
    // be the start view turned into a window.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        EXPECT_NE(window->objectName(), QStringLiteral("initView")) << "the start view became a window";
        if (window != frame && !window->inherits("QMenu")) {
            EXPECT_FALSE(window->isVisible()) << window->metaObject()->className();
        }
    }
    // Back to the start view and away from it again.
    QWidget* view = frame->View();
    // Passing null brings the start view back; setting a new widget then moves away from it, and
    // neither step may leave the start view as a window.
    frame->SetView(nullptr);
    frame->SetView(new QWidget);
    for (QWidget* window : QApplication::topLevelWidgets())
        EXPECT_NE(window->objectName(), QStringLiteral("initView"));
    Q_UNUSED(view);
}

// Closing the main window ends the event loop (and with it the process, whose
// exit sequence follows), even while another window of the program is open.
TEST(ShellWindowsTest, ClosingTheMainWindowEndsTheEventLoop)
{
    ShellInstance shell;
    shell.dialogs.chosenMode = ModeRemote;
    ASSERT_TRUE(shell.Start());
    // A second visible window must not keep the event loop alive once the main window closes.
    QWidget other;
    other.setWindowTitle(QStringLiteral("another window"));
    other.show();
    constexpr int kStillRunning = 99;
    // The zero-delay timer runs once the loop has started; the 10-second guard ends a loop that
    // kept running with 99, so the test fails instead of hanging.
    QTimer::singleShot(0, shell.App().MainFrame(), [&shell] { shell.App().MainFrame()->close(); });
    QTimer::singleShot(10000, qApp, [] { QCoreApplication::exit(kStillRunning); });
    EXPECT_EQ(QApplication::exec(), 0) << "the event loop went on after the main window was closed";
    // After the close the application no longer has a main frame.
    EXPECT_EQ(shell.App().MainFrame(), nullptr);
}

TEST(ShellWindowsTest, EveryMenuOfEveryModeHasUniqueMnemonics)
{
    for (int mode : {ModeNone, ModeConfiguration, ModeRemote}) {
        SCOPED_TRACE(mode);
        ShellInstance shell;
        // The dialog answers `ModeNone`, which cancels the startup screen in the `ModeNone` case;
        // the other modes skip the screen through `StartInMode`.
        shell.dialogs.chosenMode = ModeNone;
        if (mode != ModeNone)
            StartInMode(shell, mode);
        else
            ASSERT_FALSE(shell.Start()); // cancelled startup screen: only the menus are looked at
        CMainFrame* frame = shell.App().MainFrame();
        // A cancelled start may leave no frame, and then there are no menus to check.
        if (frame == nullptr)
            continue;
        ExpectUniqueMnemonics(frame->menuBar()->actions(), QStringLiteral("menu bar of mode %1").arg(mode));
    }
}

TEST(ShellWindowsTest, HiddenMenuBarComesBackFromTheKeyboardAndTheToolbarMenu)
{
    ShellInstance shell;
    StartInMode(shell, ModeRemote);
    CMainFrame& frame = *shell.App().MainFrame();
    QWidget* target = frame.centralWidget();

    // The action toggles the menu bar; each block hides it first, then checks which keys bring it
    // back.
    frame.Action(ViewMenuBar)->trigger();
    ASSERT_FALSE(frame.menuBar()->isVisible());
    QTest::keyClick(target, Qt::Key_F10);
    EXPECT_TRUE(frame.menuBar()->isVisible());

    frame.Action(ViewMenuBar)->trigger();
    ASSERT_FALSE(frame.menuBar()->isVisible());
    // Alt pressed and released on its own shows the bar again.
    QTest::keyPress(target, Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(target, Qt::Key_Alt);
    EXPECT_TRUE(frame.menuBar()->isVisible());

    // Alt as part of a shortcut leaves the menu bar hidden.
    frame.Action(ViewMenuBar)->trigger();
    // Alt held while X is clicked counts as a shortcut, so the bar has to stay hidden.
    QTest::keyPress(target, Qt::Key_Alt, Qt::AltModifier);
    QTest::keyClick(target, Qt::Key_X, Qt::AltModifier);
    QTest::keyRelease(target, Qt::Key_Alt);
    EXPECT_FALSE(frame.menuBar()->isVisible());

    // The context menu of the toolbar offers it too.
    std::unique_ptr<QMenu> popup(static_cast<QMainWindow&>(frame).createPopupMenu());
    ASSERT_TRUE(popup->actions().contains(frame.Action(ViewMenuBar)));
    frame.Action(ViewMenuBar)->trigger();
    EXPECT_TRUE(frame.menuBar()->isVisible());
}

TEST(ShellWindowsTest, BarButtonsAreNamedAfterTheirBar)
{
    for (int mode : {ModeConfiguration, ModeRemote}) {
        ShellInstance shell;
        StartInMode(shell, mode);
        CMainFrame& frame = *shell.App().MainFrame();
        // Every bar of the mode has pin and close buttons whose accessible names are built from
        // the bar's window title.
        for (int id : frame.Bars().ModeBarIds()) {
            QDockWidget* dock = frame.Bars().Bar(id);
            const QString title = dock->windowTitle();
            SCOPED_TRACE(title.toStdString());
            auto* pin = dock->titleBarWidget()->findChild<QToolButton*>(QStringLiteral("barPin"));
            auto* close = dock->titleBarWidget()->findChild<QToolButton*>(QStringLiteral("barClose"));
            ASSERT_TRUE(pin != nullptr && close != nullptr);
            EXPECT_EQ(pin->accessibleName(), QStringLiteral("Pin the %1 bar").arg(title));
            EXPECT_EQ(close->accessibleName(), QStringLiteral("Close the %1 bar").arg(title));
        }
    }
    // For instance:
    ShellInstance shell;
    StartInMode(shell, ModeRemote);
    QDockWidget* database = shell.App().MainFrame()->Bars().Bar(BarDatabase);
    EXPECT_EQ(database->titleBarWidget()->findChild<QToolButton*>(QStringLiteral("barPin"))->accessibleName(),
              QStringLiteral("Pin the Database bar"));
}

TEST(ShellWindowsTest, LiveControlsOfTheViewHaveTooltips)
{
    ShellInstance shell;
    StartInMode(shell, ModeRemote);
    QWidget* view = shell.App().MainFrame()->View();
    // Without a remote view there are no live controls to check.
    if (view == nullptr)
        GTEST_SKIP() << "program built without the remote view";
    int buttons = 0;
    for (QToolButton* button : view->findChildren<QToolButton*>()) {
        if (button->text() == QLatin1String("Live Signal") || button->text() == QLatin1String("Hold")) {
            ++buttons;
            EXPECT_FALSE(button->toolTip().isEmpty()) << button->text().toStdString();
        }
    }
    // Exactly one "Live Signal" and one "Hold" button are expected.
    EXPECT_EQ(buttons, 2);
    auto* modeBox = view->findChild<QComboBox*>();
    ASSERT_NE(modeBox, nullptr);
    EXPECT_FALSE(modeBox->toolTip().isEmpty());
}

TEST(ShellWindowsTest, ModeSubMenuMarksTheCurrentMode)
{
    ShellInstance shell;
    StartInMode(shell, ModeRemote);
    CMainFrame& frame = *shell.App().MainFrame();
    for (int id : {ModeSpectrum, ModeSafety, ModeUmts, ModeTime})
        EXPECT_TRUE(frame.Action(id)->isCheckable()) << id;
    RemoteOperation* remote = shell.App().Remote();
    ASSERT_NE(remote, nullptr);
    // The instrument state is changed directly and `UpdateCommandUi` refreshes the checks, so only
    // the matching mode action is checked.
    remote->State().mode = InstrumentState::ModeTime;
    frame.UpdateCommandUi();
    EXPECT_TRUE(frame.Action(ModeTime)->isChecked());
    EXPECT_FALSE(frame.Action(ModeSpectrum)->isChecked());
    remote->State().mode = InstrumentState::ModeSpectrum;
    frame.UpdateCommandUi();
    EXPECT_TRUE(frame.Action(ModeSpectrum)->isChecked());
    EXPECT_FALSE(frame.Action(ModeTime)->isChecked());
}

TEST(ShellWindowsTest, F1AndHelpTopicsOpenTheManualPageOfTheMode)
{
    ManualDir manual;
    const struct {
        int mode;
        const char* page;
    } cases[] = {{ModeRemote, "remote-mode.html"}, {ModeConfiguration, "configuration-mode.html"}};
    for (const auto& c : cases) {
        ShellInstance shell;
        StartInMode(shell, c.mode);
        CMainFrame& frame = *shell.App().MainFrame();
        RecordingOpener opener;
        // Each case has its own shell, and the recording opener replaces the browser for that
        // frame's manual.
        frame.Manual().SetOpener(&opener);
        EXPECT_EQ(frame.Action(Help)->shortcut(), QKeySequence(Qt::Key_F1));
        frame.Action(Help)->trigger();
        frame.Action(HelpFinder)->trigger();
        const QUrl expected = QUrl::fromLocalFile(QDir(QStringLiteral(ZEV_MANUAL_DIR)).filePath(QLatin1String(c.page)));
        // Help and Help Topics each open the mode's page once, so two equal URLs are recorded.
        EXPECT_EQ(opener.opened, (QList<QUrl>{expected, expected}));
        EXPECT_TRUE(QFile::exists(expected.toLocalFile()));
        EXPECT_TRUE(shell.prompt.asked.isEmpty()) << shell.prompt.asked.join(QLatin1Char('|')).toStdString();
    }
}

TEST(ShellWindowsTest, ContextHelpOpensThePageOfTheFocusedWindow)
{
    ManualDir manual;
    ShellInstance shell;
    StartInMode(shell, ModeRemote);
    CMainFrame& frame = *shell.App().MainFrame();
    RecordingOpener opener;
    frame.Manual().SetOpener(&opener);
    QDockWidget* database = frame.Bars().Bar(BarDatabase);
    // The database dock's widget leads to the database anchor of the bars page.
    ASSERT_TRUE(frame.Manual().ShowContext(database->widget()));
    ASSERT_EQ(opener.opened.size(), 1);
    EXPECT_EQ(opener.opened[0].fileName(), QStringLiteral("bars.html"));
    EXPECT_EQ(opener.opened[0].fragment(), QStringLiteral("database"));
}

TEST(ShellWindowsTest, HelpNamesTheReasonWhenItCannotOpen)
{
    ShellInstance shell;
    StartInMode(shell, ModeRemote);
    CMainFrame& frame = *shell.App().MainFrame();
    RecordingOpener opener;
    frame.Manual().SetOpener(&opener);
    {
        // No manual where the program looks for it.
        QTemporaryDir empty;
        // The inner scope ends this guard, which unsets the variable, before the next one sets it
        // again.
        ManualDir manual(empty.path());
        frame.Action(HelpFinder)->trigger();
        EXPECT_TRUE(opener.opened.isEmpty());
        // With no manual nothing is opened, and the user gets the general message.
        EXPECT_EQ(shell.prompt.asked, QStringList{QStringLiteral("Unable to start the help for this program.")});
    }
    {
        // A manual, but no browser: the message says where the manual is.
        ManualDir manual;
        // The opener is called but reports failure, so the message names the page instead.
        opener.succeed = false;
        shell.prompt.asked.clear();
        frame.Action(HelpFinder)->trigger();
        ASSERT_EQ(shell.prompt.asked.size(), 1);
        EXPECT_NE(shell.prompt.asked[0], QStringLiteral("Unable to start the help for this program."));
        EXPECT_TRUE(shell.prompt.asked[0].contains(QStringLiteral("remote-mode.html")));
    }
}

// Without a web browser, F1 in a dialog, modal or not, says where the page is.
TEST(ShellWindowsTest, F1InADialogNamesTheManualPageWithoutABrowser)
{
    ManualDir manual;
    ShellInstance shell;
    StartInMode(shell, ModeRemote);
    CMainFrame& frame = *shell.App().MainFrame();
    RecordingOpener opener;
    opener.succeed = false;
    frame.Manual().SetOpener(&opener);
    for (const bool modal : {false, true}) {
        QDialog dialog(&frame);
        // The field is a child of the dialog, so it goes with the dialog at the end of each pass.
        auto* field = new QLineEdit(&dialog);
        dialog.setWindowModality(modal ? Qt::ApplicationModal : Qt::NonModal);
        dialog.show();
        shell.prompt.asked.clear();
        // F1 goes to a field inside the dialog, so the help is reached from a dialog whether or
        // not it blocks the main window.
        QTest::keyClick(field, Qt::Key_F1);
        ASSERT_EQ(shell.prompt.asked.size(), 1) << (modal ? "modal" : "non-modal");
        EXPECT_TRUE(shell.prompt.asked[0].contains(QStringLiteral("remote-mode.html")))
            << shell.prompt.asked[0].toStdString();
    }
}

// Every page the program opens is in the built manual with its anchor, and
// every link and picture of the manual leads to a file that is there.
TEST(ShellWindowsTest, BuiltManualHasEveryPageAndNoBrokenLink)
{
    const QDir manual(QStringLiteral(ZEV_MANUAL_DIR));
    // A file that cannot be opened reads as an empty string, which the checks below treat as a
    // missing page.
    auto read = [&manual](const QString& file) {
        QFile page(manual.filePath(file));
        return page.open(QIODevice::ReadOnly) ? QString::fromUtf8(page.readAll()) : QString();
    };
    for (const QString& page : HelpManual::KnownPages()) {
        // A known page splits at '#': "bars.html#database" gives the file "bars.html" and the
        // anchor "database", while "remote-mode.html" gives an empty anchor that is not checked.
        const QString file = page.section(QLatin1Char('#'), 0, 0);
        const QString anchor = page.section(QLatin1Char('#'), 1);
        const QString text = read(file);
        EXPECT_FALSE(text.isEmpty()) << page.toStdString();
        if (!anchor.isEmpty()) {
            // The anchor must appear as a double-quoted id attribute in the page.
            EXPECT_TRUE(text.contains(QStringLiteral("id=\"%1\"").arg(anchor))) << page.toStdString();
        }
    }
    // Only double-quoted `href` and `src` values are captured.
    const QRegularExpression reference(QStringLiteral("(?:href|src)=\"([^\"]+)\""));
    const QStringList pages = manual.entryList({QStringLiteral("*.html")});
    // At least eight HTML pages have to be in the built manual.
    EXPECT_GE(pages.size(), 8);
    for (const QString& file : pages) {
        const QString text = read(file);
        for (auto it = reference.globalMatch(text); it.hasNext();) {
            const QString target = it.next().captured(1);
            // Web and mail links are skipped; the "http" prefix covers "https" as well.
            if (target.startsWith(QLatin1String("http")) || target.startsWith(QLatin1String("mailto:")))
                continue;
            const QString targetFile = target.section(QLatin1Char('#'), 0, 0);
            const QString anchor = target.section(QLatin1Char('#'), 1);
            // A link such as "#top" has no file part and resolves to the page it is on.
            const QString resolved = targetFile.isEmpty() ? file : targetFile;
            EXPECT_TRUE(QFile::exists(manual.filePath(resolved))) << file.toStdString() << " -> " << target.toStdString();
            // Anchors are checked only in HTML targets; pictures and other files only have to
            // exist.
            if (!anchor.isEmpty() && resolved.endsWith(QLatin1String(".html"))) {
                EXPECT_TRUE(read(resolved).contains(QStringLiteral("id=\"%1\"").arg(anchor)))
                    << file.toStdString() << " -> " << target.toStdString();
            }
        }
    }
}

} // namespace
} // namespace zev::test
