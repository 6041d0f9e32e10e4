/*
 * Base dialog for the program. The constructor sets the title and removes the context-help button.
 * CreateButtons builds an OK or OK/Cancel row wired to accept and reject. FinishLayout locks the
 * dialog to its layout's size, so call it once the layout is in place.
 */
#include "ui/CZEVPCDlg.h"

#include <QDialogButtonBox>
#include <QLayout>
#include <QPushButton>

namespace zev {

CZEVPCDlg::CZEVPCDlg(const QString& title, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(title);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
}

QDialogButtonBox* CZEVPCDlg::CreateButtons(bool cancel)
{
    m_buttons = new QDialogButtonBox(cancel ? QDialogButtonBox::Ok | QDialogButtonBox::Cancel
                                            : QDialogButtonBox::Ok,
                                     this);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    return m_buttons;
}

QPushButton* CZEVPCDlg::OkButton() const
{
    // Null until CreateButtons has run.
    return m_buttons != nullptr ? m_buttons->button(QDialogButtonBox::Ok) : nullptr;
}

void CZEVPCDlg::FinishLayout()
{
    if (layout() != nullptr)
        layout()->setSizeConstraint(QLayout::SetFixedSize);
}

} // namespace zev
