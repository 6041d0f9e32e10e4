/*
 * Dialogs shown during a transfer to the device. ConfigStatusDialog lists tables that are too
 * short, or texts that cannot be sent, in a read-only grid. SetupErrorDialog shows one drop-down
 * list per setup component group. Store is enabled only while CanStoreSelections accepts the
 * current selections, and this is rechecked after every list change. Each button records its
 * answer and then accepts. DialogSetupChooser builds that dialog for each check, runs it either
 * through the injected function or with exec, copies the selections back to the caller and returns
 * the answer.
 */
#include "TransferDialogs.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace zev {
namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("zev", text);
}

} // namespace

ConfigStatusDialog::ConfigStatusDialog(const std::vector<MinSizeRow>& rows, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(Tr("Configuration Status Error"));
    auto* text = new QLabel(Tr("The following tables are not transferable to the device because they do not "
                               "contain enough elements:"));
    text->setWordWrap(true);
    auto* grid = new QTableWidget(int(rows.size()), 4);
    grid->setHorizontalHeaderLabels(
        {Tr("Table Type"), Tr("Table Name"), Tr("Number of Elements"), Tr("Min. Size Required")});
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->verticalHeader()->hide();
    for (int r = 0; r < int(rows.size()); ++r) {
        const MinSizeRow& row = rows[std::size_t(r)];
        grid->setItem(r, 0, new QTableWidgetItem(row.tableLabel));
        grid->setItem(r, 1, new QTableWidgetItem(row.name));
        // A row that has a reason shows the reason in the elements column and leaves the minimum
        // blank. Otherwise the row shows the entry count and the required minimum.
        grid->setItem(r, 2, new QTableWidgetItem(row.reason.isEmpty() ? QString::number(row.entries) : row.reason));
        grid->setItem(r, 3, new QTableWidgetItem(row.reason.isEmpty() ? QString::number(row.minimum) : QString()));
    }
    grid->resizeColumnsToContents();
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->setMinimumWidth(560);
    auto* ok = new QPushButton(Tr("OK"));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addWidget(grid);
    layout->addLayout(buttons);
}

SetupErrorDialog::SetupErrorDialog(const SetupCheck& check, const std::array<int, kSetupComponentCount>& selections,
                                   QWidget* parent)
    : QDialog(parent), m_check(check)
{
    setWindowTitle(Tr("Setup Error"));
    auto* top = new QLabel(Tr("The following components in setup \"%1\" are missing or have been changed.\nTo be "
                              "able to use the setup without problems, please select the following configuration "
                              "data.")
                               .arg(check.setupName.trimmed()));
    // These labels follow group order, so label g, check.groups[g] and m_lists[g] all refer to the
    // same component. The ampersand gives each label a mnemonic, and setBuddy makes that mnemonic
    // focus the label's list.
    static const char* const labels[kSetupComponentCount] = {
        "Expected: &Antenna \"%1\"", "Expected: &Cable \"%1\"", "Expected: S&tandard \"%1\"",
        "Expected: Ser&vice \"%1\"", "Expected: &Cell Name \"%1\""};
    auto* grid = new QGridLayout;
    for (int g = 0; g < kSetupComponentCount; ++g) {
        const SetupCheckGroup& group = check.groups[std::size_t(g)];
        auto* list = new QComboBox;
        if (group.needsChoice) {
            list->addItems(group.choices);
            // A remembered index outside the list falls back to the first choice. Examples are -1,
            // or 5 when there are only 3 choices.
            const int index = selections[std::size_t(g)];
            list->setCurrentIndex(index >= 0 && index < list->count() ? index : 0);
        } else {
            // A group that needs no choice shows only its expected text, disabled, so its
            // selection is always index 0.
            list->addItem(group.expectedText);
            list->setEnabled(false);
        }
        auto* label = new QLabel(Tr(labels[g]).arg(group.expectedText));
        label->setBuddy(list);
        grid->addWidget(label, g, 0);
        grid->addWidget(list, g, 1);
        m_lists[std::size_t(g)] = list;
        connect(list, &QComboBox::currentIndexChanged, this, [this] { UpdateStore(); });
    }
    grid->setColumnStretch(1, 1);
    auto* notes = new QLabel(Tr("Notes:\n\nIgnore -> Transfers the setup to the ZEV regardless of errors.\nStore -> "
                                "Stores the edited configuration data on the PC and in the ZEV basic unit.\nDelete -> "
                                "Deletes the setup because it cannot be repaired."));
    m_ignore = new QPushButton(Tr("&Ignore"));
    m_store = new QPushButton(Tr("&Store"));
    m_delete = new QPushButton(Tr("&Delete"));
    // Closing the dialog without one of these buttons keeps the default answer, Ignore.
    connect(m_ignore, &QPushButton::clicked, this, [this] { m_answer = SetupCheckChooser::Answer::Ignore; accept(); });
    connect(m_store, &QPushButton::clicked, this, [this] { m_answer = SetupCheckChooser::Answer::Store; accept(); });
    connect(m_delete, &QPushButton::clicked, this, [this] { m_answer = SetupCheckChooser::Answer::Delete; accept(); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ignore);
    buttons->addWidget(m_store);
    buttons->addWidget(m_delete);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(top);
    layout->addLayout(grid);
    layout->addWidget(notes);
    layout->addLayout(buttons);
    // Store is set once here for the starting selections, because setCurrentIndex above ran before
    // the lists were connected.
    UpdateStore();
}

std::array<int, kSetupComponentCount> SetupErrorDialog::Selections() const
{
    std::array<int, kSetupComponentCount> selections{};
    for (int g = 0; g < kSetupComponentCount; ++g)
        selections[std::size_t(g)] = m_lists[std::size_t(g)]->currentIndex();
    return selections;
}

void SetupErrorDialog::UpdateStore()
{
    m_store->setEnabled(CanStoreSelections(m_check, Selections()));
}

SetupCheckChooser::Answer DialogSetupChooser::Choose(const SetupCheck& check,
                                                     std::array<int, kSetupComponentCount>& selections)
{
    SetupErrorDialog dialog(check, selections, m_parent);
    // m_run lets the caller run the dialog its own way instead of exec. Its return value is not
    // used; only Answer and Selections count.
    if (m_run)
        m_run(dialog);
    else
        dialog.exec();
    // Remembered for the next check of this transfer, whatever the answer.
    selections = dialog.Selections();
    return dialog.Answer();
}

} // namespace zev
