#pragma once

#include "data/DatasetHeader.h"

#include <QString>

#include <memory>
#include <vector>

namespace zev {

// One dataset stored on the instrument as its list shows it: its place in the
// instrument's list (1..N), the list entry it was read from and the header
// parsed from it. The header's sub-dataset selection flags hold the user's
// choice; an entry counts as selected when any of its sub-datasets is.
struct DeviceDatasetEntry {
    int index = 0;
    QString entryText;
    bool extended = false;
    std::unique_ptr<CDatasetHeader> header;

    bool Selected() const { return header->AnySubSelected(); }
    void Select(bool selected) { header->SetAllSubsSelected(selected); }
    // A fresh header for the database, parsed from the same entry, with the
    // entry's comment; nullptr when the entry no longer parses.
    std::unique_ptr<CDatasetHeader> MakeStoredHeader() const;
};

// The instrument's dataset list in index order.
class DeviceDatasetList {
public:
    std::vector<DeviceDatasetEntry>& Entries() { return m_entries; }
    const std::vector<DeviceDatasetEntry>& Entries() const { return m_entries; }
    int Count() const { return int(m_entries.size()); }
    bool Empty() const { return m_entries.empty(); }
    void Clear() { m_entries.clear(); }

    // Entry of instrument index i (1..N); nullptr outside.
    DeviceDatasetEntry* AtIndex(int index);

    void SelectAll(bool selected);
    bool AnySelected() const;
    bool AllSelected() const;
    // Instrument indexes of the selected entries, increasing.
    std::vector<int> SelectedIndexes() const;
    // Sub-datasets to read: the selected ones of all selected entries.
    int SelectedSubCount() const;

private:
    std::vector<DeviceDatasetEntry> m_entries;
};

} // namespace zev
