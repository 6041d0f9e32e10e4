// The "Mode Options" bar: the grid of the live instrument's mode options.
#include "BarPanel.h"

#include "CommandIds.h"
#include "remote/ModeOptionContext.h"
#include "ui/remote/ModeOptionsBar.h"

#include <QDockWidget>

namespace zev {
namespace {

class ModeOptionsPanel : public BarPanel {
public:
    int BarId() const override { return cmd_id::BarModeOptions; }
    CDatabaseView::BarSlot Slot() const override { return CDatabaseView::ModeOptionsBar; }

    bool Build(const BarPanelContext& context, QDockWidget& dock) override
    {
        // The grid comes once, in place of the empty panel.
        if (qobject_cast<ModeOptionsBar*>(dock.widget()) != nullptr)
            return false;
        m_bar = new ModeOptionsBar(MakeModeOptionContext(context.remote), &dock);
        dock.setWidget(m_bar);
        return true;
    }

    CDatabaseView::BarReceiver TakeOverNotifications() override { return m_bar->TakeOverNotifications(); }

private:
    ModeOptionsBar* m_bar = nullptr;
};

} // namespace

std::unique_ptr<BarPanel> MakeModeOptionsPanel()
{
    return std::make_unique<ModeOptionsPanel>();
}

} // namespace zev
