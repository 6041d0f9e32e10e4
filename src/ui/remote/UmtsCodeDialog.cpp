/*
 * Shows each scrambling code as a checkable row whose box starts from the choice's selected flag,
 * with the code number kept in the row's user data. Highlighting rows and checking boxes are
 * separate states; the three side buttons check every box, turn the highlight into checks, or flip
 * every box. Choices reads the rows back in list order, one entry per row, and does not itself
 * look at whether the dialog was accepted.
 */
#include "ui/remote/UmtsCodeDialog.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace zev {

UmtsCodeDialog::UmtsCodeDialog(const std::vector<UmtsCodeSelection::Choice>& codes, QWidget* parent)
    : CZEVPCDlg(tr("Select Menu"), parent)
{
    auto* layout = new QVBoxLayout(this);
    auto* caption = new QLabel(tr("A&vailable scrambling codes:"), this);
    m_list = new QListWidget(this);
    // Extended selection lets shift and ctrl clicks highlight many rows, which CheckHighlighted
    // then turns into checks.
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    caption->setBuddy(m_list);
    for (const UmtsCodeSelection::Choice& code : codes) {
        auto* item = new QListWidgetItem(QString::number(code.code), m_list);
        // Keeping the number in the user role lets Choices read it back without parsing the row
        // text.
        item->setData(Qt::UserRole, code.code);
        // Adding the checkable flag to the defaults lets the user click the box directly.
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(code.selected ? Qt::Checked : Qt::Unchecked);
    }
    layout->addWidget(caption);
    auto* body = new QHBoxLayout;
    body->addWidget(m_list);
    auto* side = new QVBoxLayout;
    auto* all = new QPushButton(tr("Select &All"), this);
    auto* highlighted = new QPushButton(tr("All &Selected"), this);
    auto* invert = new QPushButton(tr("&Invert Selection"), this);
    connect(all, &QPushButton::clicked, this, &UmtsCodeDialog::CheckAll);
    connect(highlighted, &QPushButton::clicked, this, &UmtsCodeDialog::CheckHighlighted);
    connect(invert, &QPushButton::clicked, this, &UmtsCodeDialog::InvertChecks);
    side->addWidget(all);
    side->addWidget(highlighted);
    side->addWidget(invert);
    side->addStretch();
    body->addLayout(side);
    layout->addLayout(body);
    layout->addWidget(CreateButtons(true));
    FinishLayout();
}

void UmtsCodeDialog::CheckAll()
{
    for (int i = 0; i < m_list->count(); ++i)
        m_list->item(i)->setCheckState(Qt::Checked);
}

// The rows highlighted in the list get their boxes checked, the others cleared.
void UmtsCodeDialog::CheckHighlighted()
{
    for (int i = 0; i < m_list->count(); ++i) {
        QListWidgetItem* item = m_list->item(i);
        item->setCheckState(item->isSelected() ? Qt::Checked : Qt::Unchecked);
    }
}

void UmtsCodeDialog::InvertChecks()
{
    for (int i = 0; i < m_list->count(); ++i) {
        QListWidgetItem* item = m_list->item(i);
        // Any state other than Checked, a partial check included, becomes Checked.
        item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    }
}

std::vector<UmtsCodeSelection::Choice> UmtsCodeDialog::Choices() const
{
    std::vector<UmtsCodeSelection::Choice> choices;
    for (int i = 0; i < m_list->count(); ++i) {
        const QListWidgetItem* item = m_list->item(i);
        // Each row yields its stored code and whether its box is fully checked.
        choices.push_back({item->data(Qt::UserRole).toInt(), item->checkState() == Qt::Checked});
    }
    return choices;
}

} // namespace zev
