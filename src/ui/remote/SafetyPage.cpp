/*
 * Shows the safety evaluation rows in a ReadOnlyGrid, rebuilt from SafetyRows on each display
 * change and emptied when the link ends while live data is shown. Copy does not read the grid. It
 * asks PageClipboardText for the page's text, built from the model, the page code and, when remote
 * operation exists, the instrument state.
 */
#include "ui/remote/SafetyPage.h"

#include "core/Hints.h"
#include "core/Notifier.h"
#include "remote/DisplayModel.h"
#include "remote/PageText.h"
#include "remote/RemoteOperation.h"
#include "remote/SafetyRows.h"
#include "ui/remote/ReadOnlyGrid.h"

#include <QMimeData>
#include <QVBoxLayout>

namespace zev {

CSafetyDlg::CSafetyDlg(const PageContext& context, int pageCode, QWidget* parent)
    : DisplayPage(context, pageCode, parent), m_grid(new ReadOnlyGrid(this))
{
    m_grid->setAccessibleName(tr("Safety Evaluation"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_grid);
    // The link's end reaches the page from the broadcast: live rows go.
    connect(&Notify(), &Notifier::notified, this, [this](int hint, void*) {
        if (hint == HINT_DISCONNECTED && !Model().ShowsStored())
            m_grid->Empty();
    });
    Rebuild();
}

void CSafetyDlg::OnUpdate(int hint, void* /*pointer*/)
{
    if (hint == HINT_DISPLAY_CHANGED)
        Rebuild();
}

bool CSafetyDlg::HasData() const
{
    return m_grid->rowCount() > 0;
}

void CSafetyDlg::Copy(QMimeData& data)
{
    data.setText(PageClipboardText(Model(), PageCode(), Remote() ? &Remote()->State() : nullptr));
}

void CSafetyDlg::Rebuild()
{
    // Columns 1 to 3 are right-aligned and column 0 stays left-aligned; the instrument state is
    // passed only while remote operation exists.
    m_grid->Fill(SafetyHeaders(), SafetyRows(Model(), Remote() ? &Remote()->State() : nullptr), {1, 2, 3});
}

} // namespace zev
