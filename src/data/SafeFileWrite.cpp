#include "data/SafeFileWrite.h"

#include "data/DatasetArchiveException.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zev {
namespace {

std::function<void()>& InterruptionHook()
{
    static std::function<void()> hook;
    return hook;
}

constexpr qint64 kCopyChunk = 1 << 16;

void Commit(QSaveFile& file, const QString& path, int writeError, int replaceError)
{
    if (!file.flush() || (file.handle() >= 0 && ::fsync(file.handle()) != 0)) {
        file.cancelWriting();
        throw CDatasetArchiveException(writeError, path);
    }
    if (!file.commit())
        throw CDatasetArchiveException(replaceError, path);
}

} // namespace

void ReplaceFileContent(const QString& path, const QByteArray& content, int openError, int writeError,
                        int replaceError)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw CDatasetArchiveException(openError, path);
    const qint64 half = content.size() / 2;
    if (file.write(content.constData(), half) != half) {
        file.cancelWriting();
        throw CDatasetArchiveException(writeError, path);
    }
    if (InterruptionHook()) {
        file.flush();
        InterruptionHook()();
    }
    const qint64 rest = content.size() - half;
    if (file.write(content.constData() + half, rest) != rest) {
        file.cancelWriting();
        throw CDatasetArchiveException(writeError, path);
    }
    Commit(file, path, writeError, replaceError);
}

void ReplaceFileWithCopy(const QString& path, const QString& sourcePath, int openError, int writeError,
                         int replaceError)
{
    QFile source(sourcePath);
    if (!source.open(QIODevice::ReadOnly))
        throw CDatasetArchiveException(openError, sourcePath);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw CDatasetArchiveException(openError, path);
    QByteArray chunk;
    while (!source.atEnd()) {
        chunk = source.read(kCopyChunk);
        if (chunk.isEmpty() && source.error() != QFileDevice::NoError) {
            file.cancelWriting();
            throw CDatasetArchiveException(writeError, path);
        }
        if (file.write(chunk) != chunk.size()) {
            file.cancelWriting();
            throw CDatasetArchiveException(writeError, path);
        }
    }
    Commit(file, path, writeError, replaceError);
}

namespace {

// The mode a new file in the directory gets, from a probe file made there
// and removed at once; 0644 when none can be made.
mode_t ProbedFileMode(const QString& directory)
{
    const QByteArray probe = QFile::encodeName(directory + QStringLiteral("/.zevpc-mode-probe-%1").arg(::getpid()));
    const int fd = ::open(probe.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0)
        return 0644;
    struct stat info {};
    const bool known = ::fstat(fd, &info) == 0;
    ::close(fd);
    ::unlink(probe.constData());
    return known ? info.st_mode & 07777 : 0644;
}

} // namespace

mode_t UserFileMode(const QString& directory)
{
    // The process's umask, read without changing it (other threads may be
    // creating files); Linux reports it in the process status. Where it
    // does not, a new file in the directory shows it.
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        while (!status.atEnd()) {
            const QByteArray line = status.readLine();
            if (line.startsWith("Umask:")) {
                bool ok = false;
                const uint mask = line.mid(6).trimmed().toUInt(&ok, 8);
                if (ok)
                    return mode_t(0666 & ~mask);
            }
        }
    }
    return ProbedFileMode(directory);
}

bool RenameOver(const QString& from, const QString& target)
{
    const QByteArray source = QFile::encodeName(from);
    const QByteArray destination = QFile::encodeName(target);
    // Files written beside are often private temporary files: the result
    // keeps the permissions of the file it replaces, or gets those of any
    // new file of the user, so others who may read the folder read it too.
    struct stat existing {};
    const mode_t mode = ::stat(destination.constData(), &existing) == 0 ? existing.st_mode & 07777
                                                                         : UserFileMode(QFileInfo(target).path());
    if (::chmod(source.constData(), mode) != 0)
        return false;
    return std::rename(source.constData(), destination.constData()) == 0;
}

bool SyncFileToDisk(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return ::fsync(file.handle()) == 0;
}

QString CreateTemporaryFile(const QString& prefix, const QString& directory)
{
    QTemporaryFile file(QDir(directory.isEmpty() ? QDir::tempPath() : directory)
                            .filePath(prefix + QStringLiteral("XXXXXX.tmp")));
    file.setAutoRemove(false);
    if (!file.open())
        throw CDatasetArchiveException(dbmsg::CreateTemporary);
    return file.fileName();
}

void SetReplaceInterruptionForTesting(std::function<void()> hook)
{
    InterruptionHook() = std::move(hook);
}

} // namespace zev
