#pragma once

#include "data/HistoryData.h"

#include <QtGlobal>

#include <vector>

namespace zev {

class CDatasetData;

// The values of the live datasets since the history was last cleared, one
// entry per update, for the history graphs of the time-analysis and UMTS
// pages. Entry times count in seconds from the first entry.
class LiveHistory {
public:
    // Appends the entry of a VAL or UTAB dataset taken at `msecsSinceEpoch`;
    // other types keep no history and are ignored (returns false).
    bool Append(const CDatasetData& dataset, qint64 msecsSinceEpoch);
    void Clear();
    // Takes a stored dataset's history in place of the list. Times go on
    // from its last entry: the next live update comes one second after it.
    void Replace(const std::vector<HistoryRecord>& entries);

    bool IsEmpty() const { return m_entries.empty(); }
    const std::vector<HistoryRecord>& Entries() const { return m_entries; }

    // Whether datasets of this numeric type keep a live history.
    static bool KeepsHistory(int type);

    // The span of the list: 12 hours after the first entry, the oldest entry
    // gives way to each new one.
    static constexpr qint64 kWindowMsecs = 43200LL * 1000;
    // The live cycle's period.
    static constexpr qint64 kUpdateMsecs = 1000;

private:
    std::vector<HistoryRecord> m_entries;
    qint64 m_firstMsecs = 0;
    bool m_started = false;
    // Set by Replace: the next append fixes where the stored times lie.
    bool m_continueStored = false;
};

} // namespace zev
