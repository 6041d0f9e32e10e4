/*
 * Turns a DatabaseTree's devices and dataset headers into index bytes and reads them back. There
 * are two forms: the plain one with a format version and every dataset, and the ZIP one with no
 * version, only selected datasets and devices that have some, and each header followed by its ZIP
 * entry name. IndexWriter walks the tree as a DatabaseVisitor and writes everything from VisitRoot
 * and VisitDevice into its own ArchiveWriter; the public functions then take its bytes and file
 * pairs. ReadIndexBody mirrors that layout and shares one ObjectRecordReader across all records.
 */
#include "data/IndexFile.h"

#include "config/ArchiveReader.h"
#include "config/ArchiveWriter.h"
#include "data/DatabaseTree.h"
#include "data/ObjectRecords.h"
#include "data/RecordStrings.h"

#include <algorithm>

namespace zev {
namespace {

const QByteArray kDeviceClass = QByteArrayLiteral("CDevice");
const QByteArray kHeaderClass = QByteArrayLiteral("CDatasetHeader");
// Smallest possible records, to refuse counts the data cannot hold.
constexpr std::uint64_t kMinDeviceBytes = 2 + 1 + 4;
constexpr std::uint64_t kMinHeaderBytes = 2 + 2 + 8 + 8 + 16 + 16 + 4 + 1 + 24 + 4;

// Writes each device with its datasets when it visits the device; the
// datasets are written in place, so their own visits are skipped.
class IndexWriter : public DatabaseVisitor {
public:
    IndexWriter(bool zipForm, const std::function<QString(const DatasetNode&)>* entryName)
        : m_zipForm(zipForm), m_entryName(entryName)
    {
    }

    // The device count comes before any device, so it is counted here with the same Included test
    // that VisitDevice uses to skip devices.
    VisitResult VisitRoot(DatabaseTree& tree) override
    {
        m_archive.WriteUInt32(kIndexSignature);
        std::uint32_t devices = 0;
        for (const auto& device : tree.Devices())
            devices += Included(*device) ? 1 : 0;
        // The version is written only in plain form, and ReadIndexBody reads it in the same case,
        // so writer and reader must agree on the zipForm flag.
        if (!m_zipForm)
            m_archive.WriteUInt32(kIndexFormatVersion);
        m_archive.WriteUInt32(devices);
        return VisitResult::Continue;
    }

    VisitResult VisitDevice(DeviceNode& device) override
    {
        if (!Included(device))
            return VisitResult::SkipChildren;
        m_archive.WriteObjectHeader(kDeviceClass, CDevice::kSchema);
        WriteRecordString(m_archive, device.device.SerialNumber());
        // In ZIP form this count must equal the number of datasets the loop below passes through
        // Included, because the reader reads exactly this many headers.
        m_archive.WriteUInt32(std::uint32_t(m_zipForm ? device.SelectedDatasetCount() : int(device.datasets.size())));
        for (const auto& dataset : device.datasets) {
            if (!Included(*dataset))
                continue;
            m_archive.WriteObjectHeader(kHeaderClass, CDatasetHeader::kSchema);
            dataset->header->Serialize(m_archive);
            if (m_zipForm) {
                // m_entryName is dereferenced only in ZIP form, and WriteZipIndex is the only
                // caller that passes a non-null pointer.
                const QString entry = (*m_entryName)(*dataset);
                WriteRecordString(m_archive, entry);
                m_files.emplace_back(dataset->filePath, entry);
            }
        }
        // The datasets were already written above, so the walk must not visit them again.
        return VisitResult::SkipChildren;
    }

    // Public so that WriteIndex and WriteZipIndex can take the bytes and the file pairs after Walk
    // returns.
    ArchiveWriter m_archive;
    std::vector<std::pair<QString, QString>> m_files;

private:
    // In plain form every device and dataset is included.
    bool Included(const DeviceNode& device) const { return !m_zipForm || device.AnyDatasetSelected(); }
    bool Included(const DatasetNode& dataset) const { return !m_zipForm || dataset.selected; }

    bool m_zipForm;
    const std::function<QString(const DatasetNode&)>* m_entryName;
};

void ReadIndexBody(ArchiveReader& archive, DatabaseTree& tree, bool zipForm, IndexLayout layout)
{
    if (archive.ReadUInt32() != kIndexSignature)
        throw ArchiveError(ArchiveError::Cause::BadClass, QStringLiteral("no index signature"));
    if (!zipForm) {
        const std::uint32_t version = archive.ReadUInt32();
        if (version != kIndexFormatVersion)
            throw ArchiveError(ArchiveError::Cause::BadSchema, QStringLiteral("index version %1").arg(version));
    }
    ObjectRecordReader objects;
    const std::uint32_t devices = archive.ReadUInt32();
    // The uint32 count is multiplied by a 64-bit constant, so the product cannot overflow. For
    // example, 1000 devices need at least 7000 remaining bytes, so a corrupt count fails here
    // before any loop or allocation.
    if (devices * kMinDeviceBytes > std::uint64_t(archive.Remaining()))
        throw ArchiveError(ArchiveError::Cause::EndOfFile, QStringLiteral("%1 devices announced").arg(devices));
    for (std::uint32_t d = 0; d < devices; ++d) {
        objects.ReadNewObject(archive, kDeviceClass, {CDevice::kSchema});
        auto device = std::make_unique<DeviceNode>();
        device->device.SetSerialNumber(ReadRecordString(archive));
        const std::uint32_t datasets = archive.ReadUInt32();
        if (datasets * kMinHeaderBytes > std::uint64_t(archive.Remaining()))
            throw ArchiveError(ArchiveError::Cause::EndOfFile, QStringLiteral("%1 datasets announced").arg(datasets));
        for (std::uint32_t i = 0; i < datasets; ++i) {
            // Header schema 1 and the current schema are both accepted. The schema that was read
            // is passed to Serialize so it reads the matching layout.
            const std::uint16_t schema = objects.ReadNewObject(archive, kHeaderClass, {1, CDatasetHeader::kSchema});
            auto node = std::make_unique<DatasetNode>();
            node->header = std::make_unique<CDatasetHeader>();
            node->header->Serialize(archive, objects, schema, layout == IndexLayout::WithEarlierExtendedSettings);
            if (zipForm)
                node->zipEntry = ReadRecordString(archive);
            device->datasets.push_back(std::move(node));
        }
        // A device is added only after all its datasets are read, so an exception part way through
        // drops that device while the earlier ones stay in the tree.
        tree.Devices().push_back(std::move(device));
    }
}

} // namespace

QByteArray WriteIndex(DatabaseTree& tree)
{
    IndexWriter writer(false, nullptr);
    tree.Walk(writer);
    return writer.m_archive.TakeData();
}

void ReadIndex(const QByteArray& data, DatabaseTree& tree, IndexLayout layout)
{
    ArchiveReader archive(data);
    ReadIndexBody(archive, tree, false, layout);
}

// The writer keeps a pointer to entryName, which is valid only because the writer does not outlive
// this call.
ZipIndex WriteZipIndex(DatabaseTree& tree, const std::function<QString(const DatasetNode&)>& entryName)
{
    IndexWriter writer(true, &entryName);
    tree.Walk(writer);
    return ZipIndex{writer.m_archive.TakeData(), std::move(writer.m_files)};
}

void ReadZipIndex(const QByteArray& data, DatabaseTree& tree, IndexLayout layout)
{
    ArchiveReader archive(data);
    ReadIndexBody(archive, tree, true, layout);
}

} // namespace zev
