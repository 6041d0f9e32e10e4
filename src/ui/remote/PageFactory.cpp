#include "ui/remote/PageFactory.h"

#include "data/DatasetData.h"
#include "data/HistoryData.h"
#include "data/DatasetTypes.h"
#include "remote/DisplayModel.h"
#include "ui/remote/PlaceholderPage.h"
#include "ui/remote/SpectrumPage.h"

#include <QCoreApplication>

#include <map>

namespace zev {
namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("zev", text);
}

std::map<int, PageCreator>& Registry()
{
    static std::map<int, PageCreator> registry;
    return registry;
}

// Displays built in their own units register their page codes here once: a
// static library keeps no self-registering objects, so the factory calls
// each display's registration function itself.
void RegisterKnownDisplays()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    RegisterSpectrumPages();
}

// VAL and UTAB show their history pages when live, or stored with a history.
bool ShowsHistoryPages(const CDisplayModel& model)
{
    if (model.ShowsLive())
        return true;
    const auto* content = dynamic_cast<const CHistoryData*>(model.Dataset());
    return content && !content->History().empty();
}

} // namespace

std::vector<PageTab> PageSetFor(const CDisplayModel& model)
{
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
        return {{Tr("Table"), PAGE_UMTS_TABLE}, {Tr("Bar Graph"), PAGE_UMTS_BAR_GRAPH}, {Tr("Value"), PAGE_UMTS_VALUE}};
    default:
        return {};
    }
}

void PageFactory::RegisterPage(int pageCode, PageCreator creator)
{
    Registry()[pageCode] = std::move(creator);
}

bool PageFactory::HasPage(int pageCode)
{
    RegisterKnownDisplays();
    return Registry().count(pageCode) != 0;
}

DisplayPage* PageFactory::Create(const PageContext& context, int pageCode, QWidget* parent)
{
    RegisterKnownDisplays();
    const auto it = Registry().find(pageCode);
    if (it != Registry().end()) {
        if (DisplayPage* page = it->second(context, pageCode, parent))
            return page;
    }
    return new PlaceholderPage(context, pageCode, parent);
}

} // namespace zev
