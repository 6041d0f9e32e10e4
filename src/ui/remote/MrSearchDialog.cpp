/*
 * A wait dialog that deletes itself when closed. It appears when the search emits shown, and
 * closes when the search finishes or is destroyed. While the search is running, Cancel only asks
 * it to stop; the dialog closes later, when finished arrives.
 */
#include "ui/remote/MrSearchDialog.h"

#include "remote/MrSearch.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace zev {

MrSearchDialog::MrSearchDialog(MrSearch* search, QWidget* parent)
    : CZEVPCDlg(tr("MR Search"), parent), m_search(search)
{
    // Nothing keeps a pointer to this dialog, so closing it also deletes it.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Searching for best measurement range..."), this));
    layout->addWidget(new QLabel(tr("Please wait."), this));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &MrSearchDialog::reject);
    layout->addWidget(buttons);
    FinishLayout();
    connect(search, &MrSearch::shown, this, &QWidget::show);
    connect(search, &MrSearch::finished, this, &QWidget::close);
    connect(search, &QObject::destroyed, this, &QWidget::close);
}

void MrSearchDialog::reject()
{
    // The dialog stays until the instrument has confirmed the stop.
    if (m_search && m_search->Running()) {
        // Returning without rejecting keeps the dialog open; the search's finished signal closes
        // it later.
        m_search->Cancel();
        return;
    }
    // When the search is gone or no longer running, Cancel closes the dialog the normal way.
    CZEVPCDlg::reject();
}

} // namespace zev
