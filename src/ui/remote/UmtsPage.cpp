/*
 * Builds one UMTS page according to its page code: a table, a bar chart, a table over the history
 * graph, a large value label or the graph alone, all below a three-column title grid. Refresh is
 * the one place that reads the UTAB dataset and fills whichever widgets this page created, testing
 * each pointer; without a UTAB dataset it clears them. OnUpdate sends marker commands to
 * MoveMarker and display hints to Refresh. The bar marker's position lives in m_markerBar, which
 * SelectBar sets and Refresh pulls back to 0 when the bar count shrinks.
 */
#include "ui/remote/UmtsPage.h"

#include "core/Hints.h"
#include "core/Notifier.h"
#include "data/DisplaySettings.h"
#include "data/UtabData.h"
#include "remote/DisplayModel.h"
#include "remote/GraphMarker.h"
#include "remote/LevelAxis.h"
#include "remote/PageText.h"
#include "remote/UmtsDisplay.h"
#include "ui/remote/HistoryChart.h"
#include "ui/remote/ReadOnlyGrid.h"
#include "ui/remote/UmtsBarChart.h"

#include <QGridLayout>
#include <QLabel>
#include <QMimeData>
#include <QVBoxLayout>

namespace zev {
namespace {

QColor SettingColor(const CDisplayModel& model, int label, const QColor& fallback)
{
    // Text that QColor cannot parse gives an invalid colour, so the fallback is used instead.
    const QColor color(DisplaySettingText(model, label));
    return color.isValid() ? color : fallback;
}

const CUtabData* UtabOf(const CDisplayModel& model)
{
    // Null when the model is empty or its dataset is not a CUtabData; every caller checks for this
    // before reading.
    return model.IsEmpty() ? nullptr : dynamic_cast<const CUtabData*>(model.Dataset());
}

} // namespace

CUMTSDlg::CUMTSDlg(const PageContext& context, int pageCode, QWidget* parent)
    : CHistoryDlg(context, pageCode, parent)
{
    auto* layout = new QVBoxLayout(this);
    auto* title = new QWidget(this);
    m_title = new QGridLayout(title);
    m_title->setContentsMargins(0, 0, 0, 0);
    m_title->setVerticalSpacing(1);
    m_title->setColumnStretch(3, 1);
    layout->addWidget(title);
    // Each page creates only its own widgets, so the pointer members stay null for the others and
    // later code tests them.
    switch (pageCode) {
    case PAGE_UMTS_TABLE:
        m_grid = new ReadOnlyGrid(this);
        m_grid->setAccessibleName(tr("UMTS Table"));
        layout->addWidget(m_grid, 1);
        break;
    case PAGE_UMTS_BAR_GRAPH:
        m_bars = new UmtsBarChart(this);
        layout->addWidget(m_bars, 1);
        connect(m_bars, &UmtsBarChart::barClicked, this, &CUMTSDlg::SelectBar);
        break;
    case PAGE_UMTS_MIXED:
        m_grid = new ReadOnlyGrid(this);
        m_grid->setAccessibleName(tr("UMTS Table"));
        layout->addWidget(m_grid, 1);
        layout->addWidget(GraphPanel(), 1);
        break;
    case PAGE_UMTS_VALUE: {
        m_value = new QLabel(this);
        QFont big = m_value->font();
        big.setPointSizeF(big.pointSizeF() * 2.2);
        big.setBold(true);
        m_value->setFont(big);
        layout->addWidget(m_value, 1, Qt::AlignTop | Qt::AlignLeft);
        break;
    }
    default:
        layout->addWidget(GraphPanel(), 1);
        break;
    }
    // Only Mixed and Graph show the history graph panel; every other page hides it.
    if (pageCode != PAGE_UMTS_MIXED && pageCode != PAGE_UMTS_GRAPH)
        GraphPanel()->hide();
    // On disconnect the live table is emptied, but stored data stays shown and pages without a
    // grid are untouched.
    connect(&Notify(), &Notifier::notified, this, [this](int hint, void*) {
        if (hint == HINT_DISCONNECTED && !Model().ShowsStored() && m_grid)
            m_grid->Empty();
    });
    Refresh();
}

void CUMTSDlg::OnUpdate(int hint, void* /*pointer*/)
{
    // Marker commands are handled before the switch and never cause a Refresh.
    if (IsMarkerCommand(hint)) {
        MoveMarker(MarkerCommand(hint));
        return;
    }
    switch (hint) {
    case HINT_DISPLAY_CHANGED:
    case HINT_VIEW_OPTIONS_RESET:
    case HINT_FULL_SPAN:
    case HINT_BAND_RANGE:
        Refresh();
        break;
    case HINT_THEME_CHANGED:
        // A theme change only redraws the graph; no data is read again.
        Graph()->replot();
        break;
    default:
        break;
    }
}

bool CUMTSDlg::HasData() const
{
    return UtabOf(Model()) != nullptr;
}

void CUMTSDlg::Copy(QMimeData& data)
{
    data.setText(PageClipboardText(Model(), PageCode(), StateOrNull()));
}

QStringList CUMTSDlg::TitleTexts() const
{
    QStringList lines;
    for (const QList<QLabel*>& row : m_titleLabels) {
        QStringList parts;
        for (const QLabel* label : row)
            parts << label->text();
        // Trailing empty cells are dropped, so a row of "Time:", "12:00" and "" gives
        // "Time:\t12:00".
        while (!parts.isEmpty() && parts.last().isEmpty())
            parts.removeLast();
        lines << parts.join(QLatin1Char('\t'));
    }
    return lines;
}

QString CUMTSDlg::ValueText() const
{
    return m_value ? m_value->text() : QString();
}

QString CUMTSDlg::TimeCaption() const
{
    return tr("Time:");
}

QString CUMTSDlg::ValueCaption() const
{
    const bool max = UmtsViewOf(Model(), StateOrNull()).graphsMax;
    return max ? tr("Max. Value:") : tr("Actual Value:");
}

void CUMTSDlg::FillTitle(const QStringList& lines)
{
    // Rows are only ever added. With three rows and two lines, the loop below blanks the third row
    // because value() returns an empty string past the end.
    while (m_titleLabels.size() < lines.size()) {
        QList<QLabel*> row;
        for (int column = 0; column < 3; ++column) {
            auto* label = new QLabel(m_title->parentWidget());
            m_title->addWidget(label, int(m_titleLabels.size()), column);
            row << label;
        }
        m_titleLabels << row;
    }
    for (qsizetype i = 0; i < m_titleLabels.size(); ++i) {
        // Parts past the third column are dropped, and missing parts leave their labels empty.
        const QStringList parts = lines.value(i).split(QLatin1Char('\t'));
        for (int column = 0; column < 3; ++column)
            m_titleLabels[i][column]->setText(parts.value(column));
    }
}

void CUMTSDlg::SelectBar(int index)
{
    // The index is kept even when no chart or dataset exists, so the next Refresh starts from it.
    m_markerBar = index;
    const CUtabData* utab = UtabOf(Model());
    if (m_bars && utab)
        m_bars->SetMarker(index, UmtsMarkerText(*utab, UmtsViewOf(Model(), StateOrNull()), std::size_t(index)));
}

void CUMTSDlg::MoveMarker(MarkerCommand command)
{
    const CUtabData* utab = UtabOf(Model());
    if (!utab)
        return;
    if (m_bars) {
        const std::vector<UmtsBar> bars = UmtsBars(*utab, UmtsViewOf(Model(), StateOrNull()));
        // The marker stays where it is when ChooseMarkerBar returns no bar.
        if (const auto chosen = ChooseMarkerBar(bars, std::size_t(m_markerBar), command))
            SelectBar(int(*chosen));
        return;
    }
    // Table and Value pages ignore marker commands; only the graph pages move the graph marker.
    if (PageCode() == PAGE_UMTS_MIXED || PageCode() == PAGE_UMTS_GRAPH)
        MoveGraphMarker(command);
}

void CUMTSDlg::Refresh()
{
    const CUtabData* utab = UtabOf(Model());
    if (!utab) {
        // An empty list blanks every title label that already exists.
        FillTitle({});
        if (m_grid)
            m_grid->Empty();
        if (m_bars)
            m_bars->ClearContent();
        if (m_value)
            m_value->clear();
        ClearGraph();
        return;
    }
    const UmtsView view = UmtsViewOf(Model(), StateOrNull());
    FillTitle(UmtsTitleLines(*utab, view, PageCode()));
    if (m_grid)
        m_grid->Fill(UmtsTableHeaders(), UmtsTableRows(*utab, view), {0, 1, 2, 3, 5});
    if (m_bars) {
        const std::vector<UmtsBar> bars = UmtsBars(*utab, view);
        m_bars->SetBars(bars, SettingColor(Model(), setting::ScrCodeColor, Qt::blue),
                        SettingColor(Model(), setting::TotalAnalogColor, Qt::red));
        const LevelAxis axis = LevelZoomOf(Model()).shown;
        m_bars->SetLevelAxis(axis.bottom, axis.top, axis.title);
        // With the marker on bar 10 and only 8 bars now, it goes back to bar 0; SelectBar then
        // rebuilds its text from the new data.
        if (m_markerBar >= int(bars.size()))
            m_markerBar = 0;
        SelectBar(m_markerBar);
    }
    if (m_value)
        m_value->setText(UmtsValueText(*utab, view));
    if (PageCode() == PAGE_UMTS_MIXED || PageCode() == PAGE_UMTS_GRAPH)
        RefreshGraph();
}

} // namespace zev
