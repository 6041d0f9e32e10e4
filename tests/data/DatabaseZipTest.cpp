/*
 * Exercises ZIP export and import: WriteZip stores the selected dataset files plus an "Index.zvd"
 * entry, ReadZip turns such a file back into a database whose nodes name their ZIP entries, and
 * ZipReader extraction is tested against entry names with paths, symbolic links and sizes that
 * lie. Helpers build ZIPs by hand: ZipNaming pairs an index with a chosen entry name, ZipDeclaring
 * writes the record layout byte by byte with a chosen declared size, and ExtractWithFileLimit
 * extracts in a forked child under a file-size limit. Entry times are read with Python's zipfile
 * and compared with the dataset file's modification time.
 */
#include "CaughtError.h"
#include "DatasetFixtures.h"
#include "SpecDatasetFixture.h"

#include "data/Database.h"
#include "data/DatasetArchiveException.h"
#include "data/DatasetData.h"
#include "data/DatasetText.h"
#include "data/IndexFile.h"
#include "data/ZipArchive.h"

#include <QDateTime>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zip.h>
#include <zlib.h>

#include <cstdint>

using namespace zev;
namespace fx = zev::fixture;

namespace {

using fx::AddSpec;

// The tests compare the result with dbmsg numbers; an empty result means nothing was thrown.
std::optional<int> MessageOf(const std::function<void()>& action)
{
    return test::CaughtError<CDatasetArchiveException>(action, &CDatasetArchiveException::MessageNumber);
}

// A ZIP whose index lists one dataset under the given entry name, and that
// holds an entry of that name.
QString ZipNaming(const QTemporaryDir& dir, const QString& entry)
{
    // A real dataset supplies valid content, so the only odd thing about the ZIP is the entry
    // name.
    Database db;
    db.CreateDatabase(dir.filePath(QStringLiteral("src.zvd")));
    DatasetNode& node = AddSpec(db, "A", "10:00:00");
    node.selected = true;
    // The namer returns the same crafted name for every node, so index and archive agree on it.
    const ZipIndex index = WriteZipIndex(db.Tree(), [&](const DatasetNode&) { return entry; });
    const QString path = dir.filePath(QStringLiteral("crafted.zip"));
    // Each call reuses "crafted.zip", so the previous archive is removed before writing.
    QFile::remove(path);
    ZipWriter zip(path);
    zip.AddFile(node.filePath, entry);
    zip.AddBytes(index.bytes, QStringLiteral("Index.zvd"));
    zip.Close();
    return path;
}

// Little-endian, low byte first: value 0x21 with size 2 appends 0x21 then 0x00.
void PutLe(QByteArray& bytes, std::uint64_t value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes.append(char((value >> (8 * i)) & 0xFF));
}

// A ZIP of one stored entry whose headers declare `declared` bytes for the
// content.
QString ZipDeclaring(const QTemporaryDir& dir, const QByteArray& content, std::uint32_t declared)
{
    // The entry is stored uncompressed, so its compressed size is the true length; only the
    // uncompressed size field carries `declared`.
    const QByteArray name("entry.dat");
    const auto crc = std::uint32_t(crc32(0, reinterpret_cast<const Bytef*>(content.constData()), uInt(content.size())));
    const auto size = std::uint64_t(content.size());
    QByteArray zip;
    // Local header and content.
    PutLe(zip, 0x04034b50, 4);
    PutLe(zip, 20, 2);   // version needed
    PutLe(zip, 0, 2);    // flags
    PutLe(zip, 0, 2);    // stored
    PutLe(zip, 0, 2);    // time
    PutLe(zip, 0x21, 2); // date 1980-01-01
    PutLe(zip, crc, 4);
    PutLe(zip, size, 4);
    PutLe(zip, declared, 4);
    PutLe(zip, std::uint64_t(name.size()), 2);
    PutLe(zip, 0, 2); // no extensions
    zip += name;
    zip += content;
    // Central directory entry.
    const auto central = std::uint64_t(zip.size());
    PutLe(zip, 0x02014b50, 4);
    PutLe(zip, 20, 2); // made by: the default host
    PutLe(zip, 20, 2);
    PutLe(zip, 0, 2);
    PutLe(zip, 0, 2);
    PutLe(zip, 0, 2);
    PutLe(zip, 0x21, 2);
    PutLe(zip, crc, 4);
    PutLe(zip, size, 4);
    PutLe(zip, declared, 4);
    PutLe(zip, std::uint64_t(name.size()), 2);
    PutLe(zip, 0, 2); // extensions
    PutLe(zip, 0, 2); // comment
    PutLe(zip, 0, 2); // disk
    PutLe(zip, 0, 2); // internal attributes
    PutLe(zip, 0, 4); // external attributes
    // The only local header starts at byte 0.
    PutLe(zip, 0, 4); // offset of the local header
    zip += name;
    const auto centralSize = std::uint64_t(zip.size()) - central;
    // End of central directory.
    PutLe(zip, 0x06054b50, 4);
    PutLe(zip, 0, 2);
    PutLe(zip, 0, 2);
    // One entry on this disk and one in total.
    PutLe(zip, 1, 2);
    PutLe(zip, 1, 2);
    PutLe(zip, centralSize, 4);
    PutLe(zip, central, 4);
    PutLe(zip, 0, 2);
    // Each declared size gets its own file, so the cases never overwrite each other.
    const QString path = dir.filePath(QStringLiteral("declared-%1.zip").arg(declared));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(zip);
    return path;
}

// Extracts the entry in a child process whose files may not grow past
// maxFileBytes (the room a nearly full disk leaves); the message number of
// the failure, 0 when extracted.
int ExtractWithFileLimit(const QString& zip, const QString& target, rlim_t maxFileBytes)
{
    // The limit applies to the whole process, so extraction runs in a child; the exit code carries
    // the message number, limited to 0–255 by the exit status.
    const pid_t child = ::fork();
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN); // a write past the limit fails instead of ending the process
        // Soft and hard limit alike, so the child cannot raise it again.
        const rlimit limit{maxFileBytes, maxFileBytes};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        ZipReader reader(zip);
        const auto message = test::ThrownError<CDatasetArchiveException>(
            [&] { reader.ExtractEntryTo(QStringLiteral("entry.dat"), target); }, &CDatasetArchiveException::MessageNumber);
        ::_exit(message.value_or(0) & 0xFF);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child that ended by a signal reports -1, which matches no case.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

// With a 64 KiB limit, 13 true bytes extract; 0xFFFFFFF0 and 1 MiB exceed the room and fail as
// WriteDataset; 100 declared against 13 held fails as ExtractFromZip.
TEST(DatabaseZipTest, AnEntryIsExtractedOnlyAsLargeAsDeclaredAndOnlyWhenItFits)
{
    QTemporaryDir dir;
    const QByteArray content("dataset bytes");
    struct Case {
        std::uint32_t declared;
        int message; // 0: extracted
    };
    const Case cases[] = {
        {std::uint32_t(content.size()), 0},
        // More than the room left: refused before anything is written.
        {0xFFFFFFF0u, dbmsg::WriteDataset},
        {1u << 20, dbmsg::WriteDataset},
        // Declared larger than what the entry holds.
        {100, dbmsg::ExtractFromZip},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.declared);
        const QString target = dir.filePath(QStringLiteral("out-%1.dat").arg(c.declared));
        EXPECT_EQ(ExtractWithFileLimit(ZipDeclaring(dir, content, c.declared), target, 64 * 1024), c.message);
        if (c.message == 0) {
            QFile file(target);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_EQ(file.readAll(), content);
        } else {
            // On failure no target file is left, not even an empty one.
            EXPECT_FALSE(QFileInfo::exists(target));
        }
    }
}

TEST(DatabaseZipTest, SelectedDatasetsMakeTheRoundTrip)
{
    QTemporaryDir dir;
    Database db;
    db.CreateDatabase(dir.filePath(QStringLiteral("survey.zvd")));
    AddSpec(db, "A", "10:00:00").selected = true;
    AddSpec(db, "A", "10:00:01");
    AddSpec(db, "B", "10:00:02").selected = true;
    AddSpec(db, "C", "10:00:03");
    const QString zipPath = dir.filePath(QStringLiteral("out.zip"));
    // Only the two selected datasets are written, followed by the index entry last.
    db.WriteZip(zipPath);

    ZipReader reader(zipPath);
    const QStringList entries = reader.EntryNames();
    EXPECT_EQ(entries, (QStringList{QStringLiteral("survey_A_SPEC_MAN_120307100000_0.dat"),
                                    QStringLiteral("survey_B_SPEC_MAN_120307100002_0.dat"),
                                    QStringLiteral("Index.zvd")}));

    auto source = Database::ReadZip(zipPath);
    ASSERT_EQ(source->Tree().Devices().size(), 2u);
    ASSERT_EQ(source->AllDatasets().size(), 2u);
    // Datasets read from a ZIP remember their entry name rather than a file path.
    EXPECT_EQ(source->AllDatasets()[1]->zipEntry, QStringLiteral("survey_B_SPEC_MAN_120307100002_0.dat"));
    auto read = source->ReadSubDataset(*source->AllDatasets()[0], 0);
    EXPECT_TRUE(read->IsEqual(*db.ReadSubDataset(*db.AllDatasets()[0], 0)));

    Database target;
    target.CreateDatabase(dir.filePath(QStringLiteral("target.zvd")));
    // Selecting all in the ZIP database lets the copy take both datasets.
    source->SelectAll(true);
    source->CopyDatasetsTo(target);
    ASSERT_EQ(target.AllDatasets().size(), 2u);
    EXPECT_EQ(QFileInfo(target.AllDatasets()[1]->filePath).fileName(),
              QStringLiteral("target_B_SPEC_MAN_120307100002_0.dat"));
    // B's content differs from A's by its time, so it must not compare equal to A's body.
    EXPECT_FALSE(target.ReadSubDataset(*target.AllDatasets()[1], 0)->IsEqual(*read));
    EXPECT_TRUE(target.ReadSubDataset(*target.AllDatasets()[0], 0)->IsEqual(*read));
}

TEST(DatabaseZipTest, EntryNamesNeverLeaveTheTemporaryDirectory)
{
    // Empty names, dot names, separators of either kind, drive prefixes and line breaks are all
    // refused.
    EXPECT_TRUE(IsSafeZipEntryName(QStringLiteral("survey_A_SPEC_MAN_120307100000_0.dat")));
    for (const char* name : {"", ".", "..", "../evil.dat", "/tmp/evil.dat", "sub/evil.dat", "..\\evil.dat",
                             "C:evil.dat", "a\nb.dat"})
        EXPECT_FALSE(IsSafeZipEntryName(QLatin1String(name))) << name;

    QTemporaryDir dir;
    for (const char* name : {"../evil.dat", "/tmp/zev-evil.dat", "sub/evil.dat"}) {
        const QString zip = ZipNaming(dir, QLatin1String(name));
        // ReadZip refuses an index that names such an entry, and direct extraction refuses it too.
        EXPECT_EQ(MessageOf([&] { Database::ReadZip(zip); }), dbmsg::ExtractFromZip) << name;
        ZipReader reader(zip);
        EXPECT_EQ(MessageOf([&] { reader.ExtractEntry(QLatin1String(name), dir.path()); }), dbmsg::ExtractFromZip);
    }
    // Neither the parent directory nor /tmp got the file.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("../evil.dat"))));
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/tmp/zev-evil.dat")));
}

TEST(DatabaseZipTest, LinksAreNotExtracted)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("link.zip"));
    zipFile zip = zipOpen64(QFile::encodeName(path).constData(), APPEND_STATUS_CREATE);
    ASSERT_NE(zip, nullptr);
    zip_fileinfo info{};
    // The high 16 bits of the external attributes hold a Unix mode; S_IFLNK marks the entry as a
    // symbolic link whose content is its target.
    info.external_fa = (S_IFLNK | 0777u) << 16;
    // "Version made by" Unix (3), so the mode in the external attributes counts.
    ASSERT_EQ(zipOpenNewFileInZip4(zip, "link.dat", &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                   Z_DEFAULT_COMPRESSION, 0, -MAX_WBITS, DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY, nullptr, 0,
                                   3 << 8, 0),
              ZIP_OK);
    // 11 is the length of "/etc/passwd", written as the link's target.
    ASSERT_EQ(zipWriteInFileInZip(zip, "/etc/passwd", 11), ZIP_OK);
    zipCloseFileInZip(zip);
    zipClose(zip, nullptr);

    ZipReader reader(path);
    EXPECT_EQ(MessageOf([&] { reader.ExtractEntry(QStringLiteral("link.dat"), dir.path()); }), dbmsg::ExtractFromZip);
    EXPECT_FALSE(QFileInfo(dir.filePath(QStringLiteral("link.dat"))).exists());
}

TEST(DatabaseZipTest, AZipWithoutIndexOrNoZipAtAllIsReported)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("plain.zip"));
    {
        ZipWriter zip(path);
        zip.AddBytes("hello", QStringLiteral("readme.txt"));
        zip.Close();
    }
    // A valid ZIP without the index entry is reported as FindIndexInZip.
    EXPECT_EQ(MessageOf([&] { Database::ReadZip(path); }), dbmsg::FindIndexInZip);
    QFile notZip(dir.filePath(QStringLiteral("not.zip")));
    ASSERT_TRUE(notZip.open(QIODevice::WriteOnly));
    notZip.write("PK but not really");
    notZip.close();
    // Bytes that only begin like a ZIP fail earlier, when the archive is opened.
    EXPECT_EQ(MessageOf([&] { Database::ReadZip(notZip.fileName()); }), dbmsg::ExtractFromZip);
}

namespace {

// Each entry as Python's zipfile reads it: its DOS date and time
// [y, m, d, H, M, S] and the modification time of its extended time stamp
// field (0x5455), or null without one.
QJsonObject ZipEntryTimes(const QString& path)
{
    // The script walks the extra field as 4-byte headers of tag and size; in the 0x5455 field bit
    // 0 of the flag byte means a 4-byte modification time follows it.
    const char* script = R"(
import json, struct, sys, zipfile
def stamp(extra):
    while len(extra) >= 4:
        tag, size = struct.unpack("<HH", extra[:4])
        if tag == 0x5455 and size >= 5 and extra[4] & 1:
            return struct.unpack("<I", extra[5:9])[0]
        extra = extra[4 + size:]
    return None
with zipfile.ZipFile(sys.argv[1]) as z:
    print(json.dumps({i.filename: {"dos": list(i.date_time), "stamp": stamp(i.extra)} for i in z.infolist()}))
)";
    QProcess python;
    python.start(QStringLiteral("python3"), {QStringLiteral("-c"), QString::fromUtf8(script), path});
    // Without python3 the output is empty, and the next check fails showing stderr.
    EXPECT_TRUE(python.waitForFinished(60000));
    const QJsonObject entries = QJsonDocument::fromJson(python.readAllStandardOutput()).object();
    EXPECT_FALSE(entries.isEmpty()) << python.readAllStandardError().toStdString();
    return entries;
}

// DOS time has two-second resolution and no time zone, so the local time is taken and odd seconds
// round down: 31 becomes 30.
QJsonArray DosTime(const QDateTime& time)
{
    const QDateTime local = time.toLocalTime();
    return {local.date().year(), local.date().month(), local.date().day(),
            local.time().hour(), local.time().minute(), local.time().second() / 2 * 2};
}

} // namespace

// A ZIP entry carries its file's modification time (an entry made from bytes
// the time it was written) as DOS date and time and as extended time stamp,
// never the empty DOS date that reads as "1980-01-00".
TEST(DatabaseZipTest, EntriesCarryTheirFilesModificationTime)
{
    QTemporaryDir dir;
    Database db;
    db.CreateDatabase(dir.filePath(QStringLiteral("src.zvd")));
    DatasetNode& node = AddSpec(db, "A", "10:00:00");
    node.selected = true;
    // An odd second checks that the DOS field rounds while the extended stamp keeps the exact
    // second.
    const QDateTime modified(QDate(2026, 3, 15), QTime(14, 7, 31));
    QFile file(node.filePath);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(modified, QFileDevice::FileModificationTime));
    file.close();
    // Two seconds of slack either side bracket the moment the index entry is written.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-2);
    const QString path = dir.filePath(QStringLiteral("out.zip"));
    ASSERT_TRUE(db.WriteZip(path));
    const QDateTime after = QDateTime::currentDateTime().addSecs(2);

    // The dataset's entry has its file's time; the index, made of bytes, the
    // time of writing.
    const QJsonObject entries = ZipEntryTimes(path);
    ASSERT_GE(entries.size(), 2) << QJsonDocument(entries).toJson().toStdString();
    int withFileTime = 0;
    for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
        const QJsonObject times = entry.value().toObject();
        // A missing stamp reads as -1 and fails the bracket check below.
        const qint64 stamp = times["stamp"].toInteger(-1);
        if (stamp == modified.toSecsSinceEpoch()) {
            ++withFileTime;
        } else {
            EXPECT_GE(stamp, before.toSecsSinceEpoch()) << entry.key().toStdString();
            EXPECT_LE(stamp, after.toSecsSinceEpoch()) << entry.key().toStdString();
        }
        // Each entry's DOS fields must match its own stamp, so a zeroed DOS date fails here.
        EXPECT_EQ(times["dos"].toArray(), DosTime(QDateTime::fromSecsSinceEpoch(stamp))) << entry.key().toStdString();
    }
    // Only the dataset entry carries the file's time; the index entry has the time of writing.
    EXPECT_EQ(withFileTime, 1) << QJsonDocument(entries).toJson().toStdString();
}
