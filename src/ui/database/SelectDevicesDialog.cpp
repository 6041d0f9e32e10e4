/*
 * Keeps a check list of the database's devices in step with a DeviceCheckList model. ShowChecks
 * copies the model's checks into the list, and TakeChecks copies the user's ticks back. Each
 * button first takes the ticks where it needs them, changes the model, then shows it again. Only
 * accept applies the model to the shared DeviceSelection.
 */
#include "ui/database/SelectDevicesDialog.h"

#include "ui/CheckList.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace zev {

SelectDevicesDialog::SelectDevicesDialog(const DatabaseTree& tree, DeviceSelection& selection, QWidget* parent)
    : CZEVPCDlg(tr("Select Devices"), parent), m_selection(selection), m_checks(tree, selection),
      m_list(new QListWidget(this))
{
    auto* label = new QLabel(tr("A&vailable devices:"), this);
    label->setBuddy(m_list);
    m_list->setAccessibleName(tr("Available devices"));
    SpaceCheckList(*m_list);
    // There is one row per model item, in the same order, so a row number is the item's index.
    for (const auto& item : m_checks.Items()) {
        auto* entry = new QListWidgetItem(item.serial, m_list);
        entry->setFlags(entry->flags() | Qt::ItemIsUserCheckable);
    }
    ShowChecks();

    auto* selectAll = new QPushButton(tr("Select &All"), this);
    auto* allSelected = new QPushButton(tr("All &Selected"), this);
    auto* invert = new QPushButton(tr("&Invert Selection"), this);
    // The ticks are taken first so that ticks set by hand count. For example, if the user checked
    // row 1, Invert flips from that state, not from the model's older one.
    connect(selectAll, &QPushButton::clicked, this, [this] {
        TakeChecks();
        m_checks.SelectAll();
        ShowChecks();
    });
    connect(allSelected, &QPushButton::clicked, this, [this] {
        // Taking the ticks is not needed here, because every check is cleared anyway.
        m_checks.ClearAll();
        ShowChecks();
    });
    connect(invert, &QPushButton::clicked, this, [this] {
        TakeChecks();
        m_checks.Invert();
        ShowChecks();
    });

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(selectAll);
    buttons->addWidget(allSelected);
    buttons->addWidget(invert);
    buttons->addStretch();
    auto* content = new QHBoxLayout;
    content->addWidget(m_list);
    content->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addLayout(content);
    layout->addWidget(CreateButtons());
    FinishLayout();
}

void SelectDevicesDialog::ShowChecks()
{
    const auto& items = m_checks.Items();
    // The loop stops at the shorter of the list and the model.
    for (int row = 0; row < m_list->count() && row < int(items.size()); ++row)
        m_list->item(row)->setCheckState(items[std::size_t(row)].checked ? Qt::Checked : Qt::Unchecked);
}

void SelectDevicesDialog::TakeChecks()
{
    for (int row = 0; row < m_list->count(); ++row)
        m_checks.SetChecked(row, m_list->item(row)->checkState() == Qt::Checked);
}

void SelectDevicesDialog::accept()
{
    // The last ticks are taken before the model is applied to the selection.
    TakeChecks();
    m_checks.Apply(m_selection);
    CZEVPCDlg::accept();
}

} // namespace zev
