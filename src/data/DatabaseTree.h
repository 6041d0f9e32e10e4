#pragma once

#include "data/DatasetHeader.h"
#include "data/Device.h"

#include <QString>

#include <memory>
#include <vector>

namespace zev {

// A dataset in the database: its header, the path of its dataset file and
// whether the user picked it (for export, deletion and ZIP export). A dataset
// of a database read from a ZIP names its entry instead until extracted.
struct DatasetNode {
    std::unique_ptr<CDatasetHeader> header;
    QString filePath;
    QString zipEntry;
    bool selected = false;
};

// An instrument and its datasets in order.
struct DeviceNode {
    CDevice device;
    bool selected = false;
    std::vector<std::unique_ptr<DatasetNode>> datasets;

    bool AnyDatasetSelected() const;
    int SelectedDatasetCount() const;
};

// What a walk asks of a visitor for each node.
enum class VisitResult {
    Continue,     // go on, children included
    SkipChildren, // go on without the children of this node
    Stop,         // end the walk
};

class DatabaseTree;

// Visits the root, then each device, then each dataset (breadth first).
class DatabaseVisitor {
public:
    virtual ~DatabaseVisitor() = default;
    virtual VisitResult VisitRoot(DatabaseTree&) { return VisitResult::Continue; }
    virtual VisitResult VisitDevice(DeviceNode&) { return VisitResult::Continue; }
    virtual VisitResult VisitDataset(DeviceNode&, DatasetNode&) { return VisitResult::Continue; }
};

// The devices and datasets of a database.
class DatabaseTree {
public:
    const std::vector<std::unique_ptr<DeviceNode>>& Devices() const { return m_devices; }
    std::vector<std::unique_ptr<DeviceNode>>& Devices() { return m_devices; }

    // Returns false when a visitor stopped the walk.
    bool Walk(DatabaseVisitor& visitor);

    DeviceNode* FindDevice(const QString& serialNumber);
    DeviceNode& FindOrAddDevice(const QString& serialNumber);
    int DatasetCount() const;
    bool Empty() const { return m_devices.empty(); }
    void Clear() { m_devices.clear(); }

    // The copy number a new dataset gets under the device: the first number
    // that no dataset of the same moment (type, store mode, date, time) took,
    // walking the list in order.
    static std::int32_t NextCopyNumber(const DeviceNode& device, const CDatasetHeader& header);
    // Placement of a dataset found by the index rebuild: before the first
    // dataset of the same moment and sub-dataset count with a higher copy
    // number, else at the end.
    static void InsertRebuilt(DeviceNode& device, std::unique_ptr<DatasetNode> node);
    // Removes a device that holds no datasets.
    void RemoveEmptyDevices();

private:
    std::vector<std::unique_ptr<DeviceNode>> m_devices;
};

} // namespace zev
