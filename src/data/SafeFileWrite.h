#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

#include <sys/types.h>

namespace zev {

// Replaces a file without ever leaving it truncated: the new content is
// written beside it, flushed to disk and renamed over the old file, so a
// crash or a full disk leaves either the old or the new file. Throws
// CDatasetArchiveException: openError when the new file cannot be created,
// writeError while writing, replaceError (with the path) when the rename fails.
void ReplaceFileContent(const QString& path, const QByteArray& content, int openError, int writeError,
                        int replaceError);
// The same with the content of another file.
void ReplaceFileWithCopy(const QString& path, const QString& sourcePath, int openError, int writeError,
                         int replaceError);

// Forces what was written to the file onto the disk; false when that fails.
bool SyncFileToDisk(const QString& path);

// Puts the complete file at `from` in place of `target` in one step (the
// target, if any, is replaced whole); false when the rename fails. The file
// gets the permissions of the target it replaces, or those of an ordinary
// new file of the user (0666 less the umask).
bool RenameOver(const QString& from, const QString& target);
// The permissions of an ordinary new file of the user in the directory:
// 0666 less the umask.
mode_t UserFileMode(const QString& directory);

// A new empty file with a unique name in the system's temporary directory
// (or in `directory` when given), named prefix + unique part + ".tmp". Throws
// message 150 when none can be made.
QString CreateTemporaryFile(const QString& prefix, const QString& directory = QString());

// Tests replace this to interrupt a replacement half way (after half of the
// new content is on disk, before the rename).
void SetReplaceInterruptionForTesting(std::function<void()> hook);

} // namespace zev
