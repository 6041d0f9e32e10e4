#include "data/exchange/ExistingDatasets.h"

#include "core/Prompt.h"
#include "data/Database.h"
#include "data/DatasetHeader.h"

#include <QCoreApplication>

#include <algorithm>

namespace zev {
namespace {

const DeviceNode* DeviceOf(const Database& database, const QString& serialNumber)
{
    for (const auto& device : database.Tree().Devices()) {
        if (device->device.SerialNumber() == serialNumber)
            return device.get();
    }
    return nullptr;
}

bool Holds(const DeviceNode* device, const CDatasetHeader& header)
{
    return device != nullptr
        && std::any_of(device->datasets.begin(), device->datasets.end(), [&header](const auto& dataset) {
               return dataset->header->SameMoment(header) && dataset->header->SubCount() == header.SubCount();
           });
}

// Calls `existing` for every incoming dataset the target holds.
template <typename Visit>
void ForEachExisting(Database& incoming, const Database& target, Visit existing)
{
    for (const auto& device : incoming.Tree().Devices()) {
        const DeviceNode* held = DeviceOf(target, device->device.SerialNumber());
        for (const auto& dataset : device->datasets) {
            if (Holds(held, *dataset->header))
                existing(*dataset);
        }
    }
}

} // namespace

int CountExistingDatasets(const Database& incoming, const Database& target)
{
    int count = 0;
    for (const auto& device : incoming.Tree().Devices()) {
        const DeviceNode* held = DeviceOf(target, device->device.SerialNumber());
        count += int(std::count_if(device->datasets.begin(), device->datasets.end(),
                                   [held](const auto& dataset) { return Holds(held, *dataset->header); }));
    }
    return count;
}

QString ExistingDatasetsQuestion(int existing, int incoming)
{
    return QCoreApplication::translate("zev",
                                       "%1 of the %2 datasets to import are already in the database (same device, "
                                       "type, date and time).\nDo you want to skip them?\n\n"
                                       "Yes: import only the new datasets.\nNo: add them again.")
        .arg(existing)
        .arg(incoming);
}

int SettleExistingDatasets(Database& incoming, const Database& target, ExistingDatasetsChoice choice, Prompt& prompt)
{
    const int existing = CountExistingDatasets(incoming, target);
    if (existing == 0 || choice == ExistingDatasetsChoice::Add)
        return 0;
    if (choice == ExistingDatasetsChoice::Ask) {
        const QString question = ExistingDatasetsQuestion(existing, incoming.Tree().DatasetCount());
        if (prompt.Ask(question, PromptIcon::Question, PromptButtons::YesNo) == PromptAnswer::No)
            return 0;
    }
    // The staging database drops them with their files.
    for (DatasetNode* node : incoming.AllDatasets())
        node->selected = false;
    ForEachExisting(incoming, target, [](DatasetNode& node) { node.selected = true; });
    incoming.DeleteDatasets();
    return existing;
}

} // namespace zev
