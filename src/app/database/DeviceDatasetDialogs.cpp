/*
 * Builds the dialogs in which the user picks stored instrument datasets for read-out, deletion or
 * comment change, and the picker for one dataset's sub-datasets. CDatasetDlg shows one table row
 * per list entry and shows each entry's header selection as a tri-state check in the Index column.
 * ShowChecks writes the headers' state into the checks, and TakeChecks writes full checks back
 * into the entries. The sub-dataset dialog writes one header's per-sub flags on OK, and the table
 * then redraws its checks. DeviceDatasetDialogs clears every selection, runs the dialog over the
 * window its callback returns, and reports whether it was accepted.
 */
#include "app/database/DeviceDatasetDialogs.h"

#include "ui/CheckList.h"
#include "data/DatasetHeader.h"
#include "data/readout/DeviceDatasetList.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTableWidget>
#include <QVBoxLayout>

namespace zev {
namespace {

// The order of the table's columns. ColumnCount sizes the grid, and the constructor's text array
// is indexed from SubColumn, so a new column goes before ColumnCount and needs its text in that
// array.
enum Column { IndexColumn, SubColumn, TypeColumn, StoreColumn, DateTimeColumn, CommentColumn, ColumnCount };

QString TitleFor(CDatasetDlg::Purpose purpose)
{
    switch (purpose) {
    case CDatasetDlg::Purpose::Readout:
        return QObject::tr("Import From Device");
    case CDatasetDlg::Purpose::Deletion:
        return QObject::tr("Delete Datasets");
    // Any purpose other than Readout or Deletion, that is CommentChange, gets the comment-change
    // title.
    default:
        return QObject::tr("Change Dataset Comments");
    }
}

// The three selection buttons of both dialogs, stacked.
QVBoxLayout* SelectionButtons(QWidget* owner, const std::function<void(int)>& onClick)
{
    auto* column = new QVBoxLayout;
    const char* texts[] = {"Select &All", "All &Selected", "&Invert Selection"};
    // onClick receives the button's position: 0 for the first text, 1 for the second, 2 for the
    // third. Each dialog maps these numbers to its own action.
    for (int which = 0; which < 3; ++which) {
        auto* button = new QPushButton(QObject::tr(texts[which]), owner);
        // which is captured by value, so each button reports its own position. The buttons belong
        // to owner, and the layout is returned unattached for the caller to place.
        QObject::connect(button, &QPushButton::clicked, owner, [onClick, which] { onClick(which); });
        column->addWidget(button);
    }
    return column;
}

} // namespace

CDatasetDlg::CDatasetDlg(DeviceDatasetList& list, Purpose purpose, QWidget* parent)
    : CZEVPCDlg(TitleFor(purpose), parent), m_list(list), m_purpose(purpose),
      m_grid(new QTableWidget(list.Count(), ColumnCount, this))
{
    m_grid->setAccessibleName(tr("Stored datasets"));
    m_grid->setHorizontalHeaderLabels({tr("Index"), tr("Sub"), tr("Type"), tr("Store"), tr("Date/Time"), tr("Comment")});
    m_grid->verticalHeader()->hide();
    // Cells are read-only and one row is current at a time. The Index check box is the only direct
    // input, and ChooseSubDatasets acts on the current row.
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    for (int row = 0; row < list.Count(); ++row) {
        const DeviceDatasetEntry& entry = list.Entries()[std::size_t(row)];
        const CDatasetHeader& header = *entry.header;
        auto* index = new QTableWidgetItem(QString::number(entry.index));
        // Only the Index cell is checkable, and its check stands for the whole entry's selection.
        index->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        m_grid->setItem(row, IndexColumn, index);
        const QString texts[] = {QString::number(header.SubCount()), header.TypeKeyword(), header.StoreModeKeyword(),
                                 FormatDatasetDateTime(header.DateTime()), header.Comment()};
        // texts is indexed from SubColumn, so for example TypeColumn (2) takes texts[1], the type
        // keyword.
        for (int column = SubColumn; column < ColumnCount; ++column)
            m_grid->setItem(row, column, new QTableWidgetItem(texts[column - SubColumn]));
    }
    m_grid->resizeColumnsToContents();
    m_grid->horizontalHeader()->setStretchLastSection(true);
    m_grid->setMinimumSize(560, 260);
    // The first checks are set before the itemChanged connection exists.
    ShowChecks();
    connect(m_grid, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        // m_showing ignores the signals raised by ShowChecks' own setCheckState calls. Other
        // columns carry no checks.
        if (m_showing || item->column() != IndexColumn)
            return;
        // TakeChecks re-applies every row, not only the changed one. The redraw then shows what
        // the entries now hold and re-evaluates OK.
        TakeChecks();
        ShowChecks();
    });

    QVBoxLayout* buttons = SelectionButtons(this, [this](int which) {
        if (which == 0)
            m_list.SelectAll(true);
        else if (which == 1)
            m_list.SelectAll(false);
        else
            for (DeviceDatasetEntry& entry : m_list.Entries())
                entry.Select(!entry.Selected());
        ShowChecks();
    });
    // Only the read-out offers a choice of sub-indices per dataset.
    if (purpose == Purpose::Readout) {
        m_subIndices = new QPushButton(tr("Select Sub In&dices"), this);
        connect(m_subIndices, &QPushButton::clicked, this, &CDatasetDlg::ChooseSubDatasets);
        buttons->addWidget(m_subIndices);
    }
    buttons->addStretch();
    auto* content = new QHBoxLayout;
    content->addWidget(m_grid, 1);
    content->addLayout(buttons);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(content);
    if (purpose == Purpose::CommentChange) {
        m_comment = new QLineEdit(this);
        // The comment is capped at kDeviceCommentLength characters. The validator refuses commas,
        // semicolons and line breaks, so "a,b" cannot be typed.
        m_comment->setMaxLength(kDeviceCommentLength);
        m_comment->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^,;\\r\\n]*")),
                                                                m_comment));
        auto* label = new QLabel(tr("Co&mment:"), this);
        label->setBuddy(m_comment);
        auto* row = new QHBoxLayout;
        row->addWidget(label);
        row->addWidget(m_comment, 1);
        layout->addLayout(row);
    }
    layout->addWidget(CreateButtons());
    // OkButton exists only after CreateButtons, so the text is changed here.
    if (purpose == Purpose::CommentChange)
        OkButton()->setText(tr("Cha&nge Selection"));
    // By default this shows the real sub-dataset dialog modally. SetSubDialogRunner can replace
    // it, and ChooseSubDatasets redraws the checks only when the runner returns true.
    m_runSubDialog = [this](CDatasetHeader& header) {
        CSubDatasetDlg dialog(header, this);
        return dialog.exec() == QDialog::Accepted;
    };
    // The ShowChecks call above ran before CreateButtons, so its UpdateOk found no OK button. This
    // call enables or disables the button that now exists.
    UpdateOk();
    FinishLayout();
}

QString CDatasetDlg::Comment() const
{
    // Empty for the purposes without a comment field.
    return m_comment != nullptr ? m_comment->text() : QString();
}

void CDatasetDlg::ShowChecks()
{
    m_showing = true;
    for (int row = 0; row < m_grid->rowCount(); ++row) {
        const CDatasetHeader& header = *m_list.Entries()[std::size_t(row)].header;
        // All subs selected shows Checked, some shows PartiallyChecked, none shows Unchecked. For
        // example, 2 of 5 selected gives a partial check.
        const Qt::CheckState state = header.AllSubsSelected()   ? Qt::Checked
                                     : header.AnySubSelected() ? Qt::PartiallyChecked
                                                               : Qt::Unchecked;
        m_grid->item(row, IndexColumn)->setCheckState(state);
    }
    m_showing = false;
    UpdateOk();
}

void CDatasetDlg::TakeChecks()
{
    for (int row = 0; row < m_grid->rowCount(); ++row) {
        DeviceDatasetEntry& entry = m_list.Entries()[std::size_t(row)];
        const Qt::CheckState state = m_grid->item(row, IndexColumn)->checkState();
        // A partial check (some sub-datasets) stays as chosen.
        if (state != Qt::PartiallyChecked)
            entry.Select(state == Qt::Checked);
    }
}

void CDatasetDlg::UpdateOk()
{
    // The null check covers the constructor's first ShowChecks, which runs before the buttons
    // exist. OK is enabled only while the list reports a selection.
    if (OkButton() != nullptr)
        OkButton()->setEnabled(m_list.AnySelected());
}

void CDatasetDlg::ChooseSubDatasets()
{
    const int row = m_grid->currentRow();
    // With no current row (-1), or a row past the list, nothing happens.
    if (row < 0 || row >= m_list.Count())
        return;
    CDatasetHeader& header = *m_list.Entries()[std::size_t(row)].header;
    if (m_runSubDialog(header))
        ShowChecks();
}

void CDatasetDlg::accept()
{
    // The checks are read once more before deciding. With nothing selected, OK leaves the dialog
    // open.
    TakeChecks();
    if (!m_list.AnySelected())
        return;
    CZEVPCDlg::accept();
}

CSubDatasetDlg::CSubDatasetDlg(CDatasetHeader& header, QWidget* parent)
    : CZEVPCDlg(tr("Select Subdatasets"), parent), m_header(header), m_list(new QListWidget(this))
{
    auto* label = new QLabel(tr("A&vailable subdatasets:"), this);
    label->setBuddy(m_list);
    m_list->setAccessibleName(tr("Available subdatasets"));
    SpaceCheckList(*m_list);
    for (int sub = 0; sub < header.SubCount(); ++sub) {
        const SubDateTime when = header.SubDateTimeAt(sub);
        // Rows are numbered from 1 for display, while the header's sub indices start at 0. The
        // date is appended only when the sub's time status is Valid.
        QString text = QString::number(sub + 1);
        if (when.status == SubDateTime::Valid)
            text += QStringLiteral("    ") + FormatDatasetDateTime(when.value);
        auto* item = new QListWidgetItem(text, m_list);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(header.IsSubSelected(sub) ? Qt::Checked : Qt::Unchecked);
    }
    m_list->setMinimumSize(240, 200);
    QVBoxLayout* buttons = SelectionButtons(this, [this](int which) {
        // Position 0 checks every row, 1 clears every row, and 2 inverts each row. This touches
        // only the list, and the header changes on OK alone.
        SetAll([which](bool checked) { return which == 0 ? true : which == 1 ? false : !checked; });
    });
    buttons->addStretch();
    auto* content = new QHBoxLayout;
    content->addWidget(m_list, 1);
    content->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addLayout(content);
    layout->addWidget(CreateButtons());
    FinishLayout();
}

void CSubDatasetDlg::SetAll(const std::function<bool(bool)>& change)
{
    for (int row = 0; row < m_list->count(); ++row) {
        QListWidgetItem* item = m_list->item(row);
        // change receives whether the row is checked now and returns its new state.
        item->setCheckState(change(item->checkState() == Qt::Checked) ? Qt::Checked : Qt::Unchecked);
    }
}

void CSubDatasetDlg::accept()
{
    // List row i is sub index i, as the constructor built it. Cancel leaves the header untouched.
    for (int row = 0; row < m_list->count(); ++row)
        m_header.SetSubSelected(row, m_list->item(row)->checkState() == Qt::Checked);
    CZEVPCDlg::accept();
}

bool DeviceDatasetDialogs::SelectForReadout(DeviceDatasetList& list)
{
    // Each dialog starts from an empty selection, so choices left in the list from earlier do not
    // carry over.
    list.SelectAll(false);
    CDatasetDlg dialog(list, CDatasetDlg::Purpose::Readout, m_parent());
    return dialog.exec() == QDialog::Accepted;
}

bool DeviceDatasetDialogs::SelectForDeletion(DeviceDatasetList& list)
{
    list.SelectAll(false);
    CDatasetDlg dialog(list, CDatasetDlg::Purpose::Deletion, m_parent());
    return dialog.exec() == QDialog::Accepted;
}

bool DeviceDatasetDialogs::SelectForCommentChange(DeviceDatasetList& list, QString& comment)
{
    list.SelectAll(false);
    CDatasetDlg dialog(list, CDatasetDlg::Purpose::CommentChange, m_parent());
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // The comment is read only after acceptance; a rejected dialog leaves the caller's text
    // unchanged.
    comment = dialog.Comment();
    return true;
}

} // namespace zev
