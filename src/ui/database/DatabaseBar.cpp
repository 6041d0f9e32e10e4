#include "ui/database/DatabaseBar.h"

#include "core/Hints.h"
#include "data/Database.h"
#include "database/DatabaseBarRows.h"
#include "database/DatabaseDoc.h"
#include "database/DatasetGridModel.h"
#include "database/StoredDatasetDisplay.h"
#include "ui/FocusFrameDelegate.h"
#include "ui/database/SelectDevicesDialog.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QSpinBox>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace zev {
namespace {

// The "Sub" cell: a spin box from 1 to the dataset's sub-dataset count.
class SubSpinDelegate : public FocusFrameDelegate {
public:
    using FocusFrameDelegate::FocusFrameDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        auto* spin = new QSpinBox(parent);
        spin->setFrame(false);
        spin->setMinimum(1);
        const auto* model = static_cast<const DatasetGridModel*>(index.model());
        const DatasetNode* node = model->DatasetAt(index.row());
        spin->setMaximum(node != nullptr ? std::max(1, node->header->SubCount()) : 1);
        spin->setAccessibleName(tr("Sub-dataset"));
        // Each step shows its sub-dataset at once.
        connect(spin, &QSpinBox::valueChanged, spin, [this, spin] {
            emit const_cast<SubSpinDelegate*>(this)->commitData(spin);
        });
        return spin;
    }
};

} // namespace

CDatabaseBarDlg::CDatabaseBarDlg(CDatabaseDoc& document, StoredDatasetDisplay& display, std::function<bool()> idle,
                                 QWidget* parent)
    : QWidget(parent), m_document(document), m_display(display), m_idle(std::move(idle)),
      m_rows(new QTableWidget(DatabaseBarRows::RowCount, 2, this)), m_devicesButton(new QToolButton(this)),
      m_grid(new QTableView(this)), m_model(new DatasetGridModel(this))
{
    setAccessibleName(tr("Database"));
    m_rows->setAccessibleName(tr("Database properties"));
    // The header stays hidden; a screen reader still reads the column titles.
    m_rows->setHorizontalHeaderLabels({tr("Property"), tr("Value")});
    m_rows->horizontalHeader()->hide();
    m_rows->verticalHeader()->hide();
    m_rows->horizontalHeader()->setStretchLastSection(true);
    m_rows->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_rows->setSelectionMode(QAbstractItemView::NoSelection);
    m_rows->setFocusPolicy(Qt::NoFocus);
    // Tab from the devices button goes on to the grid, not along these rows.
    m_rows->setTabKeyNavigation(false);
    for (int row = 0; row < DatabaseBarRows::RowCount; ++row) {
        m_rows->setItem(row, 0, new QTableWidgetItem);
        m_rows->setItem(row, 1, new QTableWidgetItem);
    }
    // The file row shows no label on screen; a screen reader says what it is.
    m_rows->item(DatabaseBarRows::File, 0)->setData(Qt::AccessibleTextRole, tr("File"));
    // The devices cell: the serial numbers and the button of the dialog.
    auto* devicesCell = new QWidget(m_rows);
    auto* devicesLayout = new QHBoxLayout(devicesCell);
    devicesLayout->setContentsMargins(0, 0, 0, 0);
    devicesLayout->addStretch();
    m_devicesButton->setText(QStringLiteral("..."));
    m_devicesButton->setAccessibleName(tr("Select Devices"));
    m_devicesButton->setToolTip(tr("Select Devices"));
    devicesLayout->addWidget(m_devicesButton);
    m_rows->setCellWidget(DatabaseBarRows::Devices, 1, devicesCell);
    connect(m_devicesButton, &QToolButton::clicked, this, &CDatabaseBarDlg::ChooseDevices);
    m_rows->resizeRowsToContents();
    m_rows->setFixedHeight(m_rows->verticalHeader()->length() + 2 * m_rows->frameWidth());

    m_grid->setAccessibleName(tr("Datasets"));
    m_grid->setModel(m_model);
    m_grid->setItemDelegate(new FocusFrameDelegate(m_grid));
    m_grid->setItemDelegateForColumn(DatasetGridModel::Sub, new SubSpinDelegate(m_grid));
    // Tab and Shift+Tab move to the next and previous control; the arrow
    // keys move within the grid.
    m_grid->setTabKeyNavigation(false);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked
                            | QAbstractItemView::EditKeyPressed);
    m_grid->verticalHeader()->hide();
    // Fixed row heights and no content-sized columns: a view of 10,000
    // datasets asks only for the rows on screen.
    m_grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Rows as high as the "Sub" spin box wants, so its arrows can be hit.
    m_grid->verticalHeader()->setDefaultSectionSize(
        std::max(m_grid->verticalHeader()->defaultSectionSize(), QSpinBox().sizeHint().height()));
    m_grid->horizontalHeader()->setStretchLastSection(true);
    // Column widths from the titles and a date, never from the rows.
    const QFontMetrics metrics = m_grid->horizontalHeader()->fontMetrics();
    const int padding = 4 * metrics.averageCharWidth();
    for (int column = 0; column < DatasetGridModel::Comment; ++column) {
        const QString widest = column == DatasetGridModel::DateTime
                                   ? QStringLiteral("00.00.0000 00:00:00")
                                   : m_model->headerData(column, Qt::Horizontal).toString();
        m_grid->setColumnWidth(column, metrics.horizontalAdvance(widest) + padding);
    }
    m_grid->setColumnWidth(DatasetGridModel::Device, metrics.horizontalAdvance(QStringLiteral("0000000000")) + padding);
    m_grid->setSortingEnabled(true);
    m_grid->horizontalHeader()->setSortIndicatorShown(false);
    connect(m_grid->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CDatabaseBarDlg::OnSelectionChanged);
    connect(m_model, &DatasetGridModel::subChanged, this, &CDatabaseBarDlg::OnSubChanged);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(m_rows);
    layout->addWidget(m_grid, 1);
    Refresh();
}

QSize CDatabaseBarDlg::sizeHint() const
{
    const QHeaderView* header = m_grid->horizontalHeader();
    int columns = 0;
    for (int column = 0; column < DatasetGridModel::Comment; ++column)
        columns += header->sectionSize(column);
    // The stretching comment column at least as wide as its title.
    const QFontMetrics metrics = header->fontMetrics();
    columns += metrics.horizontalAdvance(m_model->headerData(DatasetGridModel::Comment, Qt::Horizontal).toString())
               + 4 * metrics.averageCharWidth();
    const QMargins margins = layout()->contentsMargins();
    const int width = columns + 2 * m_grid->frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_grid)
                      + margins.left() + margins.right();
    return {width, QWidget::sizeHint().height()};
}

void CDatabaseBarDlg::OnUpdate(int hint, void*)
{
    switch (hint) {
    case HINT_DATASET_ADDED:
    case HINT_DISCONNECTED:
    case HINT_DATABASE_CHANGED:
    case HINT_SELECT_DATASET:
    case HINT_DESCRIPTION_SAVED:
    case HINT_SEQUENCE_END:
        Refresh();
        break;
    case HINT_CONNECTED:
    case HINT_SEQUENCE_BEGIN:
        FillRows(); // the devices button follows the link's state
        break;
    default:
        break;
    }
}

void CDatabaseBarDlg::Refresh()
{
    FillRows();
    m_rebuilding = true;
    m_model->Rebuild(m_document.Data().Tree(), m_document.Devices());
    // The shown dataset stays selected when it is still listed.
    const int shownRow = m_model->RowOf(m_display.ShownNode());
    if (shownRow >= 0)
        m_grid->selectRow(shownRow);
    m_rebuilding = false;
    // A shown dataset that left the grid (its device deselected) leaves the display.
    if (shownRow < 0)
        m_display.ClearSelection();
}

void CDatabaseBarDlg::FillRows()
{
    const DatabaseBarRows rows = MakeDatabaseBarRows(m_document, m_document.Devices(), !m_idle || m_idle());
    for (int row = 0; row < DatabaseBarRows::RowCount; ++row) {
        m_rows->item(row, 0)->setText(rows.items[std::size_t(row)].label);
        m_rows->item(row, 1)->setText(rows.items[std::size_t(row)].value);
    }
    m_devicesButton->setEnabled(rows.devicesEnabled);
    m_rows->resizeColumnToContents(0);
}

void CDatabaseBarDlg::OnSelectionChanged()
{
    if (m_rebuilding)
        return;
    const QModelIndexList selected = m_grid->selectionModel()->selectedRows();
    if (selected.isEmpty()) {
        m_display.ClearSelection();
        return;
    }
    const int row = selected.front().row();
    if (DatasetNode* node = m_model->DatasetAt(row))
        m_display.Show(m_document.Data(), *node, m_model->SubAt(row));
}

void CDatabaseBarDlg::OnSubChanged(int row)
{
    DatasetNode* node = m_model->DatasetAt(row);
    if (node == nullptr)
        return;
    const bool selected = m_grid->selectionModel()->isRowSelected(row, QModelIndex());
    if (!selected) {
        m_rebuilding = true;
        m_grid->selectRow(row);
        m_rebuilding = false;
    }
    m_display.Show(m_document.Data(), *node, m_model->SubAt(row));
}

void CDatabaseBarDlg::ChooseDevices()
{
    SelectDevicesDialog dialog(m_document.Data().Tree(), m_document.Devices(), this);
    if (dialog.exec() == QDialog::Accepted)
        Refresh();
}

} // namespace zev
