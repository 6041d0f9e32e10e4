/*
 * Sets up a QTableWidget as a non-editable table with row selection, no row numbers and fixed
 * one-line rows. Fill loads display rows into it, and Empty removes the rows. Cell items that
 * already exist are reused from one fill to the next, not created again.
 */
#include "ui/remote/ReadOnlyGrid.h"

#include <QHeaderView>

namespace zev {

ReadOnlyGrid::ReadOnlyGrid(QWidget* parent) : QTableWidget(parent)
{
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    verticalHeader()->setVisible(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Every column, the last one included, keeps the width of its contents.
    horizontalHeader()->setStretchLastSection(false);
    setWordWrap(false);
}

void ReadOnlyGrid::Fill(const QStringList& headers, const std::vector<DisplayRow>& rows, const QList<int>& rightAligned)
{
    // Painting is held back while the cells change, so the table repaints once at the end and not
    // once per cell.
    setUpdatesEnabled(false);
    if (columnCount() != headers.size())
        setColumnCount(int(headers.size()));
    setHorizontalHeaderLabels(headers);
    // Changing the row count keeps the items of the rows that remain, so the lookup below reuses
    // them and only new cells get new items.
    setRowCount(int(rows.size()));
    for (int row = 0; row < int(rows.size()); ++row) {
        const DisplayRow& line = rows[std::size_t(row)];
        for (int column = 0; column < columnCount(); ++column) {
            QTableWidgetItem* cell = item(row, column);
            if (!cell) {
                cell = new QTableWidgetItem;
                setItem(row, column, cell);
            }
            // value() returns an empty string for a column the row does not have, so short rows
            // leave trailing cells blank; text, boldness and alignment are all set again because a
            // reused item still carries the previous fill.
            cell->setText(line.cells.value(column));
            QFont font = cell->font();
            font.setBold(line.bold);
            cell->setFont(font);
            cell->setTextAlignment(rightAligned.contains(column) ? Qt::AlignRight | Qt::AlignVCenter
                                                                 : Qt::AlignLeft | Qt::AlignVCenter);
        }
    }
    setUpdatesEnabled(true);
}

void ReadOnlyGrid::Empty()
{
    // The columns and header labels remain; only the rows go.
    setRowCount(0);
}

QString ReadOnlyGrid::CellText(int row, int column) const
{
    const QTableWidgetItem* cell = item(row, column);
    return cell ? cell->text() : QString();
}

} // namespace zev
