// The "Dataset View Options" bar: the display settings of the selected page
// of the shown dataset, rebuilt when another page is selected.
#include "BarPanel.h"

#include "CommandIds.h"
#include "core/Prompt.h"
#include "app/database/DatabaseDocument.h"
#include "database/DatabaseDoc.h"
#include "database/StoredDatasetDisplay.h"
#include "remote/RemoteOperation.h"
#include "ui/remote/DatasetViewOptionsBar.h"

#include <QDockWidget>
#include <QPointer>
#include <QTabWidget>

namespace zev {
namespace {

// Panel for the Dataset View Options bar. Build does nothing without the remote view. Once built,
// the bar is rebuilt whenever the view's current tab changes.
class DatasetViewOptionsPanel : public BarPanel {
public:
    int BarId() const override { return cmd_id::BarDatasetViewOptions; }
    CDatabaseView::BarSlot Slot() const override { return CDatabaseView::DatasetViewOptionsBar; }

    bool Build(const BarPanelContext& context, QDockWidget& dock) override
    {
        if (context.view == nullptr || qobject_cast<CDatasetViewOptionsBarDlg*>(dock.widget()) != nullptr)
            return false;
        // Guarded pointer: once the view is destroyed, the page-code callback returns 0.
        QPointer<CDatabaseView> view = context.view;
        RemoteOperation& remote = context.remote;
        m_bar = new CDatasetViewOptionsBarDlg(remote.Model(), remote.Notify(), &remote,
                                              [view] { return view ? view->CurrentPageCode() : 0; }, &dock);
        // Choices for a stored dataset are saved with it in the open database.
        DatabaseDocument* database = context.database;
        // Saves the shown dataset's settings into the open database. A read-only database gives an
        // information notice, any other error an error message, and success nothing. Without a
        // database or display nothing is saved.
        m_bar->SetStoredSettingsSaver([&remote, database] {
            StoredDatasetDisplay* display = database != nullptr ? database->Display() : nullptr;
            if (display == nullptr)
                return;
            const QString error = display->SaveShownSettings(database->Doc().Data());
            if (error == StoredDatasetDisplay::ReadOnlyText())
                remote.Ask().Ask(error, PromptIcon::Information, PromptButtons::Ok);
            else if (!error.isEmpty())
                remote.Ask().ShowError(error);
        });
        // The view was checked non-null at the top of Build, so the raw dereference holds here.
        QObject::connect(view->Tabs(), &QTabWidget::currentChanged, m_bar, &CDatasetViewOptionsBarDlg::Rebuild);
        dock.setWidget(m_bar);
        return true;
    }

    // Notifications go through the receiver the bar itself provides.
    CDatabaseView::BarReceiver TakeOverNotifications() override { return m_bar->TakeOverNotifications(); }

private:
    CDatasetViewOptionsBarDlg* m_bar = nullptr;
};

} // namespace

std::unique_ptr<BarPanel> MakeDatasetViewOptionsPanel()
{
    return std::make_unique<DatasetViewOptionsPanel>();
}

} // namespace zev
