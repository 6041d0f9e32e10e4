/*
 * Keeps each device and its datasets in vectors of owned pointers, and finds devices by a linear
 * scan of serial numbers. Walk lets a visitor see the root, then all devices, then the datasets of
 * the devices it chose to expand. NextCopyNumber and InsertRebuilt keep datasets of the same
 * moment apart by copy number and in that order.
 */
#include "data/DatabaseTree.h"

#include <algorithm>

namespace zev {

bool DeviceNode::AnyDatasetSelected() const
{
    return std::any_of(datasets.begin(), datasets.end(), [](const auto& node) { return node->selected; });
}

int DeviceNode::SelectedDatasetCount() const
{
    return int(std::count_if(datasets.begin(), datasets.end(), [](const auto& node) { return node->selected; }));
}

// Stop at any level returns false at once. SkipChildren on the root ends the walk with true, and
// on a device skips that device's datasets. A dataset's SkipChildren acts like Continue.
bool DatabaseTree::Walk(DatabaseVisitor& visitor)
{
    const VisitResult root = visitor.VisitRoot(*this);
    if (root == VisitResult::Stop)
        return false;
    if (root == VisitResult::SkipChildren)
        return true;
    // Devices are collected first so that every device is visited before any dataset.
    std::vector<DeviceNode*> expanded;
    for (const auto& device : m_devices) {
        const VisitResult result = visitor.VisitDevice(*device);
        if (result == VisitResult::Stop)
            return false;
        if (result == VisitResult::Continue)
            expanded.push_back(device.get());
    }
    for (DeviceNode* device : expanded) {
        for (const auto& dataset : device->datasets) {
            if (visitor.VisitDataset(*device, *dataset) == VisitResult::Stop)
                return false;
        }
    }
    return true;
}

DeviceNode* DatabaseTree::FindDevice(const QString& serialNumber)
{
    for (const auto& device : m_devices) {
        if (device->device.SerialNumber() == serialNumber)
            return device.get();
    }
    return nullptr;
}

// A new device goes at the end. The returned reference stays valid when the vector grows, because
// the node is heap-owned.
DeviceNode& DatabaseTree::FindOrAddDevice(const QString& serialNumber)
{
    if (DeviceNode* device = FindDevice(serialNumber))
        return *device;
    auto device = std::make_unique<DeviceNode>();
    device->device.SetSerialNumber(serialNumber);
    m_devices.push_back(std::move(device));
    return *m_devices.back();
}

int DatabaseTree::DatasetCount() const
{
    int count = 0;
    for (const auto& device : m_devices)
        count += int(device->datasets.size());
    return count;
}

// Example, with same-moment copy numbers 1 then 0 in the list. Pass one finds 0 taken and ends at
// 1. Pass two finds 1 taken and ends at 2. Pass three finds nothing, so the result is 2.
std::int32_t DatabaseTree::NextCopyNumber(const DeviceNode& device, const CDatasetHeader& header)
{
    std::int32_t candidate = 0;
    // One pass in list order finds the number when the list is in copy-number
    // order; further passes make sure it is free in any order, since two
    // datasets with one number would share a dataset file.
    bool taken = true;
    while (taken) {
        taken = false;
        for (const auto& node : device.datasets) {
            if (node->header->SameMoment(header) && node->header->CopyNumber() == candidate) {
                ++candidate;
                taken = true;
            }
        }
    }
    return candidate;
}

void DatabaseTree::InsertRebuilt(DeviceNode& device, std::unique_ptr<DatasetNode> node)
{
    const CDatasetHeader& header = *node->header;
    // Example: with copies 0 and 2 of one moment and sub count, copy 1 is inserted before 2. With
    // no higher copy, find_if gives end and the node is appended.
    const auto before = std::find_if(device.datasets.begin(), device.datasets.end(), [&header](const auto& other) {
        return other->header->SameMoment(header) && other->header->SubCount() == header.SubCount()
            && other->header->CopyNumber() > header.CopyNumber();
    });
    device.datasets.insert(before, std::move(node));
}

void DatabaseTree::RemoveEmptyDevices()
{
    std::erase_if(m_devices, [](const auto& device) { return device->datasets.empty(); });
}

} // namespace zev
