/*
 * Shows the peaks of the displayed spectrum as a read-only table of index, frequency and level,
 * with a service column added only while the instrument link is connected. The constructor sets up
 * the table and calls Rebuild once. After that, OnUpdate rebuilds it on each display change, and a
 * direct subscription to the notifier empties it when the link ends while live data is shown. Copy
 * and HasData both read the table itself, so they always match what is on screen.
 */
#include "ui/remote/PeakTablePage.h"

#include "core/Hints.h"
#include "core/Notifier.h"
#include "data/SpecData.h"
#include "link/InstrumentLink.h"
#include "remote/DisplayModel.h"
#include "remote/RemoteOperation.h"
#include "remote/SpectrumEvaluation.h"

#include <QHeaderView>
#include <QMimeData>
#include <QTableWidget>
#include <QVBoxLayout>

namespace zev {

PeakTablePage::PeakTablePage(const PageContext& context, int pageCode, QWidget* parent)
    : DisplayPage(context, pageCode, parent), m_table(new QTableWidget(this))
{
    m_table->setAccessibleName(tr("Peak Table"));
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->verticalHeader()->setVisible(false);
    // Rows as high as one line of text; the columns as wide as their
    // contents, the last one taking the rest of the width.
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Row height is the font height plus 6 pixels: a 14-pixel font gives 20-pixel rows, and the
    // fixed mode keeps every row at that height.
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 6);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setWordWrap(false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_table);
    // The view passes only the display change to every page; the link's end
    // reaches this page straight from the broadcast.
    connect(&Notify(), &Notifier::notified, this, [this](int hint, void*) {
        // A stored dataset stays in the table after the link ends; only rows of live data are
        // dropped.
        if (hint == HINT_DISCONNECTED && !Model().ShowsStored())
            m_table->setRowCount(0);
    });
    Rebuild();
}

void PeakTablePage::OnUpdate(int hint, void* /*pointer*/)
{
    if (hint == HINT_DISPLAY_CHANGED)
        Rebuild();
}

bool PeakTablePage::HasData() const
{
    return m_table->rowCount() > 0;
}

void PeakTablePage::Copy(QMimeData& data)
{
    QStringList lines;
    QStringList cells;
    // Every column has a header item because Rebuild sets labels for all of them, so the header
    // line has one cell per column.
    for (int column = 0; column < m_table->columnCount(); ++column)
        cells << m_table->horizontalHeaderItem(column)->text();
    lines << cells.join(QLatin1Char('\t'));
    for (int row = 0; row < m_table->rowCount(); ++row) {
        cells.clear();
        for (int column = 0; column < m_table->columnCount(); ++column) {
            const QTableWidgetItem* item = m_table->item(row, column);
            // A missing item becomes an empty cell, so every line has as many tab-separated cells
            // as the header line.
            cells << (item ? item->text() : QString());
        }
        lines << cells.join(QLatin1Char('\t'));
    }
    // The last row also ends with a newline: two peaks give three lines, each ended by '\n'.
    data.setText(lines.join(QLatin1Char('\n')) + QLatin1Char('\n'));
}

bool PeakTablePage::LinkConnected()
{
    return Remote() && Remote()->Link().Link().State() == LinkState::Connected;
}

void PeakTablePage::Rebuild()
{
    QStringList headers{tr("Index"), tr("Frequency"), tr("Level")};
    // The link state is read once per rebuild, so the service column appears or disappears only at
    // the next rebuild.
    const bool withService = LinkConnected();
    if (withService)
        headers << tr("Service");
    // clear() drops the items and header labels but not the row count, which is set on every path
    // below.
    m_table->clear();
    m_table->setColumnCount(int(headers.size()));
    m_table->setHorizontalHeaderLabels(headers);

    const CDisplayModel& model = Model();
    // Only spectrum datasets have peaks; an empty model or another dataset type leaves the headers
    // over zero rows.
    const auto* spec = model.IsEmpty() ? nullptr : dynamic_cast<const CSpecData*>(model.Dataset());
    if (!spec) {
        m_table->setRowCount(0);
        return;
    }
    const std::vector<SpectrumPeak> rows = PeakTableRows(model);
    const SpectrumGrid grid = GridOf(*spec);
    const QString unit = DisplayUnit(model);
    const NumberFormat format = DisplayNumberFormat(model, Remote() ? &Remote()->State() : nullptr);
    m_table->setRowCount(int(rows.size()));
    for (int row = 0; row < int(rows.size()); ++row) {
        const SpectrumPeak& peak = rows[std::size_t(row)];
        // The list always holds four cells, but the column loop stops at columnCount, so without
        // the service column peak.service is left out; the index column counts from 1.
        const QStringList cells{QString::number(row + 1), FormatFrequency(peak.frequency, grid.fmin, grid.Last()),
                                FormatValue(DisplayLevel(model, peak.level), unit, true, format), peak.service};
        for (int column = 0; column < m_table->columnCount(); ++column) {
            auto* item = new QTableWidgetItem(cells.at(column));
            // Index, frequency and level are numbers and sit to the right; the service text stays
            // left-aligned.
            if (column < 3)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_table->setItem(row, column, item);
        }
    }
}

} // namespace zev
