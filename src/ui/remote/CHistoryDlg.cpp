/*
 * Draws the chart of the shown history with time and value cursor labels under it. RefreshGraph
 * takes axes, line style and a curve sampled for the chart's columns from the model and keeps that
 * curve in m_curve. MoveGraphMarker picks points on the stored curve, and ShowCursorAt looks up
 * the entry at an axis time. Axis times are entry times minus the newest entry's time, so the
 * newest entry sits at 0 and older ones are negative. The marker is stored by its entry time, so
 * it stays on the same entry as new entries arrive.
 */
#include "ui/remote/CHistoryDlg.h"

#include "data/DisplaySettings.h"
#include "remote/DisplayModel.h"
#include "remote/GraphMarker.h"
#include "remote/LevelAxis.h"
#include "remote/RemoteOperation.h"
#include "remote/TimeAnalysis.h"
#include "ui/remote/HistoryChart.h"

#include <QHBoxLayout>

#include <algorithm>
#include <cmath>
#include <QLabel>
#include <QVBoxLayout>

namespace zev {

CHistoryDlg::CHistoryDlg(const PageContext& context, int pageCode, QWidget* parent)
    : DisplayPage(context, pageCode, parent),
      m_chart(new HistoryChart(this)),
      m_panel(new QWidget(this)),
      m_timeCaption(new QLabel(m_panel)),
      m_time(new QLabel(m_panel)),
      m_valueCaption(new QLabel(m_panel)),
      m_value(new QLabel(m_panel))
{
    auto* labels = new QHBoxLayout;
    labels->addWidget(m_timeCaption);
    labels->addWidget(m_time);
    labels->addSpacing(24);
    labels->addWidget(m_valueCaption);
    labels->addWidget(m_value);
    labels->addStretch(1);
    auto* layout = new QVBoxLayout(m_panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_chart, 1);
    layout->addLayout(labels);
    connect(m_chart, &HistoryChart::cursorMoved, this, &CHistoryDlg::ShowCursorAt);
    // The curve is sampled for the chart's PlotColumns, so a change in columns needs a new curve.
    connect(m_chart, &HistoryChart::columnsChanged, this, [this] { RefreshGraph(); });
}

QString CHistoryDlg::CursorTime() const
{
    return m_time->text();
}

QString CHistoryDlg::CursorValue() const
{
    return m_value->text();
}

const InstrumentState* CHistoryDlg::StateOrNull() const
{
    // Without a remote, value styles receive no instrument state.
    return Context().remote ? &Context().remote->State() : nullptr;
}

QString CHistoryDlg::TimeCaption() const
{
    return tr("HistTime:");
}

QString CHistoryDlg::ValueCaption() const
{
    return tr("HistValue:");
}

void CHistoryDlg::ShowCursorAt(double axisTime)
{
    // When no entry is found both labels are cleared, not left at an earlier entry.
    const auto entry = HistoryEntryAt(ShownHistory(Model()), axisTime);
    if (!entry) {
        m_time->clear();
        m_value->clear();
        return;
    }
    const ValueStyle style = ValueStyleOf(Model(), StateOrNull());
    // One decimal: an entry time of 12.34 shows as "12.3 s".
    m_time->setText(QString::asprintf("%.1f s", double(entry->time)));
    m_value->setText(style.Text(entry->value, entry->noiseFlag));
}

void CHistoryDlg::MoveGraphMarker(MarkerCommand command)
{
    const std::span<const HistoryRecord> history = ShownHistory(Model());
    if (history.empty() || m_curve.times.isEmpty())
        return;
    // The newest entry's time converts between entry times and axis times.
    const double newest = history.back().time;
    std::optional<std::size_t> current;
    if (m_markerEntryTime) {
        const double axisTime = *m_markerEntryTime - newest;
        // Finds the curve point nearest the marker: marker entry 95 s with newest 100 s gives axis
        // time -5, and points at -6 and -4.5 pick -4.5 (distance 0.5 against 1). Without a marker,
        // current stays empty and ChooseMarkerPoint picks the start.
        const auto nearest = std::min_element(m_curve.times.cbegin(), m_curve.times.cend(), [axisTime](double a, double b) {
            return std::fabs(a - axisTime) < std::fabs(b - axisTime);
        });
        current = std::size_t(nearest - m_curve.times.cbegin());
    }
    const std::optional<std::size_t> chosen = ChooseMarkerPoint(m_curve, current, command);
    if (!chosen)
        return;
    const double axisTime = m_curve.times[qsizetype(*chosen)];
    // Stored as an entry time, so the marker keeps its entry when the curve shifts.
    m_markerEntryTime = newest + axisTime;
    m_chart->SetMarker(true, axisTime, m_curve.levels[qsizetype(*chosen)]);
    ShowCursorAt(axisTime);
}

void CHistoryDlg::ClearGraph()
{
    m_markerEntryTime.reset();
    // An empty curve makes MoveGraphMarker return early until the next refresh.
    m_curve = HistoryCurve{};
    m_chart->ClearContent();
    m_time->clear();
    m_value->clear();
}

void CHistoryDlg::RefreshGraph()
{
    m_timeCaption->setText(TimeCaption());
    m_valueCaption->setText(ValueCaption());
    const CDisplayModel& model = Model();
    if (model.IsEmpty()) {
        ClearGraph();
        return;
    }
    // The observation length in minutes sets how many divisions the time axis gets.
    const int minutes = ObservationMinutes(model);
    const TimeWindow window = TimeWindowOf(model);
    const ValueStyle style = ValueStyleOf(model, StateOrNull());
    m_chart->SetTimeAxis(window.min, window.max, MakeTimeAxis(window.min, window.max, TimeAxisDivisions(minutes)));
    const LevelAxis level = LevelZoomOf(model).shown;
    m_chart->SetLevelAxis(level.bottom, level.top, level.title);
    const FieldValue* width = model.Settings().Setting(setting::LineWidth);
    const FieldValue* color = model.Settings().Setting(setting::SpectrumColor);
    // Invalid colour text falls back to blue. The width is clamped to 1 to 5: "8" gives 5, and "0"
    // or non-numeric text (toInt returns 0) gives 1.
    const QColor parsed = color ? QColor(color->ToText()) : QColor();
    m_chart->SetLineStyle(width ? std::clamp(width->ToText().toInt(), 1, 5) : 1,
                          parsed.isValid() ? parsed : QColor(Qt::blue));
    const std::span<const HistoryRecord> history = ShownHistory(model);
    m_curve = HistoryWindow(history, window.min, window.max, style, m_chart->PlotColumns());
    m_chart->SetCurve(m_curve);
    // The marker keeps its entry; it hides while the entry is outside the window.
    std::optional<HistoryRecord> marked;
    // The marker's entry is looked up again in the current history. It shows only while its axis
    // time lies in the window: with a window of -600 to 0, an entry 100 s old is drawn at -100.
    // After 600 s more it falls to -700 and is hidden.
    if (m_markerEntryTime && !history.empty())
        marked = HistoryEntryAt(history, *m_markerEntryTime - history.back().time);
    const double markedAxis = marked ? double(marked->time) - double(history.back().time) : 0.0;
    if (marked && markedAxis >= window.min && markedAxis <= window.max)
        m_chart->SetMarker(true, markedAxis, style.Level(marked->value));
    else
        m_chart->SetMarker(false);
}

} // namespace zev
