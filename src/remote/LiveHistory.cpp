#include "remote/LiveHistory.h"

#include "config/FieldValue.h"
#include "data/DatasetLabels.h"
#include "data/DatasetTypes.h"
#include "data/UtabData.h"
#include "data/ValData.h"

namespace zev {
namespace {

// The history graphs know "OK" (0) and "OVL" (1) only; higher indexes are
// shown as no overdrive.
std::int32_t HistoryOverdrive(int flag)
{
    return flag > 1 ? 0 : flag;
}

bool GraphsTotalMax(const CDatasetData& dataset)
{
    const auto* content = dynamic_cast<const EnumValue*>(dataset.Parameter(label::GraphContent));
    return content && content->ToText() == QLatin1String("MAX_VALUE");
}

} // namespace

bool LiveHistory::KeepsHistory(int type)
{
    return type == TypeVal || type == TypeUtab;
}

bool LiveHistory::Append(const CDatasetData& dataset, qint64 msecsSinceEpoch)
{
    HistoryRecord entry;
    if (const auto* val = dynamic_cast<const CValData*>(&dataset)) {
        entry.value = val->Value();
        entry.noiseFlag = val->ValueNoiseFlag();
    } else if (const auto* utab = dynamic_cast<const CUtabData*>(&dataset)) {
        entry.value = GraphsTotalMax(dataset) ? utab->TotalMax() : utab->Total();
    } else {
        return false;
    }
    if (m_entries.empty() && !m_started) {
        m_firstMsecs = msecsSinceEpoch;
        m_started = true;
    }
    if (m_continueStored) {
        m_continueStored = false;
        m_firstMsecs = msecsSinceEpoch - qint64(double(m_entries.back().time) * 1000.0) - kUpdateMsecs;
    }
    // The list spans at most twelve hours: from then on every append drops
    // the oldest entry first. Times keep counting from the first entry.
    if (!m_entries.empty() && msecsSinceEpoch - m_firstMsecs >= kWindowMsecs)
        m_entries.erase(m_entries.begin());
    entry.time = float(double(msecsSinceEpoch - m_firstMsecs) / 1000.0);
    entry.averageFlag = dataset.AverageFlag();
    entry.overdriveFlag = HistoryOverdrive(dataset.OverdriveFlag());
    m_entries.push_back(entry);
    return true;
}

void LiveHistory::Clear()
{
    m_entries.clear();
    m_firstMsecs = 0;
    m_started = false;
    m_continueStored = false;
}

void LiveHistory::Replace(const std::vector<HistoryRecord>& entries)
{
    Clear();
    m_entries = entries;
    m_started = !m_entries.empty();
    m_continueStored = m_started;
}

} // namespace zev
