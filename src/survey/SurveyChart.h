#pragma once

#include "report/ReportElements.h"

#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>

#include <memory>

namespace zev {

// A small chart of one measurement, kept as data so the PDF (drawn through
// QPainter) and the HTML (the same drawing recorded as SVG) show one picture:
// a line (spectrum, list, history) with optional marked points (peaks), or
// bars (services, cells).
struct SurveyChart {
    enum class Kind { Line, Bars };
    Kind kind = Kind::Line;
    QString title;
    QString xLabel;
    QString yLabel;
    QList<QPointF> points;  // Line: x, y
    QList<QPointF> marks;   // Line: highlighted points
    QStringList barLabels;  // Bars: one label per value
    QList<double> barValues;
    // Value formatting of the axes: x as MHz or plain, y in the unit.
    bool xIsFrequency = false;
    QString unitKeyword;
};

// Draws the chart into the target rectangle with fonts sized to it.
void PaintSurveyChart(QPainter& painter, const QRectF& target, const SurveyChart& chart);

// The chart as a report picture (vector drawing in the PDF).
std::shared_ptr<const ReportPicture> SurveyChartPicture(SurveyChart chart);

// The chart as an SVG element (no XML declaration) for inline use.
QString SurveyChartSvg(const SurveyChart& chart, int width = 720, int height = 260);

} // namespace zev
