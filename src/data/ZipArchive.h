#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace zev {

// Entry names come from outside. Only a plain file name is accepted: no
// directory part, no absolute path or drive, no "." or "..", no control
// characters.
bool IsSafeZipEntryName(const QString& name);

// Writes a ZIP archive (deflate). Throws CDatasetArchiveException 216 when the
// archive cannot be created or finished, 197 when a file cannot be added.
class ZipWriter {
public:
    explicit ZipWriter(const QString& path);
    ~ZipWriter();
    ZipWriter(const ZipWriter&) = delete;
    ZipWriter& operator=(const ZipWriter&) = delete;

    // Entries carry their modification time, a file's own or the time the
    // bytes are added, as DOS date and time and as extended time stamp.
    void AddFile(const QString& sourcePath, const QString& entryName);
    void AddBytes(const QByteArray& bytes, const QString& entryName,
                  const QDateTime& modified = QDateTime::currentDateTime());
    void Close();

private:
    void* m_zip = nullptr;
};

// Reads entries of a ZIP archive. Throws CDatasetArchiveException 157 when the
// archive cannot be read or an entry not extracted.
class ZipReader {
public:
    explicit ZipReader(const QString& path);
    ~ZipReader();
    ZipReader(const ZipReader&) = delete;
    ZipReader& operator=(const ZipReader&) = delete;

    QStringList EntryNames();
    bool Contains(const QString& entryName);
    // The whole entry, at most maxBytes long.
    QByteArray ReadEntry(const QString& entryName, qint64 maxBytes);
    // Extracts an entry into a new file in the directory under the entry's
    // name. Refuses unsafe names, symbolic links and existing files, and
    // returns the path of the file written.
    QString ExtractEntry(const QString& entryName, const QString& directory);
    // Extracts an entry to exactly this path (a name the program chose); the
    // file must not exist yet.
    void ExtractEntryTo(const QString& entryName, const QString& targetPath);

private:
    void Locate(const QString& entryName);
    bool CurrentIsLink();

    void* m_unzip = nullptr;
};

} // namespace zev
