#include "data/SafeFileWrite.h"

#include "data/DatasetArchiveException.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryFile>

#include <cstdio>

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

bool RenameOver(const QString& from, const QString& target)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(target).constData()) == 0;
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
