/*
 * Implements the lookup and the selection queries over the instrument's list entries; the
 * selection queries read each entry header's sub-dataset flags. MakeStoredHeader parses an entry's
 * text again, so the database gets a header separate from the one whose flags the selection marks.
 */
#include "data/readout/DeviceDatasetList.h"

#include "data/DatasetText.h"

#include <algorithm>

namespace zev {

std::unique_ptr<CDatasetHeader> DeviceDatasetEntry::MakeStoredHeader() const
{
    auto stored = std::make_unique<CDatasetHeader>();
    // A text that no longer parses gives nullptr rather than a partly filled header.
    if (!ParseHeaderLine(*stored, entryText, extended))
        return nullptr;
    stored->SetComment(header->Comment());
    return stored;
}

DeviceDatasetEntry* DeviceDatasetList::AtIndex(int index)
{
    // Searches by the instrument index stored in each entry, not by vector position; an absent
    // index gives nullptr.
    for (DeviceDatasetEntry& entry : m_entries) {
        if (entry.index == index)
            return &entry;
    }
    return nullptr;
}

void DeviceDatasetList::SelectAll(bool selected)
{
    for (DeviceDatasetEntry& entry : m_entries)
        entry.Select(selected);
}

bool DeviceDatasetList::AnySelected() const
{
    return std::any_of(m_entries.begin(), m_entries.end(), [](const DeviceDatasetEntry& e) { return e.Selected(); });
}

bool DeviceDatasetList::AllSelected() const
{
    // An empty list does not count as all selected, because std::all_of alone would return true
    // for it.
    return !m_entries.empty()
        && std::all_of(m_entries.begin(), m_entries.end(), [](const DeviceDatasetEntry& e) { return e.Selected(); });
}

std::vector<int> DeviceDatasetList::SelectedIndexes() const
{
    std::vector<int> indexes;
    for (const DeviceDatasetEntry& entry : m_entries) {
        if (entry.Selected())
            indexes.push_back(entry.index);
    }
    // Sorted so that commands built from it go out in increasing index order, whatever the order
    // of the entries.
    std::sort(indexes.begin(), indexes.end());
    return indexes;
}

int DeviceDatasetList::SelectedSubCount() const
{
    int count = 0;
    for (const DeviceDatasetEntry& entry : m_entries) {
        for (int s = 0; s < entry.header->SubCount(); ++s)
            count += entry.header->IsSubSelected(s) ? 1 : 0;
    }
    return count;
}

} // namespace zev
