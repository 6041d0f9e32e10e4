#pragma once

#include <QString>

#include <optional>
#include <utility>

namespace zev {

// What makes a file the same file whatever name reaches it: its device and
// inode. Empty when the file does not exist.
using FileIdentity = std::pair<quint64, quint64>;
std::optional<FileIdentity> FileIdentityOf(const QString& path);

// True when both names reach one existing file (a symbolic link to its
// folder, a hard link, another spelling on a file system that ignores case)
// or are the same path.
bool IsSameFile(const QString& a, const QString& b);

// True when two index paths are one database: the same index file and the
// same data directory by whatever names (a hard link of an index under
// another title has a data directory of its own, so it is another database).
bool IsSameDatabasePath(const QString& indexA, const QString& indexB);

} // namespace zev
