/*
 * Two dialogs used by entry-list import and document commands. ImportDialog holds the raw lines of
 * a file and lets the user pick a separator, a first and last row, and a file column for each
 * entry column. Every change to those controls reruns UpdatePreview, which splits the chosen rows
 * with SplitImportLine and refills the table. Tokens passes the same settings to
 * CollectImportTokens, with the column choices as 1-based numbers. DocumentSelectionDialog shows
 * either two check boxes or two radio buttons and reports whether each is checked.
 */
#include "ImportDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace zev {
namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("zev", text);
}

constexpr int kPreviewColumns = 10;

} // namespace

ImportDialog::ImportDialog(const QStringList& lines, const QStringList& entryColumns, QWidget* parent)
    : QDialog(parent), m_lines(lines)
{
    setWindowTitle(Tr("Import"));
    auto* form = new QFormLayout;
    m_separator = new QComboBox;
    m_separator->addItems(ImportSeparatorNames());
    form->addRow(Tr("Column se&parator:"), m_separator);
    m_start = new QSpinBox;
    // The range is at least 1 to 1, even with no lines. With an empty list, the end value of 0
    // below is clamped up to 1.
    m_start->setRange(1, std::max(1, int(lines.size())));
    m_start->setValue(1);
    form->addRow(Tr("&Start with row index:"), m_start);
    m_end = new QSpinBox;
    m_end->setRange(1, std::max(1, int(lines.size())));
    m_end->setValue(int(lines.size()));
    form->addRow(Tr("&End with row index:"), m_end);
    for (int i = 0; i < entryColumns.size(); ++i) {
        auto* box = new QComboBox;
        // Each box offers file columns 1 to 10. Index i picks file column i+1, so entry column 0
        // starts on file column 1, entry column 1 on column 2, and so on.
        for (int c = 1; c <= kPreviewColumns; ++c)
            box->addItem(QString::number(c));
        box->setCurrentIndex(i);
        m_columns << box;
        form->addRow(Tr("Column with %1:").arg(entryColumns[i]), box);
        connect(box, &QComboBox::currentIndexChanged, this, [this] { UpdatePreview(); });
    }
    m_preview = new QTableWidget;
    m_preview->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_preview->setMinimumSize(420, 180);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_preview, 1);
    layout->addWidget(buttons);
    connect(m_separator, &QComboBox::currentIndexChanged, this, [this] { UpdatePreview(); });
    connect(m_start, &QSpinBox::valueChanged, this, [this] { UpdatePreview(); });
    connect(m_end, &QSpinBox::valueChanged, this, [this] { UpdatePreview(); });
    // This first fill is needed because the connections only fire on later changes.
    UpdatePreview();
}

ImportSeparator ImportDialog::Separator() const
{
    // The box index is cast straight to the enum, so ImportSeparatorNames must list the names in
    // the enum's order.
    return ImportSeparator(m_separator->currentIndex());
}

void ImportDialog::UpdatePreview()
{
    const int first = m_start->value();
    const int last = std::min(m_end->value(), int(m_lines.size()));
    int columns = 0;
    QList<QStringList> rows;
    for (int row = first; row <= last; ++row) {
        rows << SplitImportLine(m_lines[row - 1], Separator());
        // The table is as wide as the longest split row; shorter rows leave blank cells.
        columns = std::max(columns, int(rows.last().size()));
    }
    m_preview->clear();
    m_preview->setRowCount(int(rows.size()));
    m_preview->setColumnCount(columns);
    QStringList verticalLabels;
    // The vertical headers show file row numbers, not table positions, so the first table row is
    // labelled with the start value.
    for (int row = first; row <= last; ++row)
        verticalLabels << QString::number(row);
    m_preview->setVerticalHeaderLabels(verticalLabels);
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < rows[r].size(); ++c)
            m_preview->setItem(r, c, new QTableWidgetItem(rows[r][c]));
    }
}

QStringList ImportDialog::Tokens() const
{
    QList<int> columns;
    for (const QComboBox* box : m_columns)
        columns << box->currentIndex() + 1;
    return CollectImportTokens(m_lines, Separator(), m_start->value(), m_end->value(), columns);
}

DocumentSelectionDialog::DocumentSelectionDialog(Style style, bool configuration, bool library, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(Tr("Document Selection"));
    // Both styles are stored as QAbstractButton, so Configuration and Library read isChecked the
    // same way for either style.
    if (style == Style::CheckBoxes) {
        m_configuration = new QCheckBox(Tr("&Configuration File"));
        m_library = new QCheckBox(Tr("&Library File"));
    } else {
        m_configuration = new QRadioButton(Tr("&Configuration"));
        m_library = new QRadioButton(Tr("&Library"));
    }
    m_configuration->setChecked(configuration);
    m_library->setChecked(library);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_configuration);
    layout->addWidget(m_library);
    layout->addWidget(buttons);
}

bool DocumentSelectionDialog::Configuration() const
{
    return m_configuration->isChecked();
}

bool DocumentSelectionDialog::Library() const
{
    return m_library->isChecked();
}

} // namespace zev
