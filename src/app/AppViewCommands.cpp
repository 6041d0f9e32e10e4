// The commands about how the program looks and starts: theme, start-up
// screen, mode password, About and the printer set-up.
#include "CZEVPCApp.h"

#include "CMainFrame.h"
#include "CommandIds.h"
#include "ShellDialogs.h"
#include "core/AppSettings.h"
#include "core/Hints.h"
#include "core/PasswordStore.h"
#include "core/WorkingMode.h"
#include "ui/remote/CDatabaseView.h"

#include <QApplication>
#include <QPageSetupDialog>
#include <QPrinter>

namespace zev {

void CZEVPCApp::RegisterViewCommands()
{
    using namespace cmd_id;
    // About and Print Setup have no update lambda.
    m_commands.Add(AppAbout, [this] { OnAbout(); });
    m_commands.Add(FilePrintSetup, [this] {
        // Page settings go into the shared printer and so apply to later printing.
        QPageSetupDialog dialog(&Printer(), m_frame);
        dialog.exec();
    });
    m_commands.Add(ShowStartupScreen, [this] { OnShowStartupScreen(); },
                   [this](CommandState& s) { s.checked = StartupScreenShown(); });
    // Copy To Clipboard copies the shown page of the remote-mode view.
    auto view = [this] { return qobject_cast<CDatabaseView*>(m_frame ? m_frame->View() : nullptr); };
    // Copy acts only when the frame's view is a CDatabaseView; for any other view qobject_cast
    // gives null and the command is disabled.
    m_commands.Add(EditCopy, [view] { if (CDatabaseView* v = view()) v->CopyToClipboard(); },
                   [view](CommandState& s) { s.enabled = view() != nullptr && view()->CanCopy(); });
    m_commands.Add(EditPassword, [this] { OnEditPassword(); },
                   [this](CommandState& s) { s.enabled = m_mode != ModeNone; });
}

QPrinter& CZEVPCApp::Printer()
{
    // The printer is created on first use and kept for the application's life.
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>();
    return *m_printer;
}

bool CZEVPCApp::StartupScreenShown() const
{
    // The start-up screen counts as shown for any value other than 1.
    return m_settings.DefaultModeSelected() != 1;
}

void CZEVPCApp::OnShowStartupScreen()
{
    m_settings.SetDefaultMode(m_mode);
    // Records the current mode as default and flips 0 and 1; any other value becomes 1.
    m_settings.SetDefaultModeSelected(m_settings.DefaultModeSelected() == 1 ? 0 : 1);
    m_settings.Sync();
}

void CZEVPCApp::OnEditPassword()
{
    QString password;
    if (!m_services.dialogs->EditPassword(password))
        return;
    // The encoded password is stored for the current working mode.
    m_settings.SetPasswordRecord(m_mode, PasswordStore::Encode(password));
    m_settings.Sync();
}

void CZEVPCApp::OnAbout()
{
    m_services.dialogs->About();
}

void CZEVPCApp::ChangeTheme()
{
    // Anything other than XP becomes XP.
    m_theme = m_theme == Theme::XP ? Theme::Studio2005 : Theme::XP;
    // Without a QApplication the theme is only stored and broadcast.
    if (auto* application = qobject_cast<QApplication*>(QCoreApplication::instance()))
        ApplyTheme(*application, m_theme);
    if (m_frame)
        m_frame->update();
    Broadcast(HINT_THEME_CHANGED);
}

} // namespace zev
