/*
 * Draws a display model's level history as a chart picture. The constructor reduces the model to a
 * window of seconds before now: its time ticks and labels, the curve, the level axis and the trace
 * style. Paint builds a ChartFrame for whatever target it gets and draws the axes, the clipped
 * curve and the border.
 */
#include "report/sections/HistoryChartPicture.h"

#include "data/DisplaySettings.h"
#include "remote/DisplayModel.h"
#include "remote/TimeAnalysis.h"
#include "report/sections/ChartFrame.h"
#include "report/sections/ChartTicks.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace zev {

HistoryChartPicture::HistoryChartPicture(const CDisplayModel& model, const InstrumentState* state)
{
    // Returns with no curve, so Paint finds no points and draws only the axes and border.
    if (model.IsEmpty())
        return;
    const int minutes = ObservationMinutes(model);
    // Example: 15 minutes gives a window from -900 to 0 seconds.
    const double seconds = minutes * 60.0;
    m_start = -seconds;
    const TimeAxis axis = MakeTimeAxis(-seconds, 0.0, TimeAxisDivisions(minutes));
    m_timeTicks = axis.ticks;
    m_timeLabels = axis.labels;
    m_timeTitle = axis.title;
    HistoryCurve curve = HistoryWindow(ShownHistory(model), seconds, ValueStyleOf(model, state), kColumns);
    m_times = std::move(curve.times);
    m_levels = std::move(curve.levels);

    m_axis = ChartLevelAxisOf(model);
    m_trace = TraceStyleOf(model);
}

void HistoryChartPicture::Paint(QPainter& painter, const QRectF& target) const
{
    // The frame is rebuilt on each Paint because its layout depends on the target's size.
    const ChartFrame frame(target, m_start, 0.0, m_axis.bottom, m_axis.top);
    const QList<double> levelTicks = NiceTicks(m_axis.bottom, m_axis.top, 8);
    frame.DrawAxes(painter, m_timeTicks, m_timeLabels, levelTicks, LevelTickLabels(levelTicks), m_timeTitle,
                   m_axis.title);
    if (!m_times.isEmpty()) {
        painter.save();
        painter.setClipRect(frame.Plot());
        QPainterPath path(QPointF(frame.X(m_times[0]), frame.Y(m_levels[0])));
        for (qsizetype i = 1; i < m_times.size(); ++i)
            path.lineTo(frame.X(m_times[i]), frame.Y(m_levels[i]));
        // The pen scales with the frame's thin line: width 3 on a target 1800 high is 3 × 3 = 9
        // units.
        painter.setPen(QPen(m_trace.color, frame.Thin() * m_trace.lineWidth));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
        // A single entry is a point, not a line.
        if (m_times.size() == 1) {
            painter.setBrush(m_trace.color);
            painter.drawEllipse(QPointF(frame.X(m_times[0]), frame.Y(m_levels[0])), frame.Line() / 5,
                                frame.Line() / 5);
        }
        painter.restore();
    }
    frame.DrawBorder(painter);
}

} // namespace zev
