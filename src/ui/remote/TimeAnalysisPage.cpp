/*
 * One page class serves three time analysis page codes: value only, graph only, or both. The page
 * code decides in the constructor whether the value panel is built and whether the inherited graph
 * panel is laid out or hidden. Labels that are not built stay null, and the text getters then
 * return empty strings. Refresh fills whatever exists from the model's value dataset, and OnUpdate
 * calls it on display, reset, span and band-range hints; marker commands reach the graph only
 * while it is shown.
 */
#include "ui/remote/TimeAnalysisPage.h"

#include "core/Hints.h"
#include "data/ValData.h"
#include "remote/DisplayModel.h"
#include "remote/GraphMarker.h"
#include "remote/PageText.h"
#include "remote/TimeAnalysis.h"
#include "ui/remote/HistoryChart.h"

#include <QGridLayout>
#include <QLabel>
#include <QMimeData>
#include <QVBoxLayout>

namespace zev {

CTimeAnalysisDlg::CTimeAnalysisDlg(const PageContext& context, int pageCode, QWidget* parent)
    : CHistoryDlg(context, pageCode, parent)
{
    auto* layout = new QVBoxLayout(this);
    if (ShowsValue()) {
        m_valuePanel = new QWidget(this);
        auto* grid = new QGridLayout(m_valuePanel);
        m_time = new QLabel(m_valuePanel);
        m_value = new QLabel(m_valuePanel);
        m_dutyCaption = new QLabel(m_valuePanel);
        m_duty = new QLabel(m_valuePanel);
        m_dutyNote = new QLabel(m_valuePanel);
        QFont big = m_value->font();
        // The value label is drawn 2.6 times larger than the default font and in bold.
        big.setPointSizeF(big.pointSizeF() * 2.6);
        big.setBold(true);
        m_value->setFont(big);
        grid->addWidget(new QLabel(tr("Time:"), m_valuePanel), 0, 0);
        // The time spans columns 1 and 2 and the value spans columns 0 to 2; the stretch on column
        // 3 keeps these columns at their natural width on the left.
        grid->addWidget(m_time, 0, 1, 1, 2);
        grid->addWidget(m_value, 1, 0, 1, 3);
        grid->addWidget(m_dutyCaption, 2, 0);
        grid->addWidget(m_duty, 2, 1);
        grid->addWidget(m_dutyNote, 2, 2);
        grid->setColumnStretch(3, 1);
        // On its own the panel takes the page with stretch 1; next to the graph it keeps stretch 0
        // and the graph takes the remaining height.
        layout->addWidget(m_valuePanel, ShowsGraph() ? 0 : 1, Qt::AlignTop | Qt::AlignLeft);
    }
    if (ShowsGraph())
        layout->addWidget(GraphPanel(), 1);
    else
        GraphPanel()->hide();
    Refresh();
}

bool CTimeAnalysisDlg::ShowsValue() const
{
    return PageCode() == PAGE_TIME_VALUE || PageCode() == PAGE_TIME_MIXED;
}

bool CTimeAnalysisDlg::ShowsGraph() const
{
    return PageCode() == PAGE_TIME_GRAPH || PageCode() == PAGE_TIME_MIXED;
}

void CTimeAnalysisDlg::OnUpdate(int hint, void* /*pointer*/)
{
    if (IsMarkerCommand(hint)) {
        if (ShowsGraph())
            MoveGraphMarker(MarkerCommand(hint));
        // Marker commands return here and never reach the switch, also when the graph is not
        // shown.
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
        // A theme change needs only a repaint of the graph.
        Graph()->replot();
        break;
    default:
        break;
    }
}

bool CTimeAnalysisDlg::HasData() const
{
    // Any value dataset counts as data, whichever parts the page shows.
    return dynamic_cast<const CValData*>(Model().Dataset()) != nullptr;
}

void CTimeAnalysisDlg::Copy(QMimeData& data)
{
    data.setText(PageClipboardText(Model(), PageCode(), StateOrNull()));
}

QString CTimeAnalysisDlg::TimeText() const
{
    return m_time ? m_time->text() : QString();
}

QString CTimeAnalysisDlg::ValueText() const
{
    return m_value ? m_value->text() : QString();
}

QString CTimeAnalysisDlg::DutyCycleText() const
{
    return m_duty ? m_duty->text() : QString();
}

void CTimeAnalysisDlg::Refresh()
{
    const auto* val = dynamic_cast<const CValData*>(Model().Dataset());
    if (m_valuePanel) {
        const TimeValueTexts texts
            = val ? TimeValuePage(*val, ShownHistory(Model()), ValueStyleOf(Model(), StateOrNull())) : TimeValueTexts{};
        m_time->setText(texts.time);
        m_value->setText(texts.value);
        // The caption shows only when there is a duty cycle text, so the row is blank otherwise.
        m_dutyCaption->setText(texts.dutyCycle.isEmpty() ? QString() : tr("Duty Cycle:"));
        m_duty->setText(texts.dutyCycle);
        m_dutyNote->setText(texts.dutyCycleNote);
    }
    if (ShowsGraph()) {
        // The graph is redrawn from the dataset, or cleared when there is none.
        if (val)
            RefreshGraph();
        else
            ClearGraph();
    }
}

} // namespace zev
