/*
 * Holds a QLockFile beside a database's index for as long as this object owns the lock. When
 * another process has it, builds a message that names the holder. Lock releases any earlier lock
 * and then tries the new path once, without waiting.
 */
#include "data/DatabaseLock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>

namespace zev {
namespace {

QString HolderText(const QLockFile& file)
{
    qint64 pid = 0;
    QString host;
    QString application;
    // When the holder cannot be read, or names no program, a generic phrase stands in.
    if (!file.getLockInfo(&pid, &host, &application))
        return QCoreApplication::translate("zev", "another program");
    if (application.isEmpty())
        application = QCoreApplication::translate("zev", "another program");
    return QCoreApplication::translate("zev", "%1 (process %2 on %3)").arg(application).arg(pid).arg(host);
}

} // namespace

DatabaseLock::DatabaseLock() = default;

DatabaseLock::~DatabaseLock() = default;

QString DatabaseLock::LockFilePath(const QString& indexPath)
{
    // The path is made absolute, so relative and absolute paths to one index share one lock file.
    return QFileInfo(indexPath).absoluteFilePath() + QStringLiteral(".lock");
}

bool DatabaseLock::Lock(const QString& indexPath)
{
    Unlock();
    m_refusal.clear();
    auto file = std::make_unique<QLockFile>(LockFilePath(indexPath));
    // Only a holder that is gone (its process ended) loses the lock; a
    // recording may run for hours.
    file->setStaleLockTime(0);
    if (file->tryLock(0)) {
        m_file = std::move(file);
        m_path = indexPath;
        return true;
    }
    // In this case m_file stays empty, so Lock returns true while IsLocked is false.
    if (file->error() != QLockFile::LockFailedError)
        return true; // no lock file possible here; see the header
    m_refusal = QCoreApplication::translate("zev", "The database \"%1\" is being changed by %2.")
                    .arg(QDir::toNativeSeparators(indexPath), HolderText(*file));
    return false;
}

void DatabaseLock::Unlock()
{
    if (m_file)
        m_file->unlock();
    m_file.reset();
    m_path.clear();
}

bool DatabaseLock::IsLocked() const
{
    return m_file && m_file->isLocked();
}

} // namespace zev
