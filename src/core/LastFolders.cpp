/*
 * Keeps, per kind of file, the folder last used for it as a value in the given QSettings, under
 * the file-folder section. StartFolder reads that value back, falling back to the documents folder
 * and then the home folder. StartPath puts a suggested name in that start folder, and Remember
 * stores the folder of a path the user chose. Only a reference to the store is held, so the
 * QSettings must outlive this object.
 */
#include "core/LastFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace zev {

QString LastFolderKey(FileKind kind)
{
    // An enumerator missing from the switch leaves the name empty, giving the bare section key.
    const char* name = "";
    switch (kind) {
    case FileKind::Database: name = "Database"; break;
    case FileKind::Configuration: name = "Configuration"; break;
    case FileKind::Library: name = "Library"; break;
    case FileKind::DatasetText: name = "Dataset Text"; break;
    case FileKind::Spreadsheet: name = "Spreadsheet"; break;
    case FileKind::Archive: name = "Archive"; break;
    case FileKind::Pdf: name = "PDF"; break;
    case FileKind::Html: name = "HTML"; break;
    case FileKind::Firmware: name = "Firmware"; break;
    case FileKind::Diagnostics: name = "Diagnostics"; break;
    case FileKind::TableImport: name = "Table Import"; break;
    }
    // For example, DatasetText gives "File Folders/Dataset Text"; QSettings reads the slash as the
    // group separator.
    return QLatin1String(settings::FileFolderSection) + QLatin1Char('/') + QLatin1String(name);
}

LastFolders::LastFolders(QSettings& store) : m_store(store)
{
}

QString LastFolders::StartFolder(FileKind kind) const
{
    const QString last = m_store.value(LastFolderKey(kind)).toString();
    // A remembered folder that has since been deleted or renamed is skipped.
    if (!last.isEmpty() && QFileInfo(last).isDir())
        return last;
    // Never the working directory: for a program started from a menu that
    // is the installation or the home folder, where nobody keeps data.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

QString LastFolders::StartPath(FileKind kind, const QString& suggestedName) const
{
    if (suggestedName.isEmpty())
        return StartFolder(kind);
    // A relative name such as "export.csv" is joined to the start folder.
    if (QFileInfo(suggestedName).isAbsolute())
        return suggestedName;
    return QDir(StartFolder(kind)).filePath(suggestedName);
}

void LastFolders::Remember(FileKind kind, const QString& path)
{
    if (path.isEmpty())
        return;
    const QFileInfo info(path);
    // Relative paths resolve against the working directory. A folder is kept as it is; for a file,
    // its folder is kept: "/data/a/../run.zvd" is stored as "/data".
    const QString folder = QDir::cleanPath(info.isDir() ? info.absoluteFilePath() : info.absolutePath());
    m_store.setValue(LastFolderKey(kind), folder);
}

} // namespace zev
