/*
 * Builds and drives the main window around one table of QActions, one per command id, gathered
 * from the program menu plus a few keyboard-only ids. Every action trigger goes through OnAction
 * to the router, which also serves the frame's own handlers in m_frameCommands. SetWorkingMode
 * rebuilds the menus, toolbar and shortcuts from that shared table. UpdateCommandUi pulls enabled
 * and checked states from the router on a timer, when a menu opens, after each command and on
 * link, sequence and theme notifications. Window placement and bar layout are loaded once by
 * ActivateLayout after a mode is set, and saved once by SaveLayout.
 */
#include "CMainFrame.h"

#include "CInitView.h"
#include "CZEVPCApp.h"
#include "app/database/DatabaseDocument.h"
#include "CommandIds.h"
#include "ControlBars.h"
#include "HelpManual.h"
#include "MenuBarRecall.h"
#include "MenuModel.h"
#include "bars/BarPanel.h"
#include "bars/SharedStoring.h"
#include "core/AppSettings.h"
#include "core/Hints.h"
#include "core/Notifier.h"
#include "core/SettingsKeys.h"
#include "core/WorkingMode.h"
#include "link/InstrumentLink.h"
#include "remote/RemoteOperation.h"
#include "ui/config/CConfigView.h"
#include "ui/FileDialogs.h"

#include "core/Prompt.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QDockWidget>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTimer>
#include <QToolBar>
#include <QUrl>

namespace zev {
namespace {

using namespace cmd_id;

// Period of the polling timer. At 300 ms every action's state is refreshed about three times a
// second, whether or not anything changed.
constexpr int kCommandUiIntervalMs = 300;

// Help topics of the working modes.
int HelpTopic(int mode)
{
    // Any mode other than these two, including no mode, gets the default topic.
    switch (mode) {
    case ModeConfiguration:
        return 1049;
    case ModeRemote:
        return 1065;
    default:
        return 1000;
    }
}

// Gives the base name later expanded to :/icons/<name>.svg in CreateActions. An empty result means
// the action gets no icon. Several ids share one icon; FileNew and DatabaseNew both use "new".
QString IconFor(int id)
{
    switch (id) {
    case FileNew:
    case DatabaseNew:
        return QStringLiteral("new");
    case FileOpen:
    case DatabaseOpen:
        return QStringLiteral("open");
    case FileSave:
        return QStringLiteral("save");
    case FilePrint:
        return QStringLiteral("print");
    case EditCut:
        return QStringLiteral("cut");
    case EditCopy:
        return QStringLiteral("copy");
    case EditPaste:
        return QStringLiteral("paste");
    case LiveSignal:
        return QStringLiteral("live");
    case Hold:
        return QStringLiteral("hold");
    case Refresh:
        return QStringLiteral("refresh");
    case StopTransmission:
        return QStringLiteral("stop");
    case CommunicationSettings:
        return QStringLiteral("port");
    case AppAbout:
        return QStringLiteral("about");
    case ImportFromDevice:
    case TransferFromDevice:
        return QStringLiteral("fromdevice");
    case TransferToDevice:
        return QStringLiteral("todevice");
    case ExportDatasets:
        return QStringLiteral("export");
    case UpdateFirmware:
        return QStringLiteral("firmware");
    case HelpFinder:
        return QStringLiteral("help");
    default:
        return QString();
    }
}

// Collects every command of the menu, including sub-menus.
void CollectCommands(const std::vector<MenuEntry>& entries, QHash<int, MenuEntry>& out)
{
    // Depth-first walk. The first entry seen for an id wins, so a command listed twice keeps the
    // text, tip and checkability of its first appearance. Children are walked for every kind of
    // entry.
    for (const MenuEntry& entry : entries) {
        if (entry.kind == MenuEntry::Command && !out.contains(entry.id))
            out.insert(entry.id, entry);
        CollectCommands(entry.children, out);
    }
}

} // namespace

CMainFrame::CMainFrame(CZEVPCApp& app, QWidget* parent) : QMainWindow(parent), m_app(app)
{
    setObjectName(QStringLiteral("mainFrame"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/zevpc.svg")));
    setDockOptions(QMainWindow::AnimatedDocks | QMainWindow::AllowNestedDocks | QMainWindow::AllowTabbedDocks);
    // Closing the window destroys the frame, and its destructor then saves the layout.
    setAttribute(Qt::WA_DeleteOnClose);

    // The frame keeps this widget for its whole life; SetView swaps it out and back rather than
    // deleting it.
    m_initView = new CInitView(this);
    setCentralWidget(m_initView);

    CreateActions();
    RegisterFrameCommands();
    menuBar()->setObjectName(QStringLiteral("menuBar130"));
    m_toolBar = addToolBar(tr("Toolbar"));
    m_toolBar->setObjectName(QStringLiteral("toolBar"));
    m_toolBar->setIconSize(QSize(20, 20));
    m_toolBar->setAllowedAreas(Qt::TopToolBarArea | Qt::BottomToolBarArea);
    // The toolbar's own toggle is hidden from Qt's menus; the ViewToolBar command toggles it
    // instead.
    m_toolBar->toggleViewAction()->setVisible(false);
    m_status = new StatusPanes(statusBar());
    statusBar()->setObjectName(QStringLiteral("statusBar"));
    statusBar()->setSizeGripEnabled(true);
    m_bars = new ControlBars(this, ModeNone);
    new MenuBarRecall(this);
    m_help = new HelpManual(m_app.GetPrompt(), this);

    // Frame commands are added as back handlers before the application's commands.
    m_router.AddBackHandler(&m_frameCommands);
    m_router.AddBackHandler(&m_app.Commands());
    // Runs only after the start view, toolbar and bars exist, since it uses all of them. The
    // application calls it again once a mode is chosen.
    SetWorkingMode(ModeNone);

    // Notifications only refresh command states, as filtered in OnNotification. Announced text
    // goes to the status panes as a result.
    connect(&m_app.GetNotifier(), &Notifier::notified, this, [this](int code, void*) { OnNotification(code); });
    connect(&m_app.GetNotifier(), &Notifier::announced, this, [this](const QString& text) { m_status->ShowResult(text); });
    // Toolbar buttons follow the command states, as menus do when they open.
    auto* timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, &CMainFrame::UpdateCommandUi);
    timer->start(kCommandUiIntervalMs);

    // File dialogs remember their folders in the program's settings.
    UseFileDialogStore(&m_app.Settings().Store());
    // Gives an initial place before any mode is known; ActivateLayout later applies the kept
    // placement.
    PlaceDefault();
}

CMainFrame::~CMainFrame()
{
    // SaveLayout guards itself, so after closeEvent has saved, this call does nothing.
    SaveLayout();
    UseFileDialogStore(nullptr);
}

void CMainFrame::CreateActions()
{
    QHash<int, MenuEntry> commands;
    // Duplicates across menus collapse to one action per id.
    CollectCommands(ProgramMenu(), commands);
    // Commands reached only by keyboard.
    for (int id : {ContextHelp, Help, ServiceMode, TransferFromDevice, TransferToDevice}) {
        if (!commands.contains(id)) {
            MenuEntry entry;
            entry.id = id;
            commands.insert(id, entry);
        }
    }
    // These two get fixed texts, whatever the menu said.
    commands[TransferFromDevice].text = tr("Transfer From ZEV To PC");
    commands[TransferToDevice].text = tr("Transfer From PC To ZEV");
    for (auto it = commands.cbegin(); it != commands.cend(); ++it) {
        const MenuEntry& entry = it.value();
        auto* action = new QAction(this);
        action->setObjectName(QStringLiteral("command%1").arg(entry.id));
        action->setText(MenuLabel(entry.text));
        action->setStatusTip(entry.statusTip);
        action->setCheckable(entry.checkable);
        // Shortcuts fire anywhere in this window, docked bars included, not only when the menu has
        // focus.
        action->setShortcutContext(Qt::WindowShortcut);
        const QString icon = IconFor(entry.id);
        if (!icon.isEmpty())
            action->setIcon(QIcon(QStringLiteral(":/icons/%1.svg").arg(icon)));
        const int id = entry.id;
        // The id is copied out of the entry so the lambda captures a plain value rather than a
        // reference into the hash.
        connect(action, &QAction::triggered, this, [this, id] { OnAction(id); });
        m_actions.insert(id, action);
        // Shortcuts work without the menu bar (which the user may hide).
        addAction(action);
    }
}

void CMainFrame::RegisterFrameCommands()
{
    auto barCommand = [this](int id) {
        // A bar command toggles its bar, and its checked state mirrors whether the bar is shown.
        m_frameCommands.Add(id, [this, id] { ToggleBar(id); }, [this, id](CommandState& state) {
            state.checked = m_bars->IsShown(id);
            // The live-display bars come with the live signal.
            state.enabled = !(m_mode == ModeRemote && ControlBars::IsLiveBar(id) && m_bars->LiveBarsHidden());
        });
    };
    for (int id : ControlBars::AllBarIds())
        barCommand(id);
    m_frameCommands.Add(ViewMenuBar, [this] { menuBar()->setVisible(!menuBar()->isVisible()); },
                        [this](CommandState& s) { s.checked = menuBar()->isVisible(); });
    m_frameCommands.Add(ViewToolBar, [this] { m_toolBar->setVisible(!m_toolBar->isVisible()); },
                        [this](CommandState& s) { s.checked = m_toolBar->isVisible(); });
    m_frameCommands.Add(ViewStatusBar, [this] { statusBar()->setVisible(!statusBar()->isVisible()); },
                        [this](CommandState& s) { s.checked = statusBar()->isVisible(); });
    m_frameCommands.Add(cmd_id::RestoreDefaultView, [this] { this->RestoreDefaultView(); }, [this](CommandState& s) {
        InstrumentLink& link = m_app.Link();
        // Disabled in remote mode while the link is connecting or a sequence has a target. Every
        // other case leaves it enabled.
        s.enabled = !(m_mode == ModeRemote && (link.Link().State() == LinkState::Connecting ||
                                               link.Sequence().Target() != nullptr));
    });
    m_frameCommands.Add(ChangeTheme, [this] { m_app.ChangeTheme(); });
    m_frameCommands.Add(SwitchToConfiguration, [this] { m_app.SwitchWorkingMode(ModeConfiguration); });
    m_frameCommands.Add(SwitchToRemote, [this] { m_app.SwitchWorkingMode(ModeRemote); });
    // All three help ids open the same topic, chosen by the mode at the time of the call.
    for (int id : {HelpFinder, Help, DefaultHelp})
        m_frameCommands.Add(id, [this] { ShowHelp(HelpTopic(m_mode)); });
    // The focused widget is read when the command runs, so help follows whatever has the keyboard.
    m_frameCommands.Add(ContextHelp, [this] { m_help->ShowContext(QApplication::focusWidget()); });
}

void CMainFrame::SetWorkingMode(int mode)
{
    // Set first, because BuildMenus, BuildToolBar, ApplyAccelerators and the state callbacks all
    // read m_mode.
    m_mode = mode;
    m_bars->SetMode(mode);
    setWindowTitle(MainWindowTitle(mode));
    m_initView->SetCaption(MainWindowTitle(mode));
    BuildMenus();
    BuildToolBar();
    ApplyAccelerators();
    UpdateCommandUi();
}

void CMainFrame::BuildMenus()
{
    // The shared actions are parented to the frame, so a rebuild only changes where they appear.
    menuBar()->clear();
    // This is a std::function, so the lambda can call itself for submenus.
    std::function<void(QMenu*, const std::vector<MenuEntry>&)> fill = [&](QMenu* menu,
                                                                         const std::vector<MenuEntry>& entries) {
        for (const MenuEntry& entry : entries) {
            switch (entry.kind) {
            case MenuEntry::Separator:
                menu->addSeparator();
                break;
            case MenuEntry::SubMenu:
                fill(menu->addMenu(entry.text), entry.children);
                break;
            case MenuEntry::RecentFiles:
                AddRecentFilesMenu(menu->addMenu(entry.text), entry.statusTip);
                break;
            case MenuEntry::Command:
                if (QAction* action = m_actions.value(entry.id)) {
                    // The same command may appear with another text elsewhere
                    // ("Copy" and "Copy To Clipboard"); each menu keeps its own.
                    if (action->text() == MenuLabel(entry.text)) {
                        menu->addAction(action);
                    } else {
                        // An alias is a separate QAction that triggers the same id. It is not in
                        // m_actions, so the timer never updates it. Its enabled state is refreshed
                        // only when its menu opens, and it has no checked state.
                        auto* alias = menu->addAction(MenuLabel(entry.text));
                        alias->setStatusTip(entry.statusTip);
                        alias->setIcon(action->icon());
                        const int id = entry.id;
                        connect(alias, &QAction::triggered, this, [this, id] { OnAction(id); });
                        connect(menu, &QMenu::aboutToShow, alias, [this, alias, id] {
                            const CommandState state = m_router.State(id);
                            alias->setEnabled(state.enabled);
                        });
                    }
                }
                break;
            }
        }
        // Every menu, submenus included, refreshes all states as it opens.
        connect(menu, &QMenu::aboutToShow, this, &CMainFrame::UpdateCommandUi);
    };
    // Only top-level submenus become menu bar entries. Top-level commands and separators are
    // skipped.
    for (const MenuEntry& top : MenuForMode(ProgramMenu(), m_mode)) {
        if (top.kind == MenuEntry::SubMenu)
            fill(menuBar()->addMenu(top.text), top.children);
    }
}

void CMainFrame::BuildToolBar()
{
    m_toolBar->clear();
    for (int id : ToolbarForMode(m_mode)) {
        // Id 0 marks a separator in the toolbar list. Ids without an action are skipped.
        if (id == 0) {
            m_toolBar->addSeparator();
        } else if (QAction* action = m_actions.value(id)) {
            m_toolBar->addAction(action);
            // A tooltip that is empty or the same as the text is replaced by the text without its
            // ampersands, so "&Save" shows "Save". Any other tooltip is kept.
            if (action->toolTip().isEmpty() || action->toolTip() == action->text())
                action->setToolTip(QString(action->text()).remove(QLatin1Char('&')));
        }
    }
}

void CMainFrame::ApplyAccelerators()
{
    // Every shortcut is cleared first, so keys of the previous mode don't stay on actions the new
    // mode doesn't bind.
    for (QAction* action : std::as_const(m_actions))
        action->setShortcuts({});
    for (const Accelerator& accelerator : AcceleratorsForMode(m_mode)) {
        if (QAction* action = m_actions.value(accelerator.id))
            action->setShortcuts(accelerator.keys);
    }
}

void CMainFrame::OnAction(int id)
{
    m_router.Execute(id);
    // Refreshing right after the command shows its effect without waiting for the timer.
    UpdateCommandUi();
}

void CMainFrame::UpdateCommandUi()
{
    // Only the shared actions are covered; aliases update when their menu opens.
    for (auto it = m_actions.cbegin(); it != m_actions.cend(); ++it) {
        const CommandState state = m_router.State(it.key());
        QAction* action = it.value();
        action->setEnabled(state.enabled);
        if (action->isCheckable())
            action->setChecked(state.checked);
    }
}

void CMainFrame::ToggleBar(int id)
{
    m_bars->SetShown(id, !m_bars->IsShown(id));
}

void CMainFrame::SetView(QWidget* view)
{
    QWidget* old = centralWidget();
    // Re-setting the same view returns early, so it is neither deleted nor re-added.
    if (view == old)
        return;
    // The outgoing document view is deleted once control returns to the event loop, so a call that
    // came from that view can finish.
    if (old != nullptr && old != m_initView)
        old->deleteLater();
    // The start view is kept for later: taken out of the layout it stays a
    // hidden child of the frame, never a window of its own.
    if (old == m_initView) {
        // Taken out first because setCentralWidget deletes the widget it replaces.
        takeCentralWidget();
        m_initView->setParent(this);
        m_initView->hide();
    }
    if (view == nullptr) {
        setCentralWidget(m_initView);
        m_initView->show();
    } else {
        setCentralWidget(view);
    }
}

QWidget* CMainFrame::View() const
{
    QWidget* view = centralWidget();
    // The start view counts as no view.
    return view == m_initView ? nullptr : view;
}

void CMainFrame::ActivateLayout()
{
    // Runs once, and only after a mode is set. Calls before that, or any later call, return at
    // once.
    if (m_layoutLoaded || m_mode == ModeNone)
        return;
    AppSettings& settings = m_app.Settings();
    // Without a kept placement the default one, now with the frame's real
    // margins, is kept inside the screen the same way.
    const auto placement = WindowPlacement::Decode(settings.Binary(settings::WindowPlacement));
    ApplyPlacement(placement ? *placement : Placement());
    QSettings& store = settings.Store();
    const QString layoutKey = QStringLiteral("/Bar Layout");
    if (m_mode == ModeConfiguration) {
        // The configuration defaults are sized and stored under their own key before the user's
        // layout is loaded over them, so RestoreDefaultView can read them back.
        m_bars->ApplyDefaultSizes();
        store.setValue(QLatin1String(settings::LayoutConfigurationDefault) + layoutKey, m_bars->SaveLayout());
        m_bars->LoadLayout(store.value(QLatin1String(settings::LayoutConfiguration) + layoutKey).toByteArray());
    } else {
        // The first remote activation shows every mode bar with auto-hide on before any saved
        // layout is applied.
        if (!m_remoteLayoutPrepared) {
            m_remoteLayoutPrepared = true;
            for (int id : m_bars->ModeBarIds()) {
                m_bars->SetAutoHide(id, true);
                m_bars->SetShown(id, true);
            }
            m_bars->ApplyDefaultSizes();
        }
        m_bars->LoadLayout(store.value(QLatin1String(settings::LayoutRemote) + layoutKey).toByteArray());
        // Live bars always start hidden here; closeEvent unhides them before saving.
        m_bars->SetLiveBarsHidden(true);
    }
    m_layoutLoaded = true;
}

void CMainFrame::RestoreDefaultView()
{
    if (m_mode == ModeConfiguration) {
        // Reloads the defaults that ActivateLayout stored.
        m_bars->LoadLayout(m_app.Settings()
                               .Store()
                               .value(QLatin1String(settings::LayoutConfigurationDefault) + QStringLiteral("/Bar Layout"))
                               .toByteArray());
        // The View menu's "Configuration" and "Library" hide the view's panes.
        if (auto* view = qobject_cast<CConfigView*>(View())) {
            view->SetPaneShown(false, true);
            view->SetPaneShown(true, true);
        }
        return;
    }
    if (m_mode != ModeRemote)
        return;
    // Live-bar hiding and auto-hide are lifted while the bars dock to their default places.
    // Afterwards auto-hide comes back on for every mode bar, and the live bars return to the
    // hidden state they had.
    const bool liveHidden = m_bars->LiveBarsHidden();
    m_bars->SetLiveBarsHidden(false);
    for (int id : m_bars->ModeBarIds()) {
        m_bars->SetAutoHide(id, false);
        m_bars->SetShown(id, true);
    }
    m_bars->DockDefault();
    for (int id : m_bars->ModeBarIds())
        m_bars->SetAutoHide(id, true);
    m_bars->SetLiveBarsHidden(liveHidden);
    m_bars->ApplyDefaultSizes();
}

void CMainFrame::SaveLayout()
{
    // Saves once at most, and only after a layout was loaded, so a frame that never activated
    // leaves the stored layouts alone.
    if (!m_layoutLoaded || m_layoutSaved)
        return;
    m_layoutSaved = true;
    AppSettings& settings = m_app.Settings();
    settings.SetBinary(settings::WindowPlacement, Placement().Encode());
    QSettings& store = settings.Store();
    const QByteArray layout = m_bars->SaveLayout();
    const QString layoutKey = QStringLiteral("/Bar Layout");
    // With no mode, only the placement is written, not a bar layout.
    if (m_mode == ModeConfiguration) {
        store.setValue(QLatin1String(settings::LayoutConfiguration) + layoutKey, layout);
    } else if (m_mode == ModeRemote) {
        store.setValue(QLatin1String(settings::LayoutRemote) + layoutKey, layout);
    }
    settings.Sync();
}

void CMainFrame::ShowLiveBars(bool show)
{
    m_bars->SetLiveBarsHidden(!show);
}

void CMainFrame::SetUpRemoteView(RemoteOperation& remote)
{
    // The remote mode shows live data and stored datasets in one view.
    if (View() == nullptr)
        SetView(new CDatabaseView(remote.Model(), m_app.GetNotifier(), &remote, this));
    // This is null if the shown view is not a CDatabaseView.
    auto* view = qobject_cast<CDatabaseView*>(View());
    UseStoringOptionsStore(m_app.Settings().Store());
    InstallBarPanels(*m_bars, BarPanelContext{remote, DatabaseDocumentOf(m_app), view}, view);
}

void CMainFrame::BringToFront()
{
    // A minimized window is restored first, since raising it alone would leave it iconified.
    if (isMinimized())
        showNormal();
    show();
    raise();
    activateWindow();
    // A dialog open in this window is what the user must see.
    if (QWidget* modal = QApplication::activeModalWidget()) {
        modal->raise();
        modal->activateWindow();
    }
}

void CMainFrame::ShowHelp(int topic)
{
    m_help->ShowTopic(topic);
}

void CMainFrame::OnNotification(int code)
{
    // Only these hints refresh command states; every other code is ignored.
    switch (code) {
    case HINT_CONNECTED:
    case HINT_DISCONNECTED:
    case HINT_SEQUENCE_BEGIN:
    case HINT_SEQUENCE_END:
    case HINT_THEME_CHANGED:
        UpdateCommandUi();
        break;
    default:
        break;
    }
}

bool CMainFrame::event(QEvent* event)
{
    // Command descriptions go to the message pane, which honours pinning.
    if (event->type() == QEvent::StatusTip) {
        const QString tip = static_cast<QStatusTipEvent*>(event)->tip();
        m_status->ShowMessage(tip.isEmpty() ? IdleStatusText() : tip);
        return true;
    }
    return QMainWindow::event(event);
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    // The application may veto the close; the event is then ignored and nothing is saved.
    if (!m_app.CanCloseFrame()) {
        event->ignore();
        return;
    }
    // The saved layout must hold the live-display bars in their places.
    if (m_mode == ModeRemote && m_layoutLoaded)
        m_bars->SetLiveBarsHidden(false);
    SaveLayout();
    event->accept();
}

QMenu* CMainFrame::createPopupMenu()
{
    // Qt deletes the returned menu after it has been shown.
    auto* menu = new QMenu(this);
    for (int id : {ViewMenuBar, ViewToolBar, ViewStatusBar})
        menu->addAction(m_actions.value(id));
    menu->addSeparator();
    for (int id : m_bars->ModeBarIds())
        menu->addAction(m_actions.value(id));
    // States are refreshed so the checkmarks match before the menu appears.
    UpdateCommandUi();
    return menu;
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event)
{
    // Any drag carrying URLs is accepted; non-local ones are filtered at drop.
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent* event)
{
    // Dropped files open as if given on the command line (the mode rules apply).
    for (const QUrl& url : event->mimeData()->urls()) {
        // Only the first local file is opened, and the rest are ignored.
        if (url.isLocalFile()) {
            m_app.OpenDocumentFile(url.toLocalFile());
            break;
        }
    }
    // The drop is accepted even when no local file was found.
    event->acceptProposedAction();
}

} // namespace zev
