#pragma once

#include "ui/remote/CDatabaseView.h"

#include <QDockWidget>
#include <QPointer>

#include <memory>

namespace zev {

class ControlBars;
class DatabaseDocument;
class RemoteOperation;

// What the panels of the remote mode's bars are built from.
struct BarPanelContext {
    RemoteOperation& remote;
    // The open database (null without the database document).
    DatabaseDocument* database = nullptr;
    // The remote view whose pages some bars follow (null before it exists).
    CDatabaseView* view = nullptr;
};

// The panel of one docking bar of the remote mode. The frame creates every
// bar with an empty panel; once the remote logic exists, each BarPanel puts
// its own widget in its bar and hears the notifications through the view.
class BarPanel {
public:
    virtual ~BarPanel() = default;

    // The bar's command identifier (CommandIds.h).
    virtual int BarId() const = 0;
    // The bar's place in the order in which the view passes notifications on.
    virtual CDatabaseView::BarSlot Slot() const = 0;
    // Puts the panel into `dock`; false when the bar already holds it.
    virtual bool Build(const BarPanelContext& context, QDockWidget& dock) = 0;
    // From now on the built panel hears notifications only through the
    // returned receiver, which the view calls in the bars' order.
    virtual CDatabaseView::BarReceiver TakeOverNotifications() = 0;
};

// The panel of a bar whose widget needs only the remote operation and hears
// notifications through its OnNotify(hint) while it exists.
template <typename Bar, int Id, CDatabaseView::BarSlot BarSlotValue>
class RemoteBarPanel : public BarPanel {
public:
    int BarId() const override { return Id; }
    CDatabaseView::BarSlot Slot() const override { return BarSlotValue; }

    bool Build(const BarPanelContext& context, QDockWidget& dock) override
    {
        if (dynamic_cast<Bar*>(dock.widget()) != nullptr)
            return false;
        m_bar = new Bar(context.remote, &dock);
        dock.setWidget(m_bar);
        return true;
    }

    CDatabaseView::BarReceiver TakeOverNotifications() override
    {
        return [alive = QPointer<QWidget>(m_bar), bar = m_bar](int hint, void*) {
            if (alive)
                bar->OnNotify(hint);
        };
    }

private:
    Bar* m_bar = nullptr;
};

// Builds the panel of every bar in the table (BarPanels.cpp) that does not
// have it yet and hands its notifications to `view` when there is one.
void InstallBarPanels(ControlBars& bars, const BarPanelContext& context, CDatabaseView* view);

} // namespace zev
