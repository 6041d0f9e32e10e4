/*
 * Keeps the wizard's device choice and the check marks of that device's datasets, one row per
 * dataset in the device's order, and writes them onto the tree in Apply. Changing the device
 * rebuilds the rows unchecked, so marks never carry over between devices. The complete-database
 * flag overrides the marks in both ChosenCount and Apply.
 */
#include "database/DatasetChoice.h"

#include "data/Database.h"

#include <algorithm>

namespace zev {

DatasetChoice::DatasetChoice(Database& database) : m_database(database)
{
    // Starts at the first device; with no devices the row list stays empty.
    SetDeviceIndex(0);
}

QStringList DatasetChoice::Devices() const
{
    QStringList serials;
    for (const auto& device : m_database.Tree().Devices())
        serials << device->device.SerialNumber();
    return serials;
}

DeviceNode* DatasetChoice::CurrentDevice() const
{
    const auto& devices = m_database.Tree().Devices();
    // An index outside the tree, such as 0 on an empty database, yields null rather than an
    // out-of-range access.
    return m_device >= 0 && m_device < int(devices.size()) ? devices[std::size_t(m_device)].get() : nullptr;
}

void DatasetChoice::SetDeviceIndex(int index)
{
    m_device = index;
    m_items.clear();
    if (const DeviceNode* device = CurrentDevice()) {
        for (const auto& dataset : device->datasets) {
            const CDatasetHeader& header = *dataset->header;
            QString text = header.SummaryText();
            // Example: summary S with comment C shows as S, three spaces, then C; an empty comment
            // adds nothing.
            if (!header.Comment().isEmpty())
                text += QStringLiteral("   ") + header.Comment();
            m_items.push_back({text, false});
        }
    }
}

void DatasetChoice::SetChecked(int row, bool checked)
{
    if (row >= 0 && row < int(m_items.size()))
        m_items[std::size_t(row)].checked = checked;
}

void DatasetChoice::SelectAll()
{
    for (Item& item : m_items)
        item.checked = true;
}

void DatasetChoice::ClearAll()
{
    for (Item& item : m_items)
        item.checked = false;
}

void DatasetChoice::Invert()
{
    for (Item& item : m_items)
        item.checked = !item.checked;
}

bool DatasetChoice::AnyChecked() const
{
    return std::any_of(m_items.begin(), m_items.end(), [](const Item& item) { return item.checked; });
}

int DatasetChoice::ChosenCount() const
{
    // For the complete database every dataset of the tree counts, whatever is checked.
    if (m_complete)
        return m_database.Tree().DatasetCount();
    return int(std::count_if(m_items.begin(), m_items.end(), [](const Item& item) { return item.checked; }));
}

void DatasetChoice::Apply()
{
    const DeviceNode* chosenDevice = CurrentDevice();
    for (const auto& device : m_database.Tree().Devices()) {
        bool any = false;
        // Rows match datasets by position, so m_items must still reflect the list that
        // SetDeviceIndex read; datasets past the last row count as not chosen.
        for (std::size_t row = 0; row < device->datasets.size(); ++row) {
            DatasetNode& node = *device->datasets[row];
            const bool chosen = m_complete
                                || (device.get() == chosenDevice && row < m_items.size() && m_items[row].checked);
            node.selected = chosen;
            node.header->SetAllSubsSelected(chosen);
            any = any || chosen;
        }
        // Every device is written, so earlier marks on other devices are cleared as well.
        device->selected = any;
    }
}

} // namespace zev
