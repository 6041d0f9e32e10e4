/*
 * Maps a display model's dataset type to the tabs of the remote view, each tab pairing a
 * translated title with its page code. VAL and UTAB data gain their history tabs when the model
 * shows live data, or when a stored history dataset holds at least one history entry.
 */
#include "remote/PageSet.h"

#include "data/DatasetTypes.h"
#include "data/HistoryData.h"
#include "remote/DisplayModel.h"

#include <QCoreApplication>

namespace zev {
namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("zev", text);
}

} // namespace

bool ShowsHistoryPages(const CDisplayModel& model)
{
    // Live data always counts as having history pages, even before any entry has arrived.
    if (model.ShowsLive())
        return true;
    const auto* content = dynamic_cast<const CHistoryData*>(model.Dataset());
    return content && !content->History().empty();
}

std::vector<PageTab> PageSetFor(const CDisplayModel& model)
{
    // An empty model gives no tabs, and so does an unknown dataset type.
    if (model.IsEmpty())
        return {};
    const bool history = ShowsHistoryPages(model);
    switch (model.DatasetType()) {
    case TypeSpec:
        return {{Tr("Spectrum"), PAGE_SPECTRUM}, {Tr("Peak Table"), PAGE_PEAK_TABLE}};
    case TypeTab:
        return {{Tr("Safety Evaluation"), PAGE_SAFETY}};
    case TypeList:
        return {{Tr("List"), PAGE_LIST}};
    case TypeVal:
        // For example, a stored VAL dataset without history gets the single "Value" tab, while
        // live VAL data gets "Value", "Graph" and "Mixed".
        if (history)
            return {{Tr("Value"), PAGE_TIME_VALUE}, {Tr("Graph"), PAGE_TIME_GRAPH}, {Tr("Mixed"), PAGE_TIME_MIXED}};
        return {{Tr("Value"), PAGE_TIME_VALUE}};
    case TypeUtab:
        if (history)
            return {{Tr("Table"), PAGE_UMTS_TABLE},
                    {Tr("Bar Graph"), PAGE_UMTS_BAR_GRAPH},
                    {Tr("Mixed"), PAGE_UMTS_MIXED},
                    {Tr("Value"), PAGE_UMTS_VALUE},
                    {Tr("Graph"), PAGE_UMTS_GRAPH}};
        // Without history, UTAB keeps three tabs and drops "Mixed" and "Graph".
        return {{Tr("Table"), PAGE_UMTS_TABLE}, {Tr("Bar Graph"), PAGE_UMTS_BAR_GRAPH}, {Tr("Value"), PAGE_UMTS_VALUE}};
    default:
        return {};
    }
}

} // namespace zev
