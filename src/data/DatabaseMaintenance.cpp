// Deleting datasets and rebuilding the index from the data directory.
#include "data/Database.h"

#include "data/DatasetArchiveException.h"
#include "data/DatasetData.h"
#include "data/DatasetFile.h"
#include "data/DatasetFileName.h"
#include "data/RecordedDisplayChoices.h"
#include "data/DatasetLabels.h"
#include "data/DatasetText.h"
#include "data/DatasetTypes.h"
#include "data/IndexSidecar.h"
#include "data/ListData.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>

namespace zev {

namespace {

// The selected datasets taken out of the tree, with what is needed to put
// them back where they were should the index not be saved.
class DatasetRemoval {
public:
    explicit DatasetRemoval(DatabaseTree& tree) : m_tree(tree)
    {
        for (const auto& device : tree.Devices()) {
            m_deviceOrder.push_back(device.get());
            auto& datasets = device->datasets;
            std::vector<DatasetNode*> order;
            for (auto& dataset : datasets)
                order.push_back(dataset.get());
            m_datasetOrder.push_back(std::move(order));
            for (auto it = datasets.begin(); it != datasets.end();) {
                if ((*it)->selected) {
                    m_removed.push_back(std::move(*it));
                    it = datasets.erase(it);
                } else {
                    ++it;
                }
            }
        }
        auto& devices = tree.Devices();
        for (auto it = devices.begin(); it != devices.end();) {
            if ((*it)->datasets.empty()) {
                m_removedDevices.push_back(std::move(*it));
                it = devices.erase(it);
            } else {
                ++it;
            }
        }
    }

    bool Any() const { return !m_removed.empty() || !m_removedDevices.empty(); }
    const std::vector<std::unique_ptr<DatasetNode>>& Removed() const { return m_removed; }

    // Puts every device and dataset back in its old place.
    void Undo()
    {
        auto& devices = m_tree.Devices();
        for (auto& device : m_removedDevices)
            devices.push_back(std::move(device));
        m_removedDevices.clear();
        Reorder(devices, m_deviceOrder);
        for (std::size_t i = 0; i < m_deviceOrder.size(); ++i) {
            auto& datasets = m_deviceOrder[i]->datasets;
            for (auto& dataset : m_removed) {
                if (std::find(m_datasetOrder[i].begin(), m_datasetOrder[i].end(), dataset.get())
                    != m_datasetOrder[i].end())
                    datasets.push_back(std::move(dataset));
            }
            Reorder(datasets, m_datasetOrder[i]);
        }
        m_removed.clear();
    }

private:
    template <class Node>
    static void Reorder(std::vector<std::unique_ptr<Node>>& nodes, const std::vector<Node*>& order)
    {
        std::stable_sort(nodes.begin(), nodes.end(), [&order](const auto& a, const auto& b) {
            return std::find(order.begin(), order.end(), a.get()) < std::find(order.begin(), order.end(), b.get());
        });
    }

    DatabaseTree& m_tree;
    std::vector<DeviceNode*> m_deviceOrder;
    std::vector<std::vector<DatasetNode*>> m_datasetOrder;
    std::vector<std::unique_ptr<DatasetNode>> m_removed;
    std::vector<std::unique_ptr<DeviceNode>> m_removedDevices;
};

} // namespace

bool Database::DeleteDatasets()
{
    DatasetRemoval removal(m_tree);
    if (!removal.Any())
        return true;
    // The index stops naming the datasets before their files go: a failed
    // save leaves the tree, the index and the files as they were.
    if (m_persistent) {
        try {
            SaveIndex();
        } catch (const CDatasetArchiveException&) {
            removal.Undo();
            throw;
        }
    } else {
        m_modified = true;
    }
    bool allDeleted = true;
    for (const auto& node : removal.Removed()) {
        const QString& path = node->filePath;
        m_unsynced.remove(path);
        if (!path.isEmpty() && QFileInfo::exists(path) && !QFile::remove(path))
            allDeleted = false;
    }
    return allDeleted;
}

namespace {

// One dataset file of the data directory as a dataset node; throws
// CDatasetArchiveException on any failure.
std::unique_ptr<DatasetNode> RebuildNode(const QFileInfo& file, const QString& title, QString& serialNumber)
{
    const auto parts = ParseDatasetFileName(file.fileName(), title);
    if (!parts)
        throw CDatasetArchiveException(dbmsg::Rebuild);
    auto header = std::make_unique<CDatasetHeader>();
    const QString line = QStringList{parts->type, parts->storeMode, parts->date, parts->time}.join(QLatin1Char(','));
    if (!ParseHeaderLine(*header, line, false))
        throw CDatasetArchiveException(dbmsg::Rebuild);
    header->SetCopyNumber(parts->copyNumber);

    DatasetFileScan scan = ScanDatasetFile(file.filePath(), header->Type());
    header->SetComment(scan.first->Comment());
    TakeRecordedDisplayChoices(*header, *scan.first);
    if (header->Type() == TypeList) {
        const auto records = static_cast<const CListData&>(*scan.first).Records().size();
        header->SetRecordCount(std::int32_t(std::min<std::size_t>(records, 0x7FFFFFFF)));
    }
    header->SetSubCount(scan.subCount);
    for (int i = 0; i < scan.subCount; ++i)
        header->SetSubDateTime(i, SubDateTime::From(scan.dateTimes[std::size_t(i)]));

    auto node = std::make_unique<DatasetNode>();
    node->header = std::move(header);
    node->filePath = file.filePath();
    serialNumber = parts->serialNumber;
    return node;
}

} // namespace

void Database::RebuildIndex()
{
    if (!m_persistent)
        throw CDatasetArchiveException(dbmsg::Rebuild);
    // The sidecar values of the datasets that the rebuild finds again, by
    // the key that their file names carry.
    SidecarGeneration kept = CollectExtensions(m_tree, QByteArray());
    m_tree.Clear();
    m_modified = true;
    const QDir directory(DataDirectory());
    const QFileInfoList files =
        directory.entryInfoList({QStringLiteral("*.dat")}, QDir::Files | QDir::Hidden, QDir::Name);
    // What a failed rebuild read gets its values as well.
    try {
        for (const QFileInfo& file : files) {
            QString serialNumber;
            std::unique_ptr<DatasetNode> node;
            try {
                node = RebuildNode(file, Title(), serialNumber);
            } catch (const CDatasetArchiveException&) {
                throw CDatasetArchiveException(dbmsg::Rebuild);
            }
            // Files named after another title (a renamed index file) get this
            // database's name, or the next opening would not find them.
            const QString expected = DatasetPathFor(directory.path(), Title(), serialNumber, *node->header);
            if (QFileInfo(expected).fileName() != file.fileName() && !QFileInfo::exists(expected)
                && QFile::rename(file.filePath(), expected))
                node->filePath = expected;
            DatabaseTree::InsertRebuilt(m_tree.FindOrAddDevice(serialNumber), std::move(node));
        }
    } catch (const CDatasetArchiveException&) {
        ApplyExtensions(kept, m_tree);
        throw;
    }
    ApplyExtensions(kept, m_tree);
}

void Database::RebuildIndexAt(const QString& path)
{
    // The index may be unreadable or gone; its sidecar may still know the
    // datasets of the data directory.
    const SidecarFile sidecar = LoadSidecarFile(SidecarPathOf(path));
    ServePersistentIndex(path, DatabaseTree());
    RebuildIndex();
    if (!sidecar.generations.empty()) {
        ApplyExtensions(sidecar.generations.front(), m_tree);
        m_savedExtensions = sidecar.generations.front();
    }
    m_sidecarDamaged = sidecar.damaged;
    if (m_sidecarDamaged)
        m_extensionsMessage = DamagedSidecarMessage(SidecarPathOf(path));
    if (!QDir().mkpath(DataDirectory()))
        throw CDatasetArchiveException(dbmsg::CreateDataDirectory, DataDirectory());
    SaveIndex(); // written beside the old index and renamed over it
}

} // namespace zev
