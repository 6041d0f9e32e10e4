/*
 * Wraps minizip's write and read handles in ZipWriter and ZipReader and turns each library failure
 * they check into a CDatasetArchiveException. ZipWriter deflates entries from memory and stamps
 * each with a DOS date and an extended time stamp; only Close reports a failed finish. ZipReader
 * locates an entry by name, which makes it the library's current file for the calls that follow.
 * It then either reads the entry into memory up to a limit or streams it into a new file, and
 * ExtractEntry checks the name and target before handing over to ExtractEntryTo.
 */
#include "data/ZipArchive.h"

#include "data/DatasetArchiveException.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#include <unzip.h>
#include <zip.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <limits>

namespace zev {
namespace {

constexpr int kChunk = 1 << 16;
// The host system recorded in "version made by"; 3 is Unix, whose external
// attributes carry the file mode in their upper half.
constexpr unsigned kUnixHost = 3;

zipFile Zip(void* handle)
{
    return static_cast<zipFile>(handle);
}

unzFile Unzip(void* handle)
{
    return static_cast<unzFile>(handle);
}

// What one new file in the directory can grow to: the free space of its
// disk, and no more than the process may write into one file.
qint64 RoomForOneFile(const QString& directory)
{
    // Starts unlimited so either check alone can lower it; a disk whose free space cannot be read
    // imposes no bound.
    qint64 room = std::numeric_limits<qint64>::max();
    const QStorageInfo storage(directory);
    if (storage.isValid() && storage.bytesAvailable() >= 0)
        room = storage.bytesAvailable();
    rlimit limit{};
    // An unlimited or unreadable limit leaves room as it is. Otherwise the smaller value wins, and
    // the limit is clamped to room before the conversion so a huge rlim_t cannot become a negative
    // qint64.
    if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY)
        room = std::min<qint64>(room, qint64(std::min<rlim_t>(limit.rlim_cur, rlim_t(room))));
    return room;
}

} // namespace

// Stops at the first separator, drive colon, control character or DEL, so no name with a path part
// passes; characters above 0x7F are allowed.
bool IsSafeZipEntryName(const QString& name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c.unicode() < 0x20
            || c.unicode() == 0x7F)
            return false;
    }
    return true;
}

namespace {

// The DOS date and time of an entry (local time, two-second steps, 1980 to
// 2107); times outside that range are clamped to it.
zip_fileinfo EntryInfo(const QDateTime& modified)
{
    // DOS time covers only these years, in two-second steps; a time before 1980 becomes 1980-01-01
    // 00:00, and one after 2107 becomes the last instant.
    const QDateTime first(QDate(1980, 1, 1), QTime(0, 0));
    const QDateTime last(QDate(2107, 12, 31), QTime(23, 59, 58));
    const QDateTime local = std::clamp(modified.toLocalTime(), first, last);
    zip_fileinfo info{};
    info.tmz_date.tm_year = uInt(local.date().year());
    // The month is zero-based as in struct tm, so month 3 is stored as 2.
    info.tmz_date.tm_mon = uInt(local.date().month() - 1);
    info.tmz_date.tm_mday = uInt(local.date().day());
    info.tmz_date.tm_hour = uInt(local.time().hour());
    info.tmz_date.tm_min = uInt(local.time().minute());
    info.tmz_date.tm_sec = uInt(local.time().second());
    return info;
}

// The extended time stamp field (0x5455) with the modification time alone,
// in seconds since 1970 UTC: the same in the local and the central header.
QByteArray ExtendedTimestamp(const QDateTime& modified)
{
    // The field holds unsigned 32-bit seconds, so times before 1970 become 0 and times past its
    // range become 0xFFFFFFFF.
    const auto seconds = std::uint32_t(std::clamp<qint64>(modified.toSecsSinceEpoch(), 0, 0xFFFFFFFFLL));
    // The tag comes low byte first, then data length 5 in two bytes, a flags byte, and the four
    // time bytes with the lowest first.
    const unsigned char field[] = {0x55,
                                   0x54,
                                   5,
                                   0,
                                   1, // the modification time follows
                                   static_cast<unsigned char>(seconds),
                                   static_cast<unsigned char>(seconds >> 8),
                                   static_cast<unsigned char>(seconds >> 16),
                                   static_cast<unsigned char>(seconds >> 24)};
    return QByteArray(reinterpret_cast<const char*>(field), sizeof field);
}

} // namespace

ZipWriter::ZipWriter(const QString& path)
{
    m_zip = zipOpen64(QFile::encodeName(path).constData(), APPEND_STATUS_CREATE);
    if (m_zip == nullptr)
        throw CDatasetArchiveException(dbmsg::WriteZip);
}

ZipWriter::~ZipWriter()
{
    // Any close error is dropped here, so callers that need to know whether the archive was
    // finished call Close().
    if (m_zip != nullptr)
        zipClose(Zip(m_zip), nullptr);
}

void ZipWriter::AddFile(const QString& sourcePath, const QString& entryName)
{
    QFile source(sourcePath);
    if (!source.open(QIODevice::ReadOnly))
        throw CDatasetArchiveException(dbmsg::AddToZip);
    const QByteArray bytes = source.readAll();
    if (source.error() != QFileDevice::NoError)
        throw CDatasetArchiveException(dbmsg::AddToZip);
    // The whole file is read into memory, and its own modification time becomes the entry's time.
    AddBytes(bytes, entryName, QFileInfo(sourcePath).lastModified());
}

void ZipWriter::AddBytes(const QByteArray& bytes, const QString& entryName, const QDateTime& modified)
{
    const zip_fileinfo info = EntryInfo(modified);
    const QByteArray stamp = ExtendedTimestamp(modified);
    const QByteArray name = entryName.toUtf8();
    // Large files need the 64-bit extension.
    const int zip64 = bytes.size() >= 0xFFFFFFFFLL ? 1 : 0;
    // The same stamp is passed as both local and global extra field, so both headers carry it.
    if (zipOpenNewFileInZip64(Zip(m_zip), name.constData(), &info, stamp.constData(), uInt(stamp.size()),
                              stamp.constData(), uInt(stamp.size()), nullptr, Z_DEFLATED, Z_DEFAULT_COMPRESSION, zip64)
        != ZIP_OK)
        throw CDatasetArchiveException(dbmsg::AddToZip);
    // Pieces of kChunk keep each length within the unsigned parameter; a 150000-byte entry is
    // written as 65536, 65536 and 18928 bytes.
    for (qsizetype at = 0; at < bytes.size(); at += kChunk) {
        const auto length = unsigned(std::min<qsizetype>(kChunk, bytes.size() - at));
        if (zipWriteInFileInZip(Zip(m_zip), bytes.constData() + at, length) != ZIP_OK) {
            zipCloseFileInZip(Zip(m_zip));
            throw CDatasetArchiveException(dbmsg::AddToZip);
        }
    }
    if (zipCloseFileInZip(Zip(m_zip)) != ZIP_OK)
        throw CDatasetArchiveException(dbmsg::AddToZip);
}

void ZipWriter::Close()
{
    // The handle is cleared before zipClose, so the destructor never closes it a second time, even
    // when this throws.
    void* zip = m_zip;
    m_zip = nullptr;
    if (zip != nullptr && zipClose(Zip(zip), nullptr) != ZIP_OK)
        throw CDatasetArchiveException(dbmsg::WriteZip);
}

ZipReader::ZipReader(const QString& path)
{
    m_unzip = unzOpen64(QFile::encodeName(path).constData());
    if (m_unzip == nullptr)
        throw CDatasetArchiveException(dbmsg::ExtractFromZip);
}

ZipReader::~ZipReader()
{
    if (m_unzip != nullptr)
        unzClose(Unzip(m_unzip));
}

QStringList ZipReader::EntryNames()
{
    QStringList names;
    // Each step moves the library's current entry. The loop ends on the end-of-list status or any
    // other non-OK status.
    for (int status = unzGoToFirstFile(Unzip(m_unzip)); status == UNZ_OK; status = unzGoToNextFile(Unzip(m_unzip))) {
        char name[1024];
        unz_file_info64 info{};
        if (unzGetCurrentFileInfo64(Unzip(m_unzip), &info, name, sizeof name, nullptr, 0, nullptr, 0) != UNZ_OK)
            throw CDatasetArchiveException(dbmsg::ExtractFromZip);
        names.append(QString::fromUtf8(name));
    }
    return names;
}

bool ZipReader::Contains(const QString& entryName)
{
    // The argument 1 asks for a case-sensitive match; a match becomes the current entry for the
    // open and read calls.
    return unzLocateFile(Unzip(m_unzip), entryName.toUtf8().constData(), 1) == UNZ_OK;
}

void ZipReader::Locate(const QString& entryName)
{
    if (!Contains(entryName))
        throw CDatasetArchiveException(dbmsg::ExtractFromZip);
}

bool ZipReader::CurrentIsLink()
{
    unz_file_info64 info{};
    // Only the fixed header is fetched. If even that fails, the entry counts as a link so that
    // both extract paths refuse it.
    if (unzGetCurrentFileInfo64(Unzip(m_unzip), &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
        return true;
    // The upper byte of "version made by" names the host, and the upper 16 bits of the external
    // attributes hold the Unix file mode. Entries from any other host are never treated as links.
    const unsigned host = unsigned(info.version >> 8);
    const unsigned mode = unsigned(info.external_fa >> 16);
    return host == kUnixHost && S_ISLNK(mode);
}

QByteArray ZipReader::ReadEntry(const QString& entryName, qint64 maxBytes)
{
    Locate(entryName);
    if (CurrentIsLink() || unzOpenCurrentFile(Unzip(m_unzip)) != UNZ_OK)
        throw CDatasetArchiveException(dbmsg::ExtractFromZip);
    QByteArray bytes;
    char buffer[kChunk];
    for (;;) {
        const int read = unzReadCurrentFile(Unzip(m_unzip), buffer, sizeof buffer);
        // The limit is tested before appending, so bytes never exceeds maxBytes. An entry of
        // exactly maxBytes passes, while a 150-byte read against a limit of 100 throws with
        // nothing kept.
        if (read < 0 || bytes.size() + read > maxBytes) {
            unzCloseCurrentFile(Unzip(m_unzip));
            throw CDatasetArchiveException(dbmsg::ExtractFromZip);
        }
        if (read == 0)
            break;
        bytes.append(buffer, read);
    }
    // Closing checks the CRC of what was read.
    if (unzCloseCurrentFile(Unzip(m_unzip)) != UNZ_OK)
        throw CDatasetArchiveException(dbmsg::ExtractFromZip);
    return bytes;
}

void ZipReader::ExtractEntryTo(const QString& entryName, const QString& targetPath)
{
    Locate(entryName);
    unz_file_info64 info{};
    if (CurrentIsLink() || unzGetCurrentFileInfo64(Unzip(m_unzip), &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
        throw CDatasetArchiveException(dbmsg::ExtractFromZip);
    // The entry may not grow past the size its header declares, and what it
    // declares must fit on the disk: a full disk is reported before anything
    // is written, not as a file cut off half way.
    const auto declared = qint64(std::min<ZPOS64_T>(info.uncompressed_size, ZPOS64_T(INT64_MAX)));
    // The check runs before the entry or the file is opened, so a refusal leaves neither behind.
    if (declared > RoomForOneFile(QFileInfo(targetPath).absolutePath()))
        throw CDatasetArchiveException(dbmsg::WriteDataset, targetPath);
    if (unzOpenCurrentFile(Unzip(m_unzip)) != UNZ_OK)
        throw CDatasetArchiveException(dbmsg::ExtractFromZip);
    QFile target(targetPath);
    // NewOnly makes open fail if the path already exists, so an existing file is never
    // overwritten.
    if (!target.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        unzCloseCurrentFile(Unzip(m_unzip));
        throw CDatasetArchiveException(dbmsg::ExtractFromZip);
    }
    // Each failure from here on closes the entry and removes the partial file before throwing.
    // Only a write failure puts the target path into the exception.
    const auto fail = [&](int message) {
        unzCloseCurrentFile(Unzip(m_unzip));
        target.close();
        target.remove();
        throw CDatasetArchiveException(message, message == dbmsg::WriteDataset ? targetPath : QString());
    };
    char buffer[kChunk];
    qint64 total = 0;
    for (;;) {
        const int read = unzReadCurrentFile(Unzip(m_unzip), buffer, sizeof buffer);
        // Stops a stream longer than the header says before the extra bytes reach the disk, so the
        // file stays within the space checked above.
        if (read < 0 || total + read > declared)
            fail(dbmsg::ExtractFromZip);
        if (read == 0)
            break;
        total += read;
        if (target.write(buffer, read) != read)
            fail(dbmsg::WriteDataset);
    }
    // A short stream fails too: a header declaring 1000 bytes that delivers only 900 removes the
    // file.
    if (total != declared)
        fail(dbmsg::ExtractFromZip);
    if (!target.flush())
        fail(dbmsg::WriteDataset);
    target.close();
    // An error that only shows up while closing still removes the file, in the same way as fail.
    if (target.error() != QFileDevice::NoError) {
        unzCloseCurrentFile(Unzip(m_unzip));
        target.remove();
        throw CDatasetArchiveException(dbmsg::WriteDataset, targetPath);
    }
    // Because the entry is closed last, a checksum mismatch removes even a fully written file.
    if (unzCloseCurrentFile(Unzip(m_unzip)) != UNZ_OK) {
        target.remove();
        throw CDatasetArchiveException(dbmsg::ExtractFromZip);
    }
}

QString ZipReader::ExtractEntry(const QString& entryName, const QString& directory)
{
    if (!IsSafeZipEntryName(entryName))
        throw CDatasetArchiveException(dbmsg::ExtractFromZip);
    const QDir dir(directory);
    const QString target = dir.filePath(entryName);
    // The name is one plain component, so the target lies in the directory;
    // an existing file or link there is never written through.
    const QFileInfo info(target);
    // The parent of the target must be the directory itself, which is why the directory's own
    // absoluteFilePath is compared.
    if (info.exists() || info.isSymLink() || QFileInfo(target).absolutePath() != QFileInfo(directory).absoluteFilePath())
        throw CDatasetArchiveException(dbmsg::ExtractFromZip);
    ExtractEntryTo(entryName, target);
    return target;
}

} // namespace zev
