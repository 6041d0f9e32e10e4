/*
 * Draws a SurveyChart, either a line with marked points or bars, into any rectangle through
 * QPainter. The same drawing serves the PDF report as a picture and, recorded by QSvgGenerator,
 * the inline SVG. PaintSurveyChart derives both axis ranges from the finite values and sizes its
 * font from the target height. It then lays out the plot area around the label room and draws the
 * title, grid, level labels, data, frame and axis labels. SurveyChartSvg first removes characters
 * the SVG writer would pass on raw, then strips the XML prolog and adds its own escaped title
 * element.
 */
#include "survey/SurveyChart.h"

#include "report/ReportFonts.h"
#include "report/sections/ChartTicks.h"
#include "survey/XmlCharacters.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QSvgGenerator>

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace zev {
namespace {

struct Range {
    double min = 0.0;
    // These defaults are returned when no value is finite, so an empty chart still gets a usable
    // axis from 0 to 1.
    double max = 1.0;
};

// The range of the finite values with a little room; a flat range is
// widened around it.
Range RangeOf(const QList<double>& all, bool fromZero)
{
    QList<double> values;
    // NaN and infinite values are skipped so they cannot stretch or poison the range.
    for (double value : all)
        if (std::isfinite(value))
            values << value;
    if (values.isEmpty())
        return {};
    auto [low, high] = std::minmax_element(values.begin(), values.end());
    double min = *low;
    double max = *high;
    if (fromZero) {
        min = std::min(min, 0.0);
        max = std::max(max, 0.0);
    }
    // A flat range is padded by 10% of its magnitude, with a minimum of 1: all values 5 give 4..6,
    // and all values 50 give 45..55.
    if (!(max > min)) {
        const double pad = std::max(std::fabs(max) * 0.1, 1.0);
        return {std::max(min - pad, -DBL_MAX), std::min(max + pad, DBL_MAX)};
    }
    // Halving before subtracting keeps the span finite even for extreme values. The pad is 5% of
    // the span: 0..100 gives -5..105, or 0..105 when fromZero holds min at zero.
    const double pad = (max / 2.0 - min / 2.0) * 0.1;
    return {fromZero && min == 0.0 ? 0.0 : std::max(min - pad, -DBL_MAX), std::min(max + pad, DBL_MAX)};
}

QString AxisText(double value, bool frequency, const QString& unit)
{
    if (frequency)
        return QString::number(value / 1e6, 'g', 6);
    if (unit.startsWith(QLatin1String("dB")))
        return QString::number(value, 'f', 1);
    return QString::number(value, 'g', 4);
}

// Level units (dB) have no natural zero for bars; linear ones start at zero.
bool IsDecibel(const QString& unit)
{
    return unit.startsWith(QLatin1String("dB"));
}

class ChartPicture : public ReportPicture {
public:
    explicit ChartPicture(SurveyChart chart) : m_chart(std::move(chart)) {}
    void Paint(QPainter& painter, const QRectF& target) const override { PaintSurveyChart(painter, target, m_chart); }

private:
    SurveyChart m_chart;
};

} // namespace

void PaintSurveyChart(QPainter& painter, const QRectF& target, const SurveyChart& chart)
{
    painter.save();
    QFont font = ReportTypeface();
    // The font is one sixteenth of the target height, never below 1 pixel, so the text scales with
    // the picture.
    font.setPixelSize(std::max(1, int(target.height() / 16.0)));
    painter.setFont(font);
    const QFontMetricsF metrics(font, painter.device());
    const double line = metrics.height();
    const QPen axisPen(Qt::black, target.height() / 300.0);

    QList<double> ys;
    QList<double> xs;
    if (chart.kind == SurveyChart::Kind::Line) {
        for (const QPointF& p : chart.points)
            xs << p.x(), ys << p.y();
    } else {
        ys = chart.barValues;
    }
    const Range yRange = RangeOf(ys, chart.kind == SurveyChart::Kind::Bars && !IsDecibel(chart.unitKeyword));
    // Bars use 0..count as x range, giving each value one unit-wide slot.
    const Range xRange = chart.kind == SurveyChart::Kind::Line ? RangeOf(xs, false) : Range{0.0, double(ys.size())};
    const QList<double> yTicks = NiceTicks(yRange.min, yRange.max, 6);

    double labelWidth = 0.0;
    for (double tick : yTicks)
        labelWidth = std::max(labelWidth, metrics.horizontalAdvance(AxisText(tick, false, chart.unitKeyword)));
    // Leaves the widest level label plus 1.5 lines on the left, and 1.4 lines above for the title
    // and y label. Four lines of height in all go to the title area plus the tick and x labels
    // below.
    const QRectF plot(target.left() + labelWidth + line * 1.5, target.top() + line * 1.4,
                      target.width() - labelWidth - line * 2.0, target.height() - line * 4.0);
    // In halves, so ranges as wide as a double holds do not overflow.
    const auto toX = [&](double x) {
        return plot.left() + (x / 2.0 - xRange.min / 2.0) / (xRange.max / 2.0 - xRange.min / 2.0) * plot.width();
    };
    const auto toY = [&](double y) {
        return plot.bottom() - (y / 2.0 - yRange.min / 2.0) / (yRange.max / 2.0 - yRange.min / 2.0) * plot.height();
    };

    painter.setPen(Qt::black);
    painter.drawText(QRectF(target.left(), target.top(), target.width(), line), Qt::AlignHCenter | Qt::AlignTop,
                     chart.title);
    // Grid and level labels.
    painter.setPen(QPen(QColor(200, 200, 200), axisPen.widthF()));
    for (double tick : yTicks)
        painter.drawLine(QPointF(plot.left(), toY(tick)), QPointF(plot.right(), toY(tick)));
    painter.setPen(Qt::black);
    for (double tick : yTicks)
        painter.drawText(QRectF(target.left(), toY(tick) - line / 2, labelWidth + line * 0.5, line),
                         Qt::AlignRight | Qt::AlignVCenter, AxisText(tick, false, chart.unitKeyword));

    if (chart.kind == SurveyChart::Kind::Line) {
        for (double tick : NiceTicks(xRange.min, xRange.max, 7))
            painter.drawText(QRectF(toX(tick) - line * 3, plot.bottom() + line * 0.2, line * 6, line),
                             Qt::AlignHCenter | Qt::AlignTop, AxisText(tick, chart.xIsFrequency, {}));
        QPainterPath path;
        for (qsizetype i = 0; i < chart.points.size(); ++i) {
            const QPointF p(toX(chart.points[i].x()), toY(chart.points[i].y()));
            i == 0 ? path.moveTo(p) : path.lineTo(p);
        }
        painter.setPen(QPen(QColor(0, 70, 160), target.height() / 250.0));
        painter.drawPath(path);
        painter.setPen(QPen(QColor(200, 30, 30), target.height() / 250.0));
        const double r = line * 0.25;
        for (const QPointF& mark : chart.marks)
            painter.drawEllipse(QPointF(toX(mark.x()), toY(mark.y())), r, r);
    } else {
        // The divisor is at least 1, so a chart without bars does not divide by zero.
        const double slot = plot.width() / std::max<qsizetype>(1, ys.size());
        // For linear units the range includes zero, so base is the zero line. For dB the clamp
        // would pin it to an edge, which is why dB bars use the plot bottom instead.
        const double base = toY(std::clamp(0.0, yRange.min, yRange.max));
        const double bottom = IsDecibel(chart.unitKeyword) ? plot.bottom() : base;
        for (qsizetype i = 0; i < ys.size(); ++i) {
            const double top = toY(ys[i]);
            // Each bar fills the middle 60% of its slot. Taking the min and the absolute height
            // lets negative values hang below the base.
            const QRectF bar(plot.left() + slot * (double(i) + 0.2), std::min(top, bottom), slot * 0.6,
                             std::fabs(bottom - top));
            painter.fillRect(bar, QColor(0, 110, 190));
            painter.setPen(Qt::black);
            painter.drawText(QRectF(plot.left() + slot * double(i), plot.bottom() + line * 0.2, slot, line),
                             Qt::AlignHCenter | Qt::AlignTop,
                             metrics.elidedText(chart.barLabels.value(i), Qt::ElideRight, slot));
        }
    }
    painter.setPen(axisPen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(plot);
    painter.drawText(QRectF(plot.left(), plot.bottom() + line * 1.3, plot.width(), line),
                     Qt::AlignHCenter | Qt::AlignTop, chart.xLabel);
    painter.drawText(QRectF(target.left(), target.top() + line * 0.2, target.width(), line),
                     Qt::AlignLeft | Qt::AlignTop, chart.yLabel);
    // Matches the save at the start, so the caller's pen, brush and font are left as they were.
    painter.restore();
}

std::shared_ptr<const ReportPicture> SurveyChartPicture(SurveyChart chart)
{
    return std::make_shared<ChartPicture>(std::move(chart));
}

QString SurveyChartSvg(const SurveyChart& original, int width, int height)
{
    // The SVG writer escapes markup but passes every other character on;
    // a label with a control character would leave the page unreadable.
    // Labels are single lines, so a carriage return goes too.
    const auto clean = [](const QString& text) { return XmlCharacters(text).remove(QLatin1Char('\r')); };
    // Works on a copy so the caller's chart keeps its raw texts.
    SurveyChart chart = original;
    for (QString* text : {&chart.title, &chart.xLabel, &chart.yLabel, &chart.unitKeyword})
        *text = clean(*text);
    for (QString& label : chart.barLabels)
        label = clean(label);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(QSize(width, height));
    // A view box equal to the size maps painter coordinates one to one onto the SVG.
    generator.setViewBox(QRect(0, 0, width, height));
    // The title element is written below: the generator does not escape it.
    generator.setTitle(QString());
    generator.setDescription(QString());
    {
        // The scope ends the painter before the buffer is read, so the generator has finished its
        // document.
        QPainter painter(&generator);
        painter.setRenderHint(QPainter::Antialiasing);
        PaintSurveyChart(painter, QRectF(0, 0, width, height), chart);
    }
    QString svg = QString::fromUtf8(buffer.data());
    // Inline in a page: the element without its XML declaration.
    const qsizetype start = svg.indexOf(QLatin1String("<svg"));
    // Without an svg element the whole output is returned as it came.
    if (start < 0)
        return svg;
    svg = svg.mid(start).trimmed();
    svg.remove(QLatin1String("<title></title>"));
    const qsizetype tagEnd = svg.indexOf(QLatin1Char('>'));
    // The title goes right after the first '>' of the element, escaped for markup; an empty title
    // adds nothing.
    if (tagEnd > 0 && !chart.title.isEmpty())
        svg.insert(tagEnd + 1, QStringLiteral("\n<title>%1</title>").arg(chart.title.toHtmlEscaped()));
    return svg;
}

} // namespace zev
