#include "storing/RecordingTarget.h"

#include "data/Database.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace zev {
namespace {

QString RefusalNaming(const QString& path)
{
    return QCoreApplication::translate("zev", "The database is read only. No records can be stored in it.\n"
                                              "\"%1\" cannot be written.")
        .arg(QDir::toNativeSeparators(path));
}

// Like a read-only file attribute: without its owner's write permission a
// file is read-only even for a user who could write it anyway.
bool Writable(const QFileInfo& info)
{
    return info.permission(QFileDevice::WriteOwner) && info.isWritable();
}

} // namespace

QString RecordingRefusal(const Database& database, bool documentReadOnly)
{
    // A database in temporary memory keeps its records in temporary files.
    if (!database.IsPersistent())
        return QString();
    const QFileInfo index(database.IndexPath());
    if (documentReadOnly || (index.exists() && !Writable(index)))
        return RefusalNaming(index.absoluteFilePath());
    // The index is saved beside itself and renamed over the old one.
    const QFileInfo indexFolder(index.absolutePath());
    if (!Writable(indexFolder))
        return RefusalNaming(indexFolder.absoluteFilePath());
    const QFileInfo data(database.DataDirectory());
    if (!data.isDir() || !Writable(data))
        return RefusalNaming(data.absoluteFilePath());
    return QString();
}

} // namespace zev
