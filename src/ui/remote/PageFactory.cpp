#include "ui/remote/PageFactory.h"

#include "data/DatasetData.h"
#include "data/HistoryData.h"
#include "data/DatasetTypes.h"
#include "remote/DisplayModel.h"
#include "ui/remote/DatasetPages.h"
#include "ui/remote/PlaceholderPage.h"
#include "ui/remote/SpectrumPage.h"

#include <map>

namespace zev {
namespace {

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
    RegisterDatasetPages();
}

} // namespace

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
