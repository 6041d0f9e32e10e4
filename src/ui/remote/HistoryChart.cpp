/*
 * Wraps a QCustomPlot with two graphs: a blue line for the curve, and a red scatter-only graph
 * that holds at most one marker point. The time axis uses a text ticker whose tick positions and
 * labels the caller supplies through SetTimeAxis. Mouse moves inside the axis rect emit the time
 * under the cursor. Resizes emit columnsChanged only when the pixel width of the plot area
 * changes.
 */
#include "ui/remote/HistoryChart.h"

namespace zev {

HistoryChart::HistoryChart(QWidget* parent) : QCustomPlot(parent), m_ticker(new QCPAxisTickerText)
{
    m_line = addGraph();
    m_line->setPen(QPen(Qt::blue, 1));
    m_marker = addGraph();
    m_marker->setLineStyle(QCPGraph::lsNone);
    m_marker->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssCircle, QPen(Qt::red, 2), QBrush(Qt::red), 8));
    xAxis->setTicker(m_ticker);
    // A default title until SetTimeAxis replaces it with the caller's.
    xAxis->setLabel(tr("Time [%1]").arg(QStringLiteral("s")));
    setMinimumSize(200, 150);
    setMouseTracking(true);
}

void HistoryChart::SetCurve(const HistoryCurve& curve)
{
    // The final true declares the times already sorted, so QCustomPlot does not sort them again.
    m_line->setData(curve.times, curve.levels, true);
    // A queued replot merges several changes into one repaint on the next event-loop pass.
    replot(QCustomPlot::rpQueuedReplot);
}

void HistoryChart::SetLineStyle(int width, const QColor& color)
{
    m_line->setPen(QPen(color, width));
}

void HistoryChart::SetTimeAxis(double minimum, double maximum, const TimeAxis& axis)
{
    m_ticker->clear();
    // Labels pair with ticks by index; a tick without a label gets an empty string through
    // QList::value.
    for (qsizetype i = 0; i < axis.ticks.size(); ++i)
        m_ticker->addTick(axis.ticks[i], axis.labels.value(i));
    xAxis->setLabel(axis.title);
    xAxis->setRange(minimum, maximum);
}

void HistoryChart::SetLevelAxis(double bottom, double top, const QString& title)
{
    yAxis->setRange(bottom, top);
    yAxis->setLabel(title);
}

void HistoryChart::SetMarker(bool shown, double time, double level)
{
    // Clearing first keeps the marker graph to at most one point.
    m_marker->data()->clear();
    if (shown)
        m_marker->addData(time, level);
    replot(QCustomPlot::rpQueuedReplot);
}

bool HistoryChart::MarkerShown() const
{
    return m_marker->dataCount() > 0;
}

double HistoryChart::MarkerTime() const
{
    // A hidden marker reports time 0.0.
    return MarkerShown() ? m_marker->data()->begin()->key : 0.0;
}

void HistoryChart::ClearContent()
{
    m_line->data()->clear();
    m_marker->data()->clear();
    replot(QCustomPlot::rpQueuedReplot);
}

int HistoryChart::PlotColumns() const
{
    // Clamped to at least 1, even when the axis rect has no width yet.
    return std::max(1, axisRect()->width());
}

int HistoryChart::PointCount() const
{
    return m_line->dataCount();
}

double HistoryChart::TimeAxisMin() const
{
    return xAxis->range().lower;
}

double HistoryChart::TimeAxisMax() const
{
    return xAxis->range().upper;
}

QString HistoryChart::TimeAxisTitle() const
{
    return xAxis->label();
}

QStringList HistoryChart::TimeTickLabels() const
{
    QStringList labels;
    for (auto it = m_ticker->ticks().cbegin(); it != m_ticker->ticks().cend(); ++it)
        labels << it.value();
    return labels;
}

void HistoryChart::mouseMoveEvent(QMouseEvent* event)
{
    QCustomPlot::mouseMoveEvent(event);
    // Positions outside the axis rect, such as over the tick labels, emit nothing.
    if (axisRect()->rect().contains(event->pos()))
        emit cursorMoved(xAxis->pixelToCoord(event->pos().x()));
}

void HistoryChart::resizeEvent(QResizeEvent* event)
{
    QCustomPlot::resizeEvent(event);
    const int columns = PlotColumns();
    // m_columns starts at 0 and PlotColumns is at least 1, so the first resize always emits.
    if (columns != m_columns) {
        m_columns = columns;
        emit columnsChanged();
    }
}

} // namespace zev
