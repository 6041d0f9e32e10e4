/*
 * Keeps the program's device selection in step with the database tree and backs the device check
 * list, which copies the selection, is edited in place and is written back with Apply.
 */
#include "database/DeviceSelection.h"

#include "data/DatabaseTree.h"


namespace zev {

void DeviceSelection::Follow(const DatabaseTree& tree)
{
    QStringList present;
    for (const auto& device : tree.Devices())
        present << device->device.SerialNumber();
    QStringList kept;
    // Selected devices still in the tree stay, in their selection order.
    for (const QString& serial : std::as_const(m_serials)) {
        if (present.contains(serial))
            kept << serial;
    }
    // Devices not yet in m_seen are appended in tree order; a device the user deselected stays
    // out, because it is already in m_seen.
    for (const QString& serial : std::as_const(present)) {
        if (!m_seen.contains(serial) && !kept.contains(serial))
            kept << serial;
    }
    m_serials = kept;
    // m_seen holds only the devices present now, so a device that leaves the tree and comes back
    // is selected again.
    m_seen = QSet<QString>(present.begin(), present.end());
}


DeviceCheckList::DeviceCheckList(const DatabaseTree& tree, const DeviceSelection& selection)
{
    for (const auto& device : tree.Devices()) {
        const QString& serial = device->device.SerialNumber();
        m_items.push_back({serial, selection.IsSelected(serial)});
    }
}

void DeviceCheckList::SetChecked(int row, bool checked)
{
    if (row >= 0 && row < int(m_items.size()))
        m_items[std::size_t(row)].checked = checked;
}

void DeviceCheckList::SelectAll()
{
    for (Item& item : m_items)
        item.checked = true;
}

void DeviceCheckList::ClearAll()
{
    for (Item& item : m_items)
        item.checked = false;
}

void DeviceCheckList::Invert()
{
    for (Item& item : m_items)
        item.checked = !item.checked;
}

void DeviceCheckList::Apply(DeviceSelection& selection) const
{
    QStringList serials;
    for (const Item& item : m_items) {
        if (item.checked)
            serials << item.serial;
    }
    selection.Set(serials);
}

} // namespace zev
