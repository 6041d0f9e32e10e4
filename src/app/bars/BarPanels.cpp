// The table of the remote mode's bar panels. A new bar is one new file in
// this folder, defining its BarPanel and its Make function, plus its line
// here.
#include "BarPanel.h"

#include "ControlBars.h"

#include <QDockWidget>

namespace zev {

std::unique_ptr<BarPanel> MakeModeOptionsPanel();
std::unique_ptr<BarPanel> MakeDatabaseBarPanel();
std::unique_ptr<BarPanel> MakeGeneralPanel();
std::unique_ptr<BarPanel> MakeConfigurationPanel();
std::unique_ptr<BarPanel> MakeSetupPanel();
std::unique_ptr<BarPanel> MakeStoringPanel();
std::unique_ptr<BarPanel> MakeDatasetViewOptionsPanel();

namespace {

using MakeBarPanel = std::unique_ptr<BarPanel> (*)();

constexpr MakeBarPanel kBarPanels[] = {
    MakeModeOptionsPanel,
    MakeDatabaseBarPanel,
    MakeGeneralPanel,
    MakeConfigurationPanel,
    MakeSetupPanel,
    MakeStoringPanel,
    MakeDatasetViewOptionsPanel,
};

} // namespace

void InstallBarPanels(ControlBars& bars, const BarPanelContext& context, CDatabaseView* view)
{
    for (MakeBarPanel make : kBarPanels) {
        const std::unique_ptr<BarPanel> panel = make();
        QDockWidget* dock = bars.Bar(panel->BarId());
        if (dock == nullptr || !panel->Build(context, *dock))
            continue;
        if (view != nullptr)
            view->SetBarReceiver(panel->Slot(), panel->TakeOverNotifications());
    }
}

} // namespace zev
