#pragma once

#include "remote/LevelAxis.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

class QPainter;

namespace zev {

class CDisplayModel;

// The frame of a printed chart: the plot rectangle inside the target with
// room for the tick labels and the two axis titles, the mapping of values
// to it, and the grid, labels and border drawn in report units. The font
// and the line widths follow the target's height, so a chart reads alike
// at any size.
class ChartFrame {
public:
    // `xLabelLines` reserves room for rotated or long labels below the plot.
    ChartFrame(const QRectF& target, double xMin, double xMax, double yMin, double yMax, double xLabelLines = 1.0);

    const QRectF& Plot() const { return m_plot; }
    const QFont& Font() const { return m_font; }
    double Line() const { return m_line; }
    // Hairlines vanish on paper: at least 0.2 mm (report units are 0.1 mm).
    double Thin() const { return m_thin; }
    double X(double x) const;
    double Y(double y) const;

    // Dotted grid lines at the ticks; the horizontal labels centred below
    // them, the vertical ones right-aligned beside them; the axis titles.
    void DrawAxes(QPainter& painter, const QList<double>& xTicks, const QStringList& xLabels,
                  const QList<double>& yTicks, const QStringList& yLabels, const QString& xTitle,
                  const QString& yTitle) const;
    // The plot's border.
    void DrawBorder(QPainter& painter) const;

private:
    QRectF m_target;
    QRectF m_plot;
    QFont m_font;
    double m_line = 0.0;
    double m_labelWidth = 0.0;
    double m_thin = 2.0;
    double m_xMin, m_xMax, m_yMin, m_yMax;
};

// Labels of level ticks with one decimal.
QStringList LevelTickLabels(const QList<double>& ticks);

// The level axis of a display chart as the model shows it, never empty.
LevelAxis ChartLevelAxisOf(const CDisplayModel& model);

// The trace's colour and width (in thin lines) from the display settings;
// the defaults where a setting is missing or unreadable.
struct TraceStyle {
    QColor color = Qt::blue;
    int lineWidth = 1;
};
TraceStyle TraceStyleOf(const CDisplayModel& model);

} // namespace zev
