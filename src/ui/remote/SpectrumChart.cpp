/*
 * Wraps a QCustomPlot that draws a level trace against frequency, dividing every frequency by 1e6
 * on the way in and multiplying it back on the way out. The constructor creates the trace and
 * marker graphs and the band, threshold and marker-text items once, all hidden. The Set methods
 * only move, fill and show or hide these objects, and the getters read the same objects back.
 * After each layout, a change in the width of the plotting area is reported through a queued
 * columnsChanged. A dragged selection rectangle becomes a zoomSelected frequency range, and tick
 * counts are fitted again on resize and on each new frequency range.
 */
#include "ui/remote/SpectrumChart.h"

#include "remote/AxisTicks.h"

namespace zev {
namespace {

// The axis is labelled in MHz while the interface speaks Hz.
constexpr double kHzPerMHz = 1e6;

const QColor kBandLine(0x80, 0x80, 0x00);
const QColor kBandFill(0xFF, 0xF0, 0x80, 0x60);
const QColor kThresholdLine(0xD0, 0x00, 0x00);
const QColor kMarkerColor(0xE0, 0x00, 0x00);

// Lines start hidden and unselectable, so they neither show nor take clicks until a Set method
// places them.
QCPItemStraightLine* MakeLine(QCustomPlot* plot, const QColor& color, Qt::PenStyle style)
{
    auto* line = new QCPItemStraightLine(plot);
    line->setPen(QPen(color, 1.0, style));
    line->setVisible(false);
    line->setSelectable(false);
    return line;
}

} // namespace

SpectrumChart::SpectrumChart(QWidget* parent) : QCustomPlot(parent)
{
    setNoAntialiasingOnDrag(true);
    xAxis->setLabel(tr("Frequency [MHz]"));
    FitTickCount(width());

    m_bandArea = new QCPItemRect(this);
    m_bandArea->setPen(Qt::NoPen);
    m_bandArea->setBrush(kBandFill);
    // The band rectangle's vertical ends are ratios of the axis rect, 0 at the top and 1 at the
    // bottom, so the shading spans the full height whatever the level range; its horizontal ends
    // stay in plot coordinates.
    m_bandArea->topLeft->setTypeY(QCPItemPosition::ptAxisRectRatio);
    m_bandArea->bottomRight->setTypeY(QCPItemPosition::ptAxisRectRatio);
    m_bandArea->setVisible(false);
    m_bandArea->setSelectable(false);
    m_bandLow = MakeLine(this, kBandLine, Qt::SolidLine);
    m_bandHigh = MakeLine(this, kBandLine, Qt::SolidLine);
    m_threshold = MakeLine(this, kThresholdLine, Qt::DashLine);

    m_trace = addGraph();
    m_trace->setAdaptiveSampling(false); // the page hands over a reduced trace already
    m_markerPoint = addGraph();
    m_markerPoint->setLineStyle(QCPGraph::lsNone);
    m_markerPoint->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssDiamond, kMarkerColor, kMarkerColor, 9));
    m_markerText = new QCPItemText(this);
    m_markerText->setPositionAlignment(Qt::AlignBottom | Qt::AlignHCenter);
    m_markerText->setColor(kMarkerColor);
    // The 8-pixel bottom padding lifts the value text above the diamond, which sits exactly at the
    // anchor point.
    m_markerText->setPadding(QMargins(0, 0, 0, 8));
    m_markerText->setVisible(false);
    m_markerText->setSelectable(false);

    // In the custom mode the dragged rectangle is only reported, not applied as a zoom, so the
    // page decides what the drag does.
    setSelectionRectMode(QCP::srmCustom);
    connect(selectionRect(), &QCPSelectionRect::accepted, this, &SpectrumChart::OnSelectionAccepted);
    connect(this, &QCustomPlot::afterLayout, this, &SpectrumChart::OnLayout);
}

void SpectrumChart::SetTrace(const QList<double>& frequencies, const QList<double>& levels)
{
    QList<double> keys;
    keys.reserve(frequencies.size());
    for (double frequency : frequencies)
        keys.append(frequency / kHzPerMHz);
    // Keys are divided into MHz, so 98.5e6 Hz becomes 98.5; the third argument tells the graph
    // that the keys are already sorted.
    m_trace->setData(keys, levels, true);
}

void SpectrumChart::SetTraceStyle(int width, const QColor& color)
{
    // Widths below 1 are raised to 1, so the trace never disappears for a zero or negative
    // setting.
    m_trace->setPen(QPen(color, std::max(width, 1)));
}

void SpectrumChart::SetLevelAxis(double bottom, double top, const QString& title)
{
    yAxis->setRange(bottom, top);
    yAxis->setLabel(title);
}

void SpectrumChart::SetFrequencyRange(double min, double max)
{
    xAxis->setRange(min / kHzPerMHz, max / kHzPerMHz);
    FitTickCount(width());
}

void SpectrumChart::SetThreshold(bool shown, double level)
{
    m_threshold->setVisible(shown);
    // A straight line through (0, level) and (1, level) runs across the whole plot at that level,
    // whatever the frequency range.
    m_threshold->point1->setCoords(0.0, level);
    m_threshold->point2->setCoords(1.0, level);
}

void SpectrumChart::SetMarker(bool shown, double frequency, double level, const QString& text)
{
    // The graph is emptied every time, so it holds at most one point, which MarkerShown and
    // MarkerPoint rely on.
    m_markerPoint->data()->clear();
    if (shown)
        m_markerPoint->addData(frequency / kHzPerMHz, level);
    m_markerPoint->setVisible(shown);
    m_markerText->setVisible(shown);
    m_markerText->position->setCoords(frequency / kHzPerMHz, level);
    m_markerText->setText(text);
}

void SpectrumChart::SetBand(bool shown, double min, double max)
{
    const double low = min / kHzPerMHz;
    const double high = max / kHzPerMHz;
    // Two points with the same x make a vertical line; the y values 0 and 1 only need to differ.
    m_bandLow->point1->setCoords(low, 0.0);
    m_bandLow->point2->setCoords(low, 1.0);
    m_bandHigh->point1->setCoords(high, 0.0);
    m_bandHigh->point2->setCoords(high, 1.0);
    m_bandArea->topLeft->setCoords(low, 0.0);
    m_bandArea->bottomRight->setCoords(high, 1.0);
    m_bandLow->setVisible(shown);
    m_bandHigh->setVisible(shown);
    m_bandArea->setVisible(shown);
}

void SpectrumChart::ClearContent()
{
    m_trace->data()->clear();
    SetThreshold(false, 0.0);
    SetMarker(false, 0.0, 0.0, QString());
    SetBand(false, 0.0, 0.0);
}

int SpectrumChart::PlotColumns() const
{
    const int width = axisRect() ? axisRect()->width() : 0;
    // Before the first layout the area has no size yet; the widget's width
    // is close enough.
    return width > 0 ? width : std::max(this->width(), 100);
}

int SpectrumChart::TracePointCount() const
{
    return m_trace->dataCount();
}

double SpectrumChart::FrequencyAxisMin() const
{
    return xAxis->range().lower * kHzPerMHz;
}

double SpectrumChart::FrequencyAxisMax() const
{
    return xAxis->range().upper * kHzPerMHz;
}

bool SpectrumChart::BandShown() const
{
    return m_bandArea->visible();
}

bool SpectrumChart::ThresholdShown() const
{
    return m_threshold->visible();
}

bool SpectrumChart::MarkerShown() const
{
    return m_markerPoint->visible() && m_markerPoint->dataCount() == 1;
}

QPointF SpectrumChart::MarkerPoint() const
{
    // Without a marker point the result is the default QPointF, (0, 0).
    if (m_markerPoint->dataCount() == 0)
        return {};
    const auto point = m_markerPoint->data()->constBegin();
    return {point->key * kHzPerMHz, point->value};
}

QString SpectrumChart::MarkerText() const
{
    return m_markerText->visible() ? m_markerText->text() : QString();
}

QPointF SpectrumChart::MarkerTextAnchor() const
{
    const QPointF pixel = m_markerText->position->pixelPosition();
    // The anchor goes through the current pixel mapping, so it reflects the axes as they were last
    // laid out.
    return {xAxis->pixelToCoord(pixel.x()) * kHzPerMHz, yAxis->pixelToCoord(pixel.y())};
}

void SpectrumChart::resizeEvent(QResizeEvent* event)
{
    // The tick count is fitted for the new width before the base class lays out and redraws.
    FitTickCount(event->size().width());
    QCustomPlot::resizeEvent(event);
}

void SpectrumChart::FitTickCount(int width)
{
    // The labels are as long as the range's ends in MHz, and a digit more
    // where the step is finer than the ends show; the level axis and the
    // margins take a part of the width.
    const QFontMetrics metrics(xAxis->tickLabelFont());
    const QCPRange range = xAxis->range();
    // For a range of 87.5 to 108 MHz the wider label is measured and one digit's width is added
    // for a finer step.
    const int label = std::max(metrics.horizontalAdvance(QString::number(range.lower, 'g', 6)),
                               metrics.horizontalAdvance(QString::number(range.upper, 'g', 6)))
                      + metrics.horizontalAdvance(QLatin1Char('0'));
    // The margins beside the plotting area stay when the chart resizes.
    const int plotted = axisRect() ? axisRect()->width() : 0;
    // A widget 800 pixels wide with a 700-pixel plotting area gives 100 pixels of margins; before
    // the first layout a fifth of the width, 160 of 800, is assumed.
    const int margins = plotted > 0 && this->width() > plotted ? this->width() - plotted : width / 5;
    const int axis = std::max(0, width - margins);
    xAxis->ticker()->setTickCount(TickCountForWidth(axis, label));
}

void SpectrumChart::OnLayout()
{
    // The plotting area gets its size while the chart lays itself out for a
    // replot; a new trace is then drawn with the next event loop pass.
    const int columns = PlotColumns();
    if (columns != m_columns) {
        m_columns = columns;
        // The signal is queued, so the handler's refill and redraw run after the redraw that is
        // laying out now, not inside it; an unchanged width emits nothing.
        QMetaObject::invokeMethod(this, [this] { emit columnsChanged(); }, Qt::QueuedConnection);
    }
}

void SpectrumChart::OnSelectionAccepted(const QRect& rect, QMouseEvent* /*event*/)
{
    const double first = xAxis->pixelToCoord(rect.left()) * kHzPerMHz;
    const double second = xAxis->pixelToCoord(rect.right()) * kHzPerMHz;
    // A drag with no horizontal extent gives equal frequencies and no zoom; the min/max below also
    // accepts a drag from right to left.
    if (first == second)
        return;
    emit zoomSelected(std::min(first, second), std::max(first, second));
}

} // namespace zev
