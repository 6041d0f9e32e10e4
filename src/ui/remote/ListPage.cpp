/*
 * Shows a stored list dataset as a resolution label over a read-only grid. Both are rebuilt on
 * every display-changed notification, and anything other than a stored list empties them. Whether
 * the page has data follows the label, and a copy gives the page's text form instead of a picture.
 */
#include "ui/remote/ListPage.h"

#include "core/Hints.h"
#include "data/ListData.h"
#include "remote/DisplayModel.h"
#include "remote/ListRows.h"
#include "remote/PageText.h"
#include "ui/remote/ReadOnlyGrid.h"

#include <QLabel>
#include <QMimeData>
#include <QVBoxLayout>

namespace zev {

CLISTDlg::CLISTDlg(const PageContext& context, int pageCode, QWidget* parent)
    : DisplayPage(context, pageCode, parent), m_label(new QLabel(this)), m_grid(new ReadOnlyGrid(this))
{
    m_grid->setAccessibleName(tr("Recorded Values"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_label);
    layout->addWidget(m_grid, 1);
    Rebuild();
}

void CLISTDlg::OnUpdate(int hint, void* /*pointer*/)
{
    if (hint == HINT_DISPLAY_CHANGED)
        Rebuild();
}

bool CLISTDlg::HasData() const
{
    // The label is set only when Rebuild found a stored list, so its text doubles as the data
    // flag.
    return !m_label->text().isEmpty();
}

void CLISTDlg::Copy(QMimeData& data)
{
    data.setText(PageClipboardText(Model(), PageCode(), nullptr));
}

QString CLISTDlg::LabelText() const
{
    return m_label->text();
}

void CLISTDlg::Rebuild()
{
    // Only a stored dataset that casts to CListData is shown; a live view, or a stored dataset of
    // another type, takes the empty branch.
    const auto* list = Model().ShowsStored() ? dynamic_cast<const CListData*>(Model().Dataset()) : nullptr;
    if (!list) {
        m_label->clear();
        m_grid->Empty();
        return;
    }
    const ValueStyle style = ValueStyleOf(Model(), nullptr);
    m_label->setText(ListResolutionLabel(list->Resolution()));
    m_grid->Fill(ListHeaders(), ListRows(*list, style), {1});
}

} // namespace zev
