#pragma once

#include <QString>

#include <memory>

class QLockFile;

namespace zev {

// The write lock of a database: a lock file beside the index, held by the one
// program that may change the database (the window while the database is open
// for writing, or a command-line writer for its run). A lock left behind by a
// program that died is taken over. Readers need no lock.
class DatabaseLock {
public:
    DatabaseLock();
    ~DatabaseLock();
    DatabaseLock(const DatabaseLock&) = delete;
    DatabaseLock& operator=(const DatabaseLock&) = delete;

    // Takes the lock of the database at indexPath, releasing any lock held so
    // far. False when another program holds it; Refusal() then names it. A
    // folder where no lock file can be made (read-only media) gives no lock
    // and no refusal: nothing can be written there anyway.
    bool Lock(const QString& indexPath);
    void Unlock();
    bool IsLocked() const;
    // The index path of the held lock; empty when none is held.
    QString LockedPath() const { return m_path; }
    // The message of the last refused Lock: the database and its holder.
    const QString& Refusal() const { return m_refusal; }

    // The lock file of a database.
    static QString LockFilePath(const QString& indexPath);

private:
    std::unique_ptr<QLockFile> m_file;
    QString m_path;
    QString m_refusal;
};

} // namespace zev
