#include "data/DatasetFile.h"

#include "config/ArchiveError.h"
#include "config/ArchiveReader.h"
#include "config/ArchiveWriter.h"
#include "data/DatasetArchiveException.h"
#include "data/DatasetData.h"
#include "data/DatasetOffsets.h"
#include "data/SafeFileWrite.h"

#include <QFile>

namespace zev {
namespace {

// Sub-dataset counts are 16-bit in the index.
constexpr int kMaxSubDatasets = 32767;

QByteArray ReadWholeFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw CDatasetArchiveException(dbmsg::OpenDataset, path);
    QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw CDatasetArchiveException(dbmsg::ReadDataset, path);
    return data;
}

// The bytes from `offset` on: `length` of them, or up to the end when it is
// negative.
QByteArray ReadFileRange(const QString& path, std::int64_t offset, std::int64_t length)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw CDatasetArchiveException(dbmsg::OpenDataset, path);
    if (!file.seek(offset))
        throw CDatasetArchiveException(dbmsg::ReadDataset, path);
    QByteArray data = length < 0 ? file.readAll() : file.read(length);
    if (file.error() != QFileDevice::NoError)
        throw CDatasetArchiveException(dbmsg::ReadDataset, path);
    return data;
}

} // namespace

void AppendContentToFile(const QString& path, const CDatasetData& content)
{
    ArchiveWriter archive;
    content.Serialize(archive);
    // Unbuffered: a write that fails leaves nothing behind in a buffer that
    // closing the file would write after the cut.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        throw CDatasetArchiveException(dbmsg::OpenDataset, path);
    const qint64 before = file.size();
    if (file.write(archive.Data()) != archive.Size()) {
        // A full disk took part of the content: cut it off, so the file ends
        // with its last whole sub-dataset and the next append lines up.
        file.resize(before);
        throw CDatasetArchiveException(dbmsg::WriteDataset, path);
    }
}

void CreateContentFile(const QString& path, const CDatasetData& content)
{
    // Written beside and renamed: a dataset file never exists without at
    // least one whole content, even when the program dies while writing.
    const QString part = path + QStringLiteral(".part");
    QFile::remove(part);
    try {
        AppendContentToFile(part, content);
    } catch (const CDatasetArchiveException&) {
        QFile::remove(part);
        throw CDatasetArchiveException(dbmsg::WriteDataset, path);
    }
    if (!RenameOver(part, path)) {
        QFile::remove(part);
        throw CDatasetArchiveException(dbmsg::WriteDataset, path);
    }
}

std::unique_ptr<CDatasetData> ReadContentFromFile(const QString& path, int type, int index)
{
    if (index < 0)
        throw CDatasetArchiveException(dbmsg::ReadDataset, path);
    // Contents carry no length: a start is known only once the content before
    // it was read. Reading begins at the sub-dataset itself when its start is
    // known, otherwise at the last start known, learning the ones on the way.
    DatasetOffsetTable& table = DatasetOffsetTable::Shared();
    const DatasetFileStamp stamp = StampOfDatasetFile(path);
    std::vector<std::int64_t> starts = table.Starts(path, stamp);
    if (starts.empty())
        starts.push_back(0);
    const int known = int(starts.size());
    const int first = std::min(index, known - 1);
    const std::int64_t from = starts[std::size_t(first)];
    const std::int64_t length = index + 1 < known ? starts[std::size_t(index) + 1] - from : -1;
    ArchiveReader archive(ReadFileRange(path, from, length));
    try {
        for (int current = first;; ++current) {
            auto content = CreateData(type);
            if (content == nullptr)
                throw CDatasetArchiveException(dbmsg::ReadDataset, path);
            content->Serialize(archive);
            if (current + 1 == int(starts.size()))
                starts.push_back(from + archive.Position());
            if (current == index) {
                table.Learn(path, stamp, std::move(starts));
                return content;
            }
        }
    } catch (const ArchiveError&) {
        // The starts read so far stay true for this state of the file.
        table.Learn(path, stamp, std::move(starts));
        throw CDatasetArchiveException(dbmsg::ReadDataset, path);
    }
}

DatasetFileReader::DatasetFileReader(const QString& path, int type)
    : m_path(path), m_type(type), m_archive(std::make_unique<ArchiveReader>(ReadWholeFile(path)))
{
}

DatasetFileReader::~DatasetFileReader() = default;

std::unique_ptr<CDatasetData> DatasetFileReader::Read(int index)
{
    if (index < 0)
        throw CDatasetArchiveException(dbmsg::ReadDataset, m_path);
    if (index < m_next) {
        m_archive = std::make_unique<ArchiveReader>(m_archive->Data());
        m_next = 0;
    }
    try {
        for (;;) {
            auto content = CreateData(m_type);
            if (content == nullptr)
                throw CDatasetArchiveException(dbmsg::ReadDataset, m_path);
            content->Serialize(*m_archive);
            if (m_next++ == index)
                return content;
        }
    } catch (const ArchiveError&) {
        // The position is somewhere inside a content: start again next time.
        m_archive = std::make_unique<ArchiveReader>(m_archive->Data());
        m_next = 0;
        throw CDatasetArchiveException(dbmsg::ReadDataset, m_path);
    }
}

DatasetFileScan ScanDatasetFile(const QString& path, int type)
{
    ArchiveReader archive(ReadWholeFile(path));
    DatasetFileScan scan;
    scan.first = CreateData(type);
    if (scan.first == nullptr)
        throw CDatasetArchiveException(dbmsg::ReadDataset, path);
    try {
        scan.first->Serialize(archive);
    } catch (const ArchiveError&) {
        throw CDatasetArchiveException(dbmsg::ReadDataset, path);
    }
    scan.dateTimes.push_back(scan.first->DateTime());
    // Every further whole content object is a sub-dataset; a cut-off tail is not.
    while (!archive.AtEnd() && int(scan.dateTimes.size()) < kMaxSubDatasets) {
        auto next = CreateData(type);
        try {
            next->Serialize(archive);
        } catch (const ArchiveError&) {
            break;
        }
        scan.dateTimes.push_back(next->DateTime());
    }
    scan.subCount = int(scan.dateTimes.size());
    return scan;
}

} // namespace zev
