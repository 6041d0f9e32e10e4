// Creating, opening, saving and moving a database; adding and reading datasets.
#include "data/Database.h"

#include "config/ArchiveError.h"
#include "data/DatasetArchiveException.h"
#include "data/DatasetData.h"
#include "data/DatasetFile.h"
#include "data/DatasetFileName.h"
#include "data/RecordedDisplayChoices.h"
#include "data/IndexFile.h"
#include "data/IndexFilePair.h"
#include "data/SafeFileWrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace zev {
namespace {

// The name prefix of the temporary dataset files a temporary database makes.
const QString kTemporaryPrefix = QStringLiteral("ZEV");

void MakeDataDirectory(const QString& directory)
{
    // The isDir check makes sure the path really is a directory once mkpath returns.
    if (!QDir().mkpath(directory) || !QFileInfo(directory).isDir())
        throw CDatasetArchiveException(dbmsg::CreateDataDirectory, directory);
}

} // namespace

Database::Database() = default;

Database::~Database()
{
    // Only a temporary database's own files go; see DeleteTemporaryFiles.
    DeleteTemporaryFiles();
}

QString Database::DataDirectory() const
{
    // A temporary database has neither a data directory nor a title, so both give empty strings.
    return m_persistent ? DataDirectoryOf(m_indexPath) : QString();
}

QString Database::Title() const
{
    return m_persistent ? DatabaseTitleOf(m_indexPath) : QString();
}

void Database::DeleteTemporaryFiles()
{
    // A temporary database owns its dataset files; a saved one does not.
    if (m_persistent || IsFromZip() || m_borrowsFiles)
        return;
    for (DatasetNode* node : AllDatasets()) {
        // Nodes without a file path are skipped, and a failed removal is ignored.
        if (!node->filePath.isEmpty())
            QFile::remove(node->filePath);
    }
}

void Database::CreateDatabase(const QString& path)
{
    DatabaseTree empty;
    SaveIndexPair(path, empty, SidecarGeneration(), false); // a sidecar left there belongs to no dataset
    // The index is written before the directory is made. Any throw comes before
    // ServePersistentIndex, so this object stays as it was.
    MakeDataDirectory(DataDirectoryOf(path));
    ServePersistentIndex(path, DatabaseTree());
}

void Database::OpenDatabase(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw CDatasetArchiveException(dbmsg::OpenIndex, path);
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw CDatasetArchiveException(dbmsg::ReadIndex, path);
    DatabaseTree tree;
    try {
        ReadIndex(bytes, tree);
    } catch (const ArchiveError&) {
        // An index that cannot be parsed surfaces with the ReadIndex message, the same as a failed
        // read.
        throw CDatasetArchiveException(dbmsg::ReadIndex, path);
    }
    const QString directory = DataDirectoryOf(path);
    const QString title = DatabaseTitleOf(path);
    for (const auto& device : tree.Devices()) {
        for (const auto& dataset : device->datasets)
            dataset->filePath = DatasetPathFor(directory, title, device->device.SerialNumber(), *dataset->header);
    }
    // The sidecar is loaded against the index bytes and the tree before the tree is moved away.
    IndexPairLoad sidecar = LoadSidecarFor(path, bytes, tree);
    ServePersistentIndex(path, std::move(tree));
    // These are set after ServePersistentIndex because it resets them.
    m_savedExtensions = std::move(sidecar.onDisk);
    m_sidecarDamaged = sidecar.sidecarDamaged;
    if (m_sidecarDamaged)
        m_extensionsMessage = DamagedSidecarMessage(SidecarPathOf(path));
}

void Database::ServePersistentIndex(const QString& path, DatabaseTree tree)
{
    // This runs while m_persistent still describes the old database, so a temporary one loses its
    // files before this one becomes persistent.
    DeleteTemporaryFiles();
    m_tree = std::move(tree);
    m_unsynced.clear();
    m_indexPath = path;
    m_persistent = true;
    m_modified = false;
    m_zipPath.clear();
    m_extractDirectory.reset();
    m_savedExtensions = SidecarGeneration();
    m_sidecarDamaged = false;
    m_extensionsMessage.clear();
}

void Database::SaveIndex()
{
    // A temporary database has no index, so saving it does nothing.
    if (!m_persistent)
        return;
    // The sub-datasets the index is about to name reach the disk first, so
    // not even a power cut leaves an index that lists more than the files hold.
    for (const QString& path : m_unsynced) {
        // Files that no longer exist are skipped rather than failing the save.
        if (QFileInfo::exists(path) && !SyncFileToDisk(path))
            throw CDatasetArchiveException(dbmsg::WriteDataset, path);
    }
    IndexPairSave saved = SaveIndexPair(m_indexPath, m_tree, m_savedExtensions, m_sidecarDamaged);
    m_unsynced.clear();
    m_savedExtensions = std::move(saved.onDisk);
    m_sidecarDamaged = false;
    m_modified = false;
    // The state above already counts as saved, so a sidecar failure throws only after the index is
    // in place.
    if (saved.sidecarError)
        throw *saved.sidecarError;
}

QString Database::DatasetPathFor(const QString& dataDirectory, const QString& title, const QString& serialNumber,
                                 const CDatasetHeader& header) const
{
    return dataDirectory + QLatin1Char('/') + DatasetFileName(title, serialNumber, header);
}

QString Database::NewDatasetPath(const QString& serialNumber, CDatasetHeader& header, const DeviceNode& device)
{
    // A serial number too long for a file name is refused before anything is
    // written; one that holds unusual characters is escaped in the name.
    if (!IsStorableSerialNumber(serialNumber))
        throw CDatasetArchiveException(dbmsg::WriteDataset, serialNumber);
    // The copy number comes first from the device's list. A temporary database then takes a
    // temporary file, whose name does not depend on that number.
    header.SetCopyNumber(DatabaseTree::NextCopyNumber(device, header));
    if (!m_persistent)
        return CreateTemporaryFile(kTemporaryPrefix, m_stagingDirectory);
    // A file left behind under the same name (a dataset whose deletion failed)
    // is never appended to: the copy number moves on to a free name.
    QString path = DatasetPathFor(DataDirectory(), Title(), serialNumber, header);
    // Example: when the file for copy 2 already exists, copy 3 is tried, and so on until a name is
    // free.
    while (QFileInfo::exists(path)) {
        header.SetCopyNumber(header.CopyNumber() + 1);
        path = DatasetPathFor(DataDirectory(), Title(), serialNumber, header);
    }
    return path;
}

DatasetNode& Database::AddDataset(const QString& serialNumber, std::unique_ptr<CDatasetHeader> header,
                                  const CDatasetData& content)
{
    // This is checked before FindOrAddDevice so that a failure can drop only a device that this
    // call created.
    const bool newDevice = m_tree.FindDevice(serialNumber) == nullptr;
    DeviceNode& device = m_tree.FindOrAddDevice(serialNumber);
    QString path;
    try {
        if (content.TypeMask() != header->Type())
            throw CDatasetArchiveException(dbmsg::WriteDataset, serialNumber);
        path = NewDatasetPath(serialNumber, *header, device);
        CreateContentFile(path, content);
    } catch (const CDatasetArchiveException&) {
        // path is still empty when the failure came before a file name was chosen.
        if (!path.isEmpty())
            QFile::remove(path);
        if (newDevice)
            m_tree.RemoveEmptyDevices();
        // Only CDatasetArchiveException gets this rollback.
        throw;
    }
    TakeRecordedDisplayChoices(*header, content);
    auto node = std::make_unique<DatasetNode>();
    node->header = std::move(header);
    node->filePath = path;
    device.datasets.push_back(std::move(node));
    // A persistent database must sync this file before its next index save names it.
    if (m_persistent)
        m_unsynced.insert(path);
    m_modified = true;
    // The returned reference points into the device's list, which owns the node.
    return *device.datasets.back();
}

void Database::AppendSubDataset(DatasetNode& node, const CDatasetData& content)
{
    // The content's type must match the dataset's; a mismatch throws before anything is written.
    if (content.TypeMask() != node.header->Type())
        throw CDatasetArchiveException(dbmsg::WriteDataset, node.filePath);
    // A ZIP database's dataset is extracted first so that filePath names a file on disk.
    EnsureExtracted(node);
    AppendContentToFile(node.filePath, content);
    if (m_persistent)
        m_unsynced.insert(node.filePath);
    m_modified = true;
}

std::unique_ptr<CDatasetData> Database::ReadSubDataset(DatasetNode& node, int index)
{
    EnsureExtracted(node);
    std::unique_ptr<CDatasetData> content = ReadContentFromFile(node.filePath, node.header->Type(), index);
    // A dataset of an older database shows as recorded until the user
    // chooses otherwise.
    if (content)
        TakeRecordedDisplayChoices(*node.header, *content);
    return content;
}

std::unique_ptr<DatasetFileReader> Database::ReadSubDatasets(DatasetNode& node)
{
    EnsureExtracted(node);
    return std::make_unique<DatasetFileReader>(node.filePath, node.header->Type());
}

namespace {

// Sums the file sizes of the datasets during a tree walk. Nodes without a path add nothing, and
// QFileInfo reports 0 for a missing file.
class SizeCounter : public DatabaseVisitor {
public:
    VisitResult VisitDataset(DeviceNode&, DatasetNode& node) override
    {
        if (!node.filePath.isEmpty())
            total += QFileInfo(node.filePath).size();
        return VisitResult::Continue;
    }
    qint64 total = 0;
};

} // namespace

qint64 Database::ContentSize()
{
    SizeCounter counter;
    m_tree.Walk(counter);
    return counter.total;
}

std::vector<DatasetNode*> Database::AllDatasets()
{
    // The tree keeps ownership of these pointers, and they last only while the tree is not
    // changed.
    std::vector<DatasetNode*> nodes;
    for (const auto& device : m_tree.Devices()) {
        for (const auto& dataset : device->datasets)
            nodes.push_back(dataset.get());
    }
    return nodes;
}

void Database::SelectAll(bool selected)
{
    for (DatasetNode* node : AllDatasets())
        node->selected = selected;
}

} // namespace zev
