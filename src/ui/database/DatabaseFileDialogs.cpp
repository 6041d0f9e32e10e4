#include "ui/database/DatabaseFileDialogs.h"

#include <QCoreApplication>
#include <QFileDialog>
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
    QFileDialog dialog(parent, title, QString(), Filter());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("zvd"));
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return DatabaseFileDialogs::WithExtension(dialog.selectedFiles().front());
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
    return QFileDialog::getOpenFileName(m_parent, QCoreApplication::translate("zev", "Open Database"), QString(),
                                        Filter());
}

QString DatabaseFileDialogs::SaveDatabaseAsPath()
{
    return AskSaveName(m_parent, QCoreApplication::translate("zev", "Save Database As"));
}

} // namespace zev
