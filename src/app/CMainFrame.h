#pragma once

#include "CommandRouter.h"
#include "StatusPanes.h"
#include "core/WindowPlacement.h"
#include "link/ConnectionControl.h"

#include <QHash>
#include <QMainWindow>

class QAction;
class QMenu;
class QToolBar;

namespace zev {

class CZEVPCApp;
class ControlBars;
class CInitView;
class HelpManual;
class RemoteOperation;

// The main window: menu bar rebuilt per working mode, one toolbar, the status
// bar with its four panes and the nine docking bars. Commands are routed to
// the active view and document first, then to the frame and the application.
class CMainFrame : public QMainWindow, public StatusDisplay {
    Q_OBJECT
public:
    explicit CMainFrame(CZEVPCApp& app, QWidget* parent = nullptr);
    ~CMainFrame() override;

    // Rebuilds title, menus, toolbar and accelerators for the working mode.
    void SetWorkingMode(int mode);
    int WorkingMode() const { return m_mode; }

    // The document view in the client area; null shows the empty start view.
    void SetView(QWidget* view);
    QWidget* View() const;

    StatusPanes& Status() { return *m_status; }
    ControlBars& Bars() { return *m_bars; }
    CommandRouter& Router() { return m_router; }
    QAction* Action(int id) const { return m_actions.value(id); }
    QToolBar* ToolBar() const { return m_toolBar; }
    HelpManual& Manual() { return *m_help; }

    // StatusDisplay.
    void ShowMessage(const QString& text) override { m_status->ShowMessage(text); }
    void PinMessage(const QString& text) override { m_status->PinMessage(text); }
    void UnpinMessage() override { m_status->UnpinMessage(); }
    void SetProgress(int percent) override { m_status->SetProgress(percent); }

    // First activation: window placement and the mode's bar layout.
    void ActivateLayout();
    bool LayoutLoaded() const { return m_layoutLoaded; }
    void RestoreDefaultView();
    // Saves placement and bar layout (once, when the frame goes).
    void SaveLayout();

    // Live-display bars of the remote mode.
    void ShowLiveBars(bool show);
    // The remote mode's view (unless a view is shown already) and the panels
    // of its bars, once the remote logic exists.
    void SetUpRemoteView(RemoteOperation& remote);

    // Comes to the front at the partner's request.
    void BringToFront();

    // Updates enabled and checked states of every command.
    void UpdateCommandUi();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    QMenu* createPopupMenu() override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void CreateActions();
    void RegisterFrameCommands();
    void BuildMenus();
    void AddRecentFilesMenu(QMenu* menu, const QString& statusTip);
    void BuildToolBar();
    void ApplyAccelerators();
    void OnAction(int id);
    void ToggleBar(int id);
    void ShowHelp(int topic);
    void OnNotification(int code);
    // The window's place (FramePlacement.cpp).
    void PlaceDefault();
    WindowPlacement Placement() const;
    void ApplyPlacement(const WindowPlacement& placement);

    CZEVPCApp& m_app;
    int m_mode = 0;
    StatusPanes* m_status = nullptr;
    ControlBars* m_bars = nullptr;
    CInitView* m_initView = nullptr;
    HelpManual* m_help = nullptr;
    QToolBar* m_toolBar = nullptr;
    QHash<int, QAction*> m_actions;
    QList<QAction*> m_hiddenActions;
    CommandRouter m_router;
    CommandMap m_frameCommands;
    bool m_layoutLoaded = false;
    bool m_layoutSaved = false;
    bool m_remoteLayoutPrepared = false;
};

} // namespace zev
