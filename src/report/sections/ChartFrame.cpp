/*
 * Lays out and draws the frame of a chart in report units. The constructor makes both value ranges
 * mappable and sizes a font from the target's height. It then carves the plot rectangle out of the
 * target, leaving room on the left for the y labels and title and below for the x labels and
 * title. X and Y map values into that plot. DrawAxes and DrawBorder only read this state, so a
 * caller draws the axes, then its data through X and Y clipped to Plot, then the border. Free
 * helpers derive tick labels, a non-empty level axis and a trace style from a display model.
 */
#include "report/sections/ChartFrame.h"

#include "data/DisplaySettings.h"
#include "remote/DisplayModel.h"
#include "remote/LevelAxis.h"
#include "report/ReportFonts.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

namespace zev {
namespace {

// A range the frame can map: finite, and with ends that differ even where
// adding 1 no longer changes a value (1e17 Hz).
std::pair<double, double> MappableRange(double min, double max)
{
    // Non-finite ends fall back to the range 0 to 1.
    if (!std::isfinite(min) || !std::isfinite(max))
        return {0.0, 1.0};
    if (max > min)
        return {min, max};
    // The pad grows with the value. min = max = 5 gives pad 1 and [5, 6]; at 1e17 the pad is 1e11,
    // so the ends differ. Where min + pad overflows, the pad goes below min instead.
    const double pad = std::max(1.0, std::fabs(min) * 1e-6);
    if (std::isfinite(min + pad))
        return {min, min + pad};
    return {min - pad, min};
}

} // namespace

ChartFrame::ChartFrame(const QRectF& target, double xMin, double xMax, double yMin, double yMax, double xLabelLines)
    : m_target(target), m_font(ReportTypeface())
{
    std::tie(m_xMin, m_xMax) = MappableRange(xMin, xMax);
    std::tie(m_yMin, m_yMax) = MappableRange(yMin, yMax);
    // The font is one thirtieth of the target's height but never below 8: a target 1500 high gives
    // 50.
    m_font.setPixelSize(std::max(8, int(target.height() / 30.0)));
    const QFontMetricsF metrics(m_font);
    m_line = metrics.height();
    // The width of "-000.0" reserves room for a y label of that shape.
    m_labelWidth = metrics.horizontalAdvance(QStringLiteral("-000.0"));
    // Example: with m_line 60, m_labelWidth 150 and xLabelLines 1, the plot is inset 300 on the
    // left, 60 at the top and right, and 150 at the bottom.
    m_plot = target.adjusted(m_labelWidth + 2.5 * m_line, m_line, -m_line, -(1.5 + xLabelLines) * m_line);
    // Lines are at least 2 units; larger targets get one six-hundredth of their height.
    m_thin = std::max(2.0, target.height() / 600.0);
}

// In halves, so ranges as wide as a double holds do not overflow.
double ChartFrame::X(double x) const
{
    // Example: xMin -600, xMax 0, plot left 300 and width 1200 map x = -300 to 900. Values outside
    // the range land outside the plot.
    return m_plot.left() + (x / 2.0 - m_xMin / 2.0) / (m_xMax / 2.0 - m_xMin / 2.0) * m_plot.width();
}

double ChartFrame::Y(double y) const
{
    // Subtracted from the bottom, so yMin sits at the bottom edge and larger values go up.
    return m_plot.bottom() - (y / 2.0 - m_yMin / 2.0) / (m_yMax / 2.0 - m_yMin / 2.0) * m_plot.height();
}

void ChartFrame::DrawAxes(QPainter& painter, const QList<double>& xTicks, const QStringList& xLabels,
                          const QList<double>& yTicks, const QStringList& yLabels, const QString& xTitle,
                          const QString& yTitle) const
{
    painter.save();
    painter.setFont(m_font);
    // The grid comes first, in light grey dots, so the labels and any data drawn later lie over
    // it.
    painter.setPen(QPen(QColor(200, 200, 200), m_thin, Qt::DotLine));
    for (double tick : yTicks)
        painter.drawLine(QPointF(m_plot.left(), Y(tick)), QPointF(m_plot.right(), Y(tick)));
    for (double tick : xTicks)
        painter.drawLine(QPointF(X(tick), m_plot.top()), QPointF(X(tick), m_plot.bottom()));
    painter.setPen(QPen(Qt::black, m_thin));
    // QList::value gives an empty string past the end, so ticks beyond the label list stay
    // unlabelled instead of being read out of range.
    for (qsizetype i = 0; i < yTicks.size(); ++i)
        painter.drawText(QRectF(m_target.left() + 1.5 * m_line, Y(yTicks[i]) - m_line / 2, m_labelWidth, m_line),
                         int(Qt::AlignRight | Qt::AlignVCenter), yLabels.value(i));
    // Each x label box is six label widths wide, centred on its tick, and starts a quarter line
    // below the plot.
    for (qsizetype i = 0; i < xTicks.size(); ++i)
        painter.drawText(QRectF(X(xTicks[i]) - 3 * m_labelWidth, m_plot.bottom() + m_line / 4, 6 * m_labelWidth,
                                m_line),
                         int(Qt::AlignHCenter | Qt::AlignTop), xLabels.value(i));
    painter.drawText(QRectF(m_plot.left(), m_target.bottom() - 1.2 * m_line, m_plot.width(), m_line),
                     int(Qt::AlignHCenter), xTitle);
    // Moves the origin to the target's left edge at the plot's vertical centre and turns it, so
    // the y title reads upward, centred along the plot's height.
    painter.translate(m_target.left(), m_plot.center().y());
    painter.rotate(-90);
    painter.drawText(QRectF(-m_plot.height() / 2, 0, m_plot.height(), m_line), int(Qt::AlignHCenter | Qt::AlignTop),
                     yTitle);
    // Restores the font, the pen and the rotation for the caller.
    painter.restore();
}

void ChartFrame::DrawBorder(QPainter& painter) const
{
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, m_thin));
    painter.drawRect(m_plot);
    painter.restore();
}

QStringList LevelTickLabels(const QList<double>& ticks)
{
    QStringList labels;
    for (double tick : ticks)
        labels << QString::number(tick, 'f', 1);
    return labels;
}

LevelAxis ChartLevelAxisOf(const CDisplayModel& model)
{
    const LevelAxis axis = SpectrumLevelAxis(model);
    // A top that is not above the bottom becomes bottom + 1, so the axis never has zero height.
    return {axis.bottom, axis.top > axis.bottom ? axis.top : axis.bottom + 1.0, axis.title};
}

TraceStyle TraceStyleOf(const CDisplayModel& model)
{
    TraceStyle style;
    if (const FieldValue* width = model.Settings().Setting(setting::LineWidth))
        style.lineWidth = std::clamp(width->ToText().toInt(), 1, 5);
    if (const FieldValue* color = model.Settings().Setting(setting::SpectrumColor)) {
        // An invalid colour text keeps the default blue.
        const QColor parsed(color->ToText());
        if (parsed.isValid())
            style.color = parsed;
    }
    return style;
}

} // namespace zev
