// The "Database" bar: the open database's rows and the grid of its datasets,
// whose selected row is shown in the remote view.
#include "BarPanel.h"
#include "SharedStoring.h"

#include "CommandIds.h"
#include "app/database/DatabaseDocument.h"
#include "database/DatabaseDoc.h"
#include "database/StoredDatasetDisplay.h"
#include "storing/StoringSession.h"
#include "ui/database/DatabaseBar.h"

#include <QDockWidget>

namespace zev {
namespace {

class DatabaseBarPanel : public BarPanel {
public:
    int BarId() const override { return cmd_id::BarDatabase; }
    CDatabaseView::BarSlot Slot() const override { return CDatabaseView::DatabaseBar; }

    bool Build(const BarPanelContext& context, QDockWidget& dock) override
    {
        if (context.database == nullptr || qobject_cast<CDatabaseBarDlg*>(dock.widget()) != nullptr)
            return false;
        StoredDatasetDisplay* display = context.database->Display();
        if (display == nullptr)
            return false;
        DatabaseDocument* database = context.database;
        // Recordings go into the open database, whichever it is at the time,
        // unless it is read-only (another program may be writing it).
        SharedStoringSession(context.remote).SetDatabase([database]() -> Database* {
            return database->Doc().IsReadOnly() ? nullptr : &database->Doc().Data();
        });
        m_bar = new CDatabaseBarDlg(database->Doc(), *display, [database] { return database->Idle(); }, &dock);
        dock.setWidget(m_bar);
        return true;
    }

    CDatabaseView::BarReceiver TakeOverNotifications() override
    {
        CDatabaseBarDlg* bar = m_bar;
        return [bar](int hint, void* pointer) { bar->OnUpdate(hint, pointer); };
    }

private:
    CDatabaseBarDlg* m_bar = nullptr;
};

} // namespace

std::unique_ptr<BarPanel> MakeDatabaseBarPanel()
{
    return std::make_unique<DatabaseBarPanel>();
}

} // namespace zev
