/*
 * Shows the dataset view options as a two-column grid built from ViewOptionRowsFor. Titles and
 * buttons span both columns; other rows have a label and an editor widget: a combo box, a toggle
 * button, a value button or a colour button. Each editor routes its change through Choose, Press
 * or SetNumber to a function that applies it to the model and returns hints. Broadcast sends those
 * hints, saves a stored dataset when a saver is set, and rebuilds the grid. Notifications arrive
 * through TakeOverNotifications; sequence begin and end toggle the cells, and m_rebuild decides
 * when other hints need a rebuild.
 */
#include "ui/remote/DatasetViewOptionsBar.h"

#include "core/Hints.h"
#include "core/Notifier.h"
#include "link/InstrumentLink.h"
#include "remote/DisplayModel.h"
#include "remote/RemoteOperation.h"
#include "remote/ViewOptionActions.h"
#include "ui/remote/ValueEditDialog.h"

#include <QColorDialog>
#include <QComboBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace zev {

// Without a remote m_prompt stays null, which turns value editing off in EditValue.
CDatasetViewOptionsBarDlg::CDatasetViewOptionsBarDlg(CDisplayModel& model, Notifier& notifier, RemoteOperation* remote,
                                                     PageCodeSource pageCode, QWidget* parent)
    : QWidget(parent),
      m_model(model),
      m_notifier(notifier),
      m_remote(remote),
      m_prompt(remote ? &remote->Ask() : nullptr),
      m_pageCode(std::move(pageCode)),
      m_grid(new QTableWidget(this))
{
    m_grid->setColumnCount(2);
    m_grid->setHorizontalHeaderLabels({tr("Option"), tr("Value")});
    m_grid->setAccessibleName(tr("Dataset View Options"));
    // Headers are hidden; the label column fits its contents and the value column takes the rest.
    m_grid->horizontalHeader()->setVisible(false);
    m_grid->verticalHeader()->setVisible(false);
    m_grid->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    m_grid->horizontalHeader()->setStretchLastSection(true);
    // Values change only through the cell widgets; the items themselves are not editable.
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionMode(QAbstractItemView::NoSelection);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_grid);
    Rebuild();
}

std::function<void(int, void*)> CDatasetViewOptionsBarDlg::TakeOverNotifications()
{
    // The returned function captures this, so it must not be called after the bar is destroyed.
    return [this](int hint, void* pointer) { OnUpdate(hint, pointer); };
}

void CDatasetViewOptionsBarDlg::OnUpdate(int hint, void* /*pointer*/)
{
    // A sequence start only disables cells and never leads to a rebuild.
    if (hint == HINT_SEQUENCE_BEGIN) {
        m_sequenceRunning = true;
        SetCellsEnabled(CellsEnabled());
        return;
    }
    // A sequence end falls through, so m_rebuild may still ask for a rebuild.
    if (hint == HINT_SEQUENCE_END) {
        m_sequenceRunning = false;
        SetCellsEnabled(CellsEnabled());
    }
    // Changes this bar broadcasts itself rebuild once, after the broadcast.
    if (m_broadcasting)
        return;
    // Hold state is passed to the rebuild rule; without a remote it counts as off.
    const bool hold = m_remote && m_remote->HoldChecked();
    if (m_rebuild.OnHint(hint, m_model.ShowsLive(), hold))
        Rebuild();
}

void CDatasetViewOptionsBarDlg::Rebuild()
{
    ++m_rebuilds;
    // Without a page code source the rows are built for page code 0.
    m_rows = ViewOptionRowsFor(m_model, m_pageCode ? m_pageCode() : 0, m_remote ? &m_remote->State() : nullptr);
    m_grid->clearContents();
    // Spans are cleared so spans from old title and button rows do not merge cells of the new
    // rows.
    m_grid->clearSpans();
    m_grid->setRowCount(int(m_rows.size()));
    for (int row = 0; row < int(m_rows.size()); ++row) {
        const ViewOptionRow& option = m_rows[std::size_t(row)];
        auto* label = new QTableWidgetItem(option.label);
        if (option.kind == ViewOptionKind::Title) {
            QFont bold = label->font();
            bold.setBold(true);
            label->setFont(bold);
            m_grid->setItem(row, 0, label);
            m_grid->setSpan(row, 0, 1, 2);
            continue;
        }
        if (option.kind == ViewOptionKind::Button) {
            auto* button = new QPushButton(option.label, m_grid);
            // Handlers capture only the row index and look up m_rows when they run; Choose, Press
            // and SetNumber check the index against the current rows.
            connect(button, &QPushButton::clicked, this, [this, row] { Press(row); });
            m_grid->setCellWidget(row, 0, button);
            m_grid->setSpan(row, 0, 1, 2);
            continue;
        }
        m_grid->setItem(row, 0, label);
        switch (option.kind) {
        case ViewOptionKind::List: {
            auto* box = new QComboBox(m_grid);
            box->setAccessibleName(option.label);
            box->addItems(option.choices);
            // A value missing from the choices gives indexOf -1, leaving the box with no current
            // entry.
            box->setCurrentIndex(int(option.choices.indexOf(option.value)));
            connect(box, &QComboBox::activated, this, [this, row, box](int) { Choose(row, box->currentText()); });
            m_grid->setCellWidget(row, 1, box);
            break;
        }
        case ViewOptionKind::Switch: {
            auto* button = new QPushButton(option.value, m_grid);
            button->setAccessibleName(option.label);
            connect(button, &QPushButton::clicked, this, [this, row] {
                const ViewOptionRow& current = m_rows[std::size_t(row)];
                // Toggles between the first two choices: with choices {On, Off} and value "On" it
                // chooses "Off"; any other value chooses "On".
                Choose(row, current.value == current.choices.value(0) ? current.choices.value(1)
                                                                      : current.choices.value(0));
            });
            m_grid->setCellWidget(row, 1, button);
            break;
        }
        case ViewOptionKind::Value: {
            auto* button = new QPushButton(option.value, m_grid);
            button->setFlat(true);
            button->setAccessibleName(option.label);
            button->setStyleSheet(QStringLiteral("text-align: left; padding-left: 4px"));
            connect(button, &QPushButton::clicked, this, [this, row] { EditValue(row); });
            m_grid->setCellWidget(row, 1, button);
            break;
        }
        case ViewOptionKind::Color: {
            auto* button = new QPushButton(m_grid);
            // The option value is used directly as the stylesheet colour and the tooltip.
            button->setStyleSheet(QStringLiteral("background-color: %1").arg(option.value));
            button->setToolTip(option.value);
            button->setAccessibleName(option.label);
            connect(button, &QPushButton::clicked, this, [this, row] { PickColor(row); });
            m_grid->setCellWidget(row, 1, button);
            break;
        }
        default:
            break;
        }
    }
    // New cells start enabled: a rebuild during a sequence keeps them off.
    SetCellsEnabled(CellsEnabled());
}

bool CDatasetViewOptionsBarDlg::CellsEnabled() const
{
    // Hold keeps its sequence open while the display holds: the display
    // choices stay available then.
    return !m_sequenceRunning || (m_remote && m_remote->HoldChecked());
}

void CDatasetViewOptionsBarDlg::SetCellsEnabled(bool enabled)
{
    for (int row = 0; row < m_grid->rowCount(); ++row) {
        for (int column = 0; column < 2; ++column) {
            if (QWidget* cell = m_grid->cellWidget(row, column))
                cell->setEnabled(enabled);
        }
    }
}

void CDatasetViewOptionsBarDlg::Broadcast(const std::vector<int>& hints)
{
    // An empty hint list sends nothing, saves nothing and skips the rebuild.
    if (hints.empty())
        return;
    // While the flag is set, OnUpdate skips rebuilds for the bar's own hints, so the grid is
    // rebuilt once below and not for every hint.
    m_broadcasting = true;
    for (const int hint : hints)
        m_notifier.Broadcast(hint);
    m_broadcasting = false;
    // The saver is called only while a stored dataset is shown.
    if (m_model.ShowsStored() && m_saveStored)
        m_saveStored();
    // The grid shows the new values.
    Rebuild();
}

void CDatasetViewOptionsBarDlg::Choose(int row, const QString& text)
{
    if (row < 0 || row >= int(m_rows.size()))
        return;
    Broadcast(ApplyViewOption(m_model, m_rows[std::size_t(row)].option, text));
}

void CDatasetViewOptionsBarDlg::Press(int row)
{
    if (row < 0 || row >= int(m_rows.size()))
        return;
    const InstrumentState* state = m_remote ? &m_remote->State() : nullptr;
    // Press also receives m_rebuild, passing the bar's rebuild state on to the button action.
    Broadcast(PressViewOptionButton(m_model, m_rows[std::size_t(row)].option, state, m_rebuild));
}

void CDatasetViewOptionsBarDlg::SetNumber(int row, double number)
{
    if (row < 0 || row >= int(m_rows.size()))
        return;
    Broadcast(ApplyViewOptionNumber(m_model, m_rows[std::size_t(row)].option, number));
}

void CDatasetViewOptionsBarDlg::EditValue(int row)
{
    if (row < 0 || row >= int(m_rows.size()) || m_prompt == nullptr)
        return;
    // A rebuild while the dialog is open may move the rows: the value goes
    // to the row of the same option.
    const ViewOptionRow option = m_rows[std::size_t(row)];
    // exec() runs a nested event loop, so notifications and rebuilds can happen before it returns.
    ValueEditDialog dialog(ValueEditDialog::KindOf(option.editKind), option.label, option.number, option.unit,
                           option.limits, *m_prompt, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The value goes to the first row with the same option; if that option is no longer listed,
    // the value is dropped.
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        if (m_rows[i].option == option.option) {
            SetNumber(int(i), dialog.Value());
            return;
        }
    }
}

void CDatasetViewOptionsBarDlg::PickColor(int row)
{
    const ViewOptionRow option = m_rows[std::size_t(row)];
    // The dialog starts from the row's current colour; cancelling returns an invalid colour, and
    // nothing changes.
    const QColor color = QColorDialog::getColor(QColor(option.value), this, option.label);
    if (color.isValid())
        Choose(row, color.name(QColor::HexRgb).toUpper());
}

} // namespace zev
