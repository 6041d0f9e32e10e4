/*
 * Decides whether two paths reach one file: first by equal absolute paths, then by the device and
 * inode numbers that stat reports; for databases the data directories derived from both index
 * paths must match too.
 */
#include "data/FileIdentity.h"

#include "data/DatasetFileName.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace zev {

std::optional<FileIdentity> FileIdentityOf(const QString& path)
{
    struct stat status {};
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &status) != 0)
        return std::nullopt;
    return FileIdentity{quint64(status.st_dev), quint64(status.st_ino)};
}

bool IsSameFile(const QString& a, const QString& b)
{
    if (QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath())
        return true;
    const auto first = FileIdentityOf(a);
    // A missing first file never matches, even when the second is missing as well.
    return first && first == FileIdentityOf(b);
}

bool IsSameDatabasePath(const QString& indexA, const QString& indexB)
{
    return IsSameFile(indexA, indexB) && IsSameFile(DataDirectoryOf(indexA), DataDirectoryOf(indexB));
}

} // namespace zev
