#pragma once

#include <QFile>
#include <QProcess>
#include <QString>

#include <unistd.h>

namespace zev::test {

// Makes a folder (or file) unwritable while it lives, also for the superuser
// (immutable attribute), and writable again when it goes.
class LockedPath {
public:
    explicit LockedPath(const QString& path) : m_path(path)
    {
        if (geteuid() == 0)
            m_ok = QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), path}) == 0;
        else
            m_ok = QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    }
    ~LockedPath() { Unlock(); }
    LockedPath(const LockedPath&) = delete;
    LockedPath& operator=(const LockedPath&) = delete;

    bool Ok() const { return m_ok; }
    void Unlock()
    {
        if (!m_ok)
            return;
        if (geteuid() == 0)
            QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), m_path});
        else
            QFile::setPermissions(m_path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        m_ok = false;
    }

private:
    QString m_path;
    bool m_ok = false;
};

} // namespace zev::test
