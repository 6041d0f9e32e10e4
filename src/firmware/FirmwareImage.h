#pragma once

#include <QByteArray>
#include <QString>

namespace zev {

// A firmware (".bin") or bootloader (".bld") image chosen for an update.
// The whole file is read at once, so a file changed or removed while the
// instrument is being programmed cannot mix two images.
class FirmwareImage {
public:
    // True when the name ends with ".bin" or ".bld" (any case).
    static bool IsImageFileName(const QString& path);

    // The character that tells the bootloader what follows: 'd' for a
    // firmware image (".bin" in the name, not at its start), else 'b' for a
    // bootloader image (".bld"); 0 when the name has neither.
    static char ModeCharacter(const QString& path);

    // Reads the file; false when it cannot be read.
    bool Load(const QString& path);

    const QString& Path() const { return m_path; }
    const QByteArray& Data() const { return m_data; }
    qint64 Size() const { return m_data.size(); }

private:
    QString m_path;
    QByteArray m_data;
};

} // namespace zev
