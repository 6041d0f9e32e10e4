/*
 * Captures a spectrum dataset's chart into plain values at construction and later paints them into
 * any rectangle. The constructor reduces the visible trace, converts stored levels to the display
 * unit, and records the horizontal range, level axis, threshold, band and marker with its text.
 * Paint builds a ChartFrame over that range, draws the axes, then band, trace, threshold and
 * marker clipped to the plot, and finally the border. An empty or non-spectrum model, or one
 * without values, leaves every member at its default: no trace, threshold, band or marker.
 */
#include "report/sections/SpectrumChartPicture.h"

#include "data/DisplaySettings.h"
#include "data/SpecData.h"
#include "remote/DisplayModel.h"
#include "remote/SpectrumEvaluation.h"
#include "report/sections/ChartFrame.h"
#include "report/sections/ChartTicks.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace zev {

SpectrumChartPicture::SpectrumChartPicture(const CDisplayModel& model, const InstrumentState* state)
{
    const auto* spec = model.IsEmpty() ? nullptr : dynamic_cast<const CSpecData*>(model.Dataset());
    if (!spec || spec->Values().empty())
        return;
    const SpectrumState& spectrum = model.Spectrum();
    const SpectrumGrid grid = GridOf(*spec);
    const QString unit = DisplayUnit(model);
    // Only the indices inside the zoom range are handed to ReduceTrace.
    const IndexRange visible = VisibleIndexRange(grid, ZoomRange(spectrum, grid));
    // Reduced first: the cost of a report does not grow with the points.
    ReducedTrace trace = ReduceTrace(spec->Values(), grid, visible, kColumns);
    // Levels are converted only for stored data whose unit differs from the display unit;
    // otherwise the reduced levels are used as they are.
    if (model.ShowsStored() && unit != spec->UnitKeyword()) {
        for (double& level : trace.levels)
            level = DisplayLevel(model, level);
    }
    m_frequencies = std::move(trace.frequencies);
    m_levels = std::move(trace.levels);

    // The horizontal range is the visible zoom by default; with the band shown it is the band
    // itself when integration is on, else the live zoom.
    RangeSource source = RangeSource::Visible;
    if (spectrum.bandShown)
        source = IntegrationOn(model) ? RangeSource::Band : RangeSource::LiveZoom;
    const FrequencyRange range = HorizontalRange(model, source);
    m_fmin = range.min;
    // A zero or reversed range is widened to 1 Hz, e.g. 100 MHz to 100 MHz becomes 100 MHz to
    // 100.000001 MHz, keeping the range positive.
    m_fmax = range.max > range.min ? range.max : range.min + 1.0;

    m_axis = ChartLevelAxisOf(model);
    m_trace = TraceStyleOf(model);
    m_thresholdShown = ThresholdOn(model);
    // Threshold and marker level always go through DisplayLevel, unlike the trace, whose
    // conversion depends on the check above.
    m_threshold = DisplayLevel(model, ThresholdLevel(model));
    const FrequencyRange band = BandRange(spectrum, grid);
    m_bandShown = spectrum.bandShown;
    m_bandMin = band.min;
    m_bandMax = band.max;
    const SpectrumMarker& marker = spectrum.marker;
    m_markerShown = marker.set;
    m_markerFrequency = marker.frequency;
    m_markerLevel = DisplayLevel(model, marker.level);
    // The marker text is formatted here with the instrument's number format, so Paint needs
    // neither model nor state.
    m_markerText = FormatValue(m_markerLevel, unit, true, DisplayNumberFormat(model, state));
}

void SpectrumChartPicture::Paint(QPainter& painter, const QRectF& target) const
{
    const ChartFrame frame(target, m_fmin, m_fmax, m_axis.bottom, m_axis.top);
    const QList<double> levelTicks = NiceTicks(m_axis.bottom, m_axis.top, 8);
    // Frequency ticks are chosen in MHz and scaled back to Hz for their positions, while the
    // labels keep the MHz numbers.
    const QList<double> mhzTicks = NiceTicks(m_fmin / 1e6, m_fmax / 1e6, 7);
    // With fewer than two ticks, or ticks that do not increase, the step falls back to 1 MHz,
    // giving 0 decimals.
    const double mhzStep = mhzTicks.size() > 1 && mhzTicks[1] > mhzTicks[0] ? mhzTicks[1] - mhzTicks[0] : 1.0;
    // Decimals follow the tick step: 0.05 MHz gives ceil(1.30) = 2, 5 MHz gives ceil(-0.70) = 0;
    // the clamp keeps the count between 0 and 6.
    const int mhzDecimals = std::clamp(int(std::ceil(-std::log10(mhzStep))), 0, 6);
    QList<double> frequencyTicks;
    QStringList frequencyLabels;
    for (double tick : mhzTicks) {
        frequencyTicks << tick * 1e6;
        frequencyLabels << QString::number(tick, 'f', mhzDecimals);
    }
    frame.DrawAxes(painter, frequencyTicks, frequencyLabels, levelTicks, LevelTickLabels(levelTicks),
                   QCoreApplication::translate("zev", "Frequency [MHz]"), m_axis.title);

    const QRectF plot = frame.Plot();
    const auto x = [&](double hz) { return frame.X(hz); };
    const auto y = [&](double level) { return frame.Y(level); };
    const double thin = frame.Thin();
    const double line = frame.Line();
    painter.save();
    painter.setFont(frame.Font());
    // The clip keeps band, trace, threshold and marker inside the plot; restore() undoes pen,
    // brush, font and clip before the border is drawn.
    painter.setClipRect(plot);
    if (m_bandShown) {
        // normalized() keeps the fill valid if the band edges map to x in reverse order.
        const QRectF band(QPointF(x(m_bandMin), plot.top()), QPointF(x(m_bandMax), plot.bottom()));
        painter.fillRect(band.normalized(), QColor(255, 255, 0, 70));
        painter.setPen(QPen(QColor(0, 128, 0), thin * 2));
        painter.drawLine(QPointF(x(m_bandMin), plot.top()), QPointF(x(m_bandMin), plot.bottom()));
        painter.drawLine(QPointF(x(m_bandMax), plot.top()), QPointF(x(m_bandMax), plot.bottom()));
    }
    if (!m_frequencies.isEmpty()) {
        // The reduced points are joined in stored order into one path drawn with the display's
        // trace colour and width.
        QPainterPath path(QPointF(x(m_frequencies[0]), y(m_levels[0])));
        for (qsizetype i = 1; i < m_frequencies.size(); ++i)
            path.lineTo(x(m_frequencies[i]), y(m_levels[i]));
        painter.setPen(QPen(m_trace.color, thin * m_trace.lineWidth));
        painter.drawPath(path);
    }
    if (m_thresholdShown) {
        painter.setPen(QPen(Qt::red, thin * 2, Qt::DashLine));
        painter.drawLine(QPointF(plot.left(), y(m_threshold)), QPointF(plot.right(), y(m_threshold)));
    }
    if (m_markerShown) {
        const QPointF point(x(m_markerFrequency), y(m_markerLevel));
        painter.setPen(QPen(Qt::red, thin * 2));
        painter.setBrush(Qt::red);
        painter.drawEllipse(point, line / 4, line / 4);
        painter.setPen(Qt::black);
        const double textWidth = QFontMetricsF(frame.Font()).horizontalAdvance(m_markerText) + line;
        // The value label goes to the left of the dot when it would run past the plot's right
        // edge, otherwise half a line to its right; its box spans from 1.3 to 0.3 lines above the
        // dot.
        const bool leftSide = point.x() + textWidth > plot.right();
        const QRectF text(leftSide ? point.x() - textWidth : point.x() + line / 2, point.y() - 1.3 * line, textWidth,
                          line);
        painter.drawText(text, int(Qt::AlignLeft | Qt::AlignVCenter), m_markerText);
    }
    painter.restore();
    frame.DrawBorder(painter);
}

} // namespace zev
