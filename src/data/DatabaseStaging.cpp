// Work on a worker thread beside the open database: a staging database for
// an import, taken over on the database's own thread, and a reading copy for
// an export.
#include "data/Database.h"

#include "data/DatasetArchiveException.h"
#include "data/SafeFileWrite.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>


namespace zev {

// Makes an empty database to stage an import into. For a persistent database the staging directory
// is this database's data directory, so a staged file can later be taken over by a rename within
// one folder. That directory is created if it is missing, and CreateDataDirectory is thrown when
// it cannot be. A temporary database leaves the staging directory unset.
std::unique_ptr<Database> Database::NewStaging() const
{
    auto staging = std::make_unique<Database>();
    // Beside the final names, so taking a file over is a rename in one folder.
    if (m_persistent) {
        staging->m_stagingDirectory = DataDirectory();
        if (!QDir().mkpath(staging->m_stagingDirectory))
            throw CDatasetArchiveException(dbmsg::CreateDataDirectory, staging->m_stagingDirectory);
    }
    return staging;
}

// Moves every staged dataset into this tree under the device with the same serial number, and
// returns how many moved. If a rename fails, the datasets moved before it stay here and the index
// is saved. The failed dataset and the rest stay in the staging tree, and WriteDataset is thrown.
int Database::AdoptStaged(Database& staging)
{
    int adopted = 0;
    // Runs on both the normal and the failing path. It drops the staging devices that were emptied
    // and marks and saves this database once, and only if at least one dataset moved.
    const auto done = [&] {
        staging.m_tree.RemoveEmptyDevices();
        if (adopted > 0) {
            m_modified = true;
            if (m_persistent)
                SaveIndex();
        }
    };
    for (const auto& stagedDevice : staging.m_tree.Devices()) {
        const QString serial = stagedDevice->device.SerialNumber();
        auto& staged = stagedDevice->datasets;
        // Datasets are taken from the front one by one, so at any throw the staging tree holds
        // exactly the datasets not yet adopted.
        while (!staged.empty()) {
            std::unique_ptr<DatasetNode>& node = staged.front();
            DeviceNode& device = m_tree.FindOrAddDevice(serial);
            if (m_persistent) {
                const QString path = NewDatasetPath(serial, *node->header, device);
                if (!RenameOver(node->filePath, path)) {
                    // FindOrAddDevice may have just added a device for this dataset; removing
                    // empty devices drops it again when the rename fails.
                    m_tree.RemoveEmptyDevices();
                    done();
                    throw CDatasetArchiveException(dbmsg::WriteDataset, path);
                }
                node->filePath = path;
                m_unsynced.insert(path);
            } else {
                // The staged temporary file becomes this temporary database's.
                node->header->SetCopyNumber(DatabaseTree::NextCopyNumber(device, *node->header));
            }
            node->selected = false;
            device.datasets.push_back(std::move(node));
            // After the move the front pointer is null; erasing it leaves no null entry behind in
            // the staging list.
            staged.erase(staged.begin());
            ++adopted;
        }
    }
    done();
    return adopted;
}

// Builds a detached tree for reading: headers are deep-copied, while file paths and ZIP entries
// are shared as strings. The ZIP path is copied, so datasets not yet extracted can still be read
// from the ZIP. The extract directory and the modified flag are not copied.
std::unique_ptr<Database> Database::ReadingCopy() const
{
    auto copy = std::make_unique<Database>();
    copy->m_indexPath = m_indexPath;
    copy->m_persistent = m_persistent;
    copy->m_zipPath = m_zipPath;
    copy->m_borrowsFiles = true;
    for (const auto& device : m_tree.Devices()) {
        DeviceNode& copied = copy->m_tree.FindOrAddDevice(device->device.SerialNumber());
        copied.selected = device->selected;
        for (const auto& dataset : device->datasets) {
            auto node = std::make_unique<DatasetNode>();
            node->header = std::make_unique<CDatasetHeader>(*dataset->header);
            node->filePath = dataset->filePath;
            node->zipEntry = dataset->zipEntry;
            node->selected = dataset->selected;
            copied.datasets.push_back(std::move(node));
        }
    }
    return copy;
}

} // namespace zev
