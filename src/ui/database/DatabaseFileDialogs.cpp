#include "ui/database/DatabaseFileDialogs.h"

#include "ui/FileDialogs.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace zev {
namespace {

QString Filter()
{
    return QCoreApplication::translate("zev", "Database Files (*.zvd)");
}

// The dialogs of New and Save As confirm nothing themselves: an existing
// name is refused (New) or the document asks before it replaces that
// database (Save As).
QString AskSaveName(QWidget* parent, const QString& title)
{
    const FileRequest request{FileKind::Database, title, Filter(), QString(), QStringLiteral("zvd"), false};
    return DatabaseFileDialogs::WithExtension(AskSaveFileName(parent, request));
}

} // namespace

QString DatabaseFileDialogs::WithExtension(const QString& path)
{
    if (path.isEmpty() || !QFileInfo(path).suffix().isEmpty())
        return path;
    return path + QStringLiteral(".zvd");
}

QString DatabaseFileDialogs::NewDatabasePath()
{
    return AskSaveName(m_parent, QCoreApplication::translate("zev", "New Database"));
}

QString DatabaseFileDialogs::OpenDatabasePath()
{
    return AskOpenFileName(m_parent, {FileKind::Database, QCoreApplication::translate("zev", "Open Database"),
                                      Filter(), QString(), QString(), true});
}

QString DatabaseFileDialogs::SaveDatabaseAsPath()
{
    return AskSaveName(m_parent, QCoreApplication::translate("zev", "Save Database As"));
}

} // namespace zev
