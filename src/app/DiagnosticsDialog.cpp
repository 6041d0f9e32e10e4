/*
 * Shows the instrument's diagnostics rows in a two-column, read-only grid that selects whole rows,
 * with a Save... button that writes the rows to a chosen file. The constructor fills the grid and
 * keeps its own copy of the rows for saving. OnSave asks the replaceable chooser for a path
 * (ChooseDiagnosticsFile unless a test sets another), then calls SaveDiagnostics. Every show and
 * resize refits the label column.
 */
#include "DiagnosticsDialog.h"

#include "core/Prompt.h"
#include "ui/FileDialogs.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

namespace zev {

DiagnosticsDialog::DiagnosticsDialog(const QList<DiagnosticsRow>& rows, const QString& defaultFileName,
                                     Prompt& prompt, QWidget* parent)
    : QDialog(parent), m_rows(rows), m_defaultFileName(defaultFileName), m_prompt(prompt),
      m_chooser(&ChooseDiagnosticsFile)
{
    setWindowTitle(tr("Device Diagnostics"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    m_grid = new QTableWidget(int(rows.size()), 2, this);
    m_grid->setObjectName(QStringLiteral("diagnosticsGrid"));
    m_grid->setAccessibleName(tr("Device Diagnostics"));
    m_grid->setHorizontalHeaderLabels({tr("Parameter"), tr("Value")});
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The header labels are set but not shown; stretching the last section still makes the value
    // column take whatever width FitColumns leaves.
    m_grid->horizontalHeader()->hide();
    m_grid->verticalHeader()->hide();
    m_grid->horizontalHeader()->setStretchLastSection(true);
    m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (int row = 0; row < rows.size(); ++row) {
        m_grid->setItem(row, 0, new QTableWidgetItem(rows[row].label));
        m_grid->setItem(row, 1, new QTableWidgetItem(rows[row].value));
    }
    // One even row height, whatever the text.
    m_grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Fixed rows one font line plus 6 pixels high; with word wrap off, a long value stays on one
    // line instead of growing its row.
    m_grid->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    m_grid->setWordWrap(false);

    auto* label = new QLabel(tr("&Device Diagnostics:"), this);
    label->setBuddy(m_grid);

    m_save = new QPushButton(tr("&Save..."), this);
    auto* close = new QPushButton(tr("&Close"), this);
    close->setDefault(true);
    connect(m_save, &QPushButton::clicked, this, &DiagnosticsDialog::OnSave);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_save);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(m_grid, 1);
    layout->addLayout(buttons);
    resize(440, 560);
}

void DiagnosticsDialog::OnSave()
{
    // A chooser set to an empty function counts as a cancel, so nothing is written.
    const QString path = m_chooser ? m_chooser(this, m_defaultFileName) : QString();
    if (path.isEmpty())
        return;
    QString error;
    // The rows written are the copy taken at construction, not the grid's items; a failed write
    // keeps the dialog open and shows the error text.
    if (!SaveDiagnostics(path, m_rows, ListSeparator(), error))
        m_prompt.ShowError(error);
}

void DiagnosticsDialog::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    FitColumns();
}

void DiagnosticsDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FitColumns();
}

// The label column takes half of the grid less the scroll bar; the value
// column the rest.
void DiagnosticsDialog::FitColumns()
{
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // Adds the bar back when visible, so the split does not jump when it appears: a viewport of
    // 400 with a visible 16-pixel bar gives 416 and column 0 gets (416-16)/2 = 200, the same as a
    // 416 viewport with no bar.
    const int width = m_grid->viewport()->width() + (m_grid->verticalScrollBar()->isVisible() ? scrollBar : 0);
    m_grid->setColumnWidth(0, qMax(0, (width - scrollBar) / 2));
}

QString ChooseDiagnosticsFile(QWidget* parent, const QString& defaultFileName)
{
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    const QStringList filters{QObject::tr("Text Files (*.txt)"), QObject::tr("Comma Separated Value Files (*.csv)")};
    dialog.setNameFilters(filters);
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    // The default suffix follows the selected filter, so a name typed without an extension gets
    // .csv under the CSV filter and .txt otherwise.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, &filters](const QString& filter) {
        dialog.setDefaultSuffix(filter == filters[1] ? QStringLiteral("csv") : QStringLiteral("txt"));
    });
    return RunFileDialog(dialog, FileKind::Diagnostics, defaultFileName);
}

} // namespace zev
