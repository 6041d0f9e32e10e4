// Copying datasets between databases and the ZIP form of a database.
#include "data/Database.h"

#include "config/ArchiveError.h"
#include "data/DatasetArchiveException.h"
#include "data/DatasetFileName.h"
#include "data/IndexFile.h"
#include "data/IndexSidecar.h"
#include "data/SafeFileWrite.h"
#include "data/ZipArchive.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>

namespace zev {
namespace {

const QString kZipIndexEntry = QStringLiteral("Index.zvd");
const QString kZipTemporaryPrefix = QStringLiteral("ZIP");
// An index larger than this is no index this program wrote.
constexpr qint64 kMaxZipIndexBytes = qint64(256) << 20;
constexpr qint64 kMaxZipSidecarBytes = qint64(64) << 20;

// The sidecar entry beside an index entry: same base name, ".zvx". Readers
// of the ZIP that know no sidecar look only for the index and the dataset
// entries it names, so they pass it over.
QString SidecarEntryOf(const QString& indexEntry)
{
    return SidecarPathOf(indexEntry); // names are plain, so the rule of files fits
}

// The index entry of a ZIP: the one named as written, else the first ".zvd".
QString FindIndexEntry(ZipReader& zip)
{
    if (zip.Contains(kZipIndexEntry))
        return kZipIndexEntry;
    for (const QString& name : zip.EntryNames()) {
        if (name.endsWith(QLatin1String(".zvd"), Qt::CaseInsensitive))
            return name;
    }
    throw CDatasetArchiveException(dbmsg::FindIndexInZip);
}

} // namespace

void Database::EnsureExtracted(DatasetNode& node)
{
    if (!node.filePath.isEmpty() || node.zipEntry.isEmpty())
        return;
    if (m_extractDirectory == nullptr) {
        m_extractDirectory = std::make_unique<QTemporaryDir>(QDir(QDir::tempPath()).filePath(QStringLiteral("ZEV-XXXXXX")));
        if (!m_extractDirectory->isValid())
            throw CDatasetArchiveException(dbmsg::CreateTemporary);
    }
    ZipReader zip(m_zipPath);
    node.filePath = zip.ExtractEntry(node.zipEntry, m_extractDirectory->path());
}

void Database::CopyDatasetsTo(Database& target)
{
    for (const auto& device : m_tree.Devices()) {
        for (const auto& dataset : device->datasets) {
            if (!dataset->selected)
                continue;
            const QString& serial = device->device.SerialNumber();
            auto header = std::make_unique<CDatasetHeader>(*dataset->header);
            header->SetAllSubsSelected(false);
            const bool newDevice = target.m_tree.FindDevice(serial) == nullptr;
            DeviceNode& targetDevice = target.m_tree.FindOrAddDevice(serial);
            QString path;
            try {
                path = target.NewDatasetPath(serial, *header, targetDevice);
                if (dataset->filePath.isEmpty() && !dataset->zipEntry.isEmpty()) {
                    // Straight from the ZIP to the name the target chose.
                    QFile::remove(path); // an empty temporary file of a temporary target
                    ZipReader(m_zipPath).ExtractEntryTo(dataset->zipEntry, path);
                } else {
                    QFile::remove(path);
                    if (!QFile::copy(dataset->filePath, path))
                        throw CDatasetArchiveException(dbmsg::WriteDataset, path);
                }
            } catch (const CDatasetArchiveException&) {
                if (!path.isEmpty())
                    QFile::remove(path);
                if (newDevice)
                    target.m_tree.RemoveEmptyDevices();
                throw;
            }
            auto node = std::make_unique<DatasetNode>();
            node->header = std::move(header);
            node->filePath = path;
            targetDevice.datasets.push_back(std::move(node));
            target.m_modified = true;
        }
    }
}

bool Database::WriteZip(const QString& path, const std::function<bool(int done, int total)>& keepGoing)
{
    // Entry names are the dataset file names; a temporary database has none,
    // so its datasets are named as a database titled after the ZIP would.
    const QString title = m_persistent ? Title() : QFileInfo(path).completeBaseName();
    QSet<QString> used;
    const auto entryName = [&](const DatasetNode& node) {
        QString serial;
        for (const auto& device : m_tree.Devices()) {
            for (const auto& dataset : device->datasets) {
                if (dataset.get() == &node)
                    serial = device->device.SerialNumber();
            }
        }
        QString name = DatasetFileName(title, serial, *node.header);
        while (used.contains(name))
            name.insert(name.size() - 4, QLatin1Char('_'));
        used.insert(name);
        return name;
    };
    for (DatasetNode* node : AllDatasets()) {
        if (node->selected)
            EnsureExtracted(*node);
    }
    const ZipIndex index = WriteZipIndex(m_tree, entryName);
    const SidecarGeneration extensions = CollectExtensions(m_tree, index.bytes, true);

    const QString temporary = CreateTemporaryFile(kZipTemporaryPrefix);
    try {
        {
            QFile::remove(temporary); // the ZIP library creates the file itself
            ZipWriter zip(temporary);
            const int total = int(index.files.size());
            int done = 0;
            for (const auto& [file, entry] : index.files) {
                if (keepGoing && !keepGoing(done, total)) {
                    zip.Close();
                    QFile::remove(temporary);
                    return false;
                }
                zip.AddFile(file, entry);
                ++done;
            }
            if (!extensions.Empty())
                zip.AddBytes(WriteSidecar({extensions}), SidecarEntryOf(kZipIndexEntry));
            zip.AddBytes(index.bytes, kZipIndexEntry);
            zip.Close();
        }
        ReplaceFileWithCopy(path, temporary, dbmsg::WriteZip, dbmsg::WriteZip, dbmsg::WriteZip);
    } catch (const CDatasetArchiveException&) {
        QFile::remove(temporary);
        throw;
    }
    QFile::remove(temporary);
    return true;
}

std::unique_ptr<Database> Database::ReadZip(const QString& path)
{
    ZipReader zip(path);
    const QString indexEntry = FindIndexEntry(zip);
    const QByteArray bytes = zip.ReadEntry(indexEntry, kMaxZipIndexBytes);
    auto database = std::make_unique<Database>();
    try {
        ReadZipIndex(bytes, database->m_tree);
    } catch (const ArchiveError&) {
        throw CDatasetArchiveException(dbmsg::ReadIndex, path);
    }
    // Every dataset must name a plain entry that the ZIP holds.
    for (DatasetNode* node : database->AllDatasets()) {
        if (!IsSafeZipEntryName(node->zipEntry) || !zip.Contains(node->zipEntry))
            throw CDatasetArchiveException(dbmsg::ExtractFromZip);
    }
    // A sidecar that cannot be read costs the extensions, not the import.
    const QString sidecarEntry = SidecarEntryOf(indexEntry);
    if (zip.Contains(sidecarEntry)) {
        std::optional<std::vector<SidecarGeneration>> generations;
        try {
            generations = ReadSidecar(zip.ReadEntry(sidecarEntry, kMaxZipSidecarBytes));
        } catch (const CDatasetArchiveException&) {
        }
        if (!generations)
            database->m_extensionsMessage = DamagedSidecarMessage(sidecarEntry);
        else if (const SidecarGeneration* generation = GenerationFor(*generations, bytes))
            ApplyExtensions(*generation, database->m_tree);
    }
    database->m_zipPath = path;
    return database;
}

} // namespace zev
