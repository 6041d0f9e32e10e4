// The recent-file list of the working mode: filled when documents open or
// are saved under a new name and when the program ends, offered in the File
// or Database menu.
#include "CZEVPCApp.h"

#include "CMainFrame.h"
#include "core/AppSettings.h"
#include "core/Hints.h"
#include "core/Notifier.h"
#include "core/RecentFileList.h"
#include "core/WorkingMode.h"

#include <QFileInfo>
#include <QMenu>

namespace zev {

QStringList CZEVPCApp::RecentFilesOfMode() const
{
    return RecentFileList(m_settings.Store()).ForMode(m_mode);
}

void CZEVPCApp::OpenRecentFile(const QString& path)
{
    // A file that is gone gives its message and leaves the list, as there is
    // nothing left to open from it; one the user chose not to open stays.
    if (!OpenDocumentFile(path) && !QFileInfo::exists(path))
        RecentFileList(m_settings.Store()).Remove(path);
}

void CZEVPCApp::AddRecentFile(const QString& path)
{
    RecentFileList(m_settings.Store()).Add(path);
}

void CZEVPCApp::FollowDatabaseFile()
{
    // New, Open, Save As and Close of the database announce the changed
    // tree; only a different file is news for the list.
    connect(m_notifier.get(), &Notifier::notified, this, [this](int code, void*) {
        if (code != HINT_DATABASE_CHANGED || m_mode != ModeRemote)
            return;
        CZEVPCDocTemplate* database = FirstTemplateOfMode(ModeRemote);
        if (database == nullptr || database->Document() == nullptr)
            return;
        const QString path = database->Document()->PathName();
        if (path == m_followedDatabasePath)
            return;
        m_followedDatabasePath = path;
        AddRecentFile(path);
    });
}

void CZEVPCApp::RememberOpenDocuments()
{
    RecentFileList recent(m_settings.Store());
    for (const auto& docTemplate : m_templates) {
        if (docTemplate->WorkingMode() == m_mode && docTemplate->HasOpenDocument() && docTemplate->Document() != nullptr)
            recent.Add(docTemplate->Document()->PathName());
    }
}

void CMainFrame::AddRecentFilesMenu(QMenu* menu, const QString& statusTip)
{
    menu->menuAction()->setStatusTip(statusTip);
    connect(menu, &QMenu::aboutToShow, this, [this, menu] {
        menu->clear();
        const QStringList paths = m_app.RecentFilesOfMode();
        if (paths.isEmpty())
            menu->addAction(tr("(No recent files)"))->setEnabled(false);
        for (int i = 0; i < paths.size(); ++i) {
            QAction* action = menu->addAction(RecentFileMenuText(i + 1, paths[i]));
            action->setStatusTip(paths[i]);
            const QString path = paths[i];
            // Queued: opening may rebuild the menus this action belongs to.
            connect(action, &QAction::triggered, this, [this, path] {
                QMetaObject::invokeMethod(this, [this, path] { m_app.OpenRecentFile(path); }, Qt::QueuedConnection);
            });
        }
    });
}

} // namespace zev
