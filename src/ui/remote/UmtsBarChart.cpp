/*
 * Draws UMTS bars as a QCustomPlot with two bar series: code bars go to one series and
 * Total/Analog bars to the other, while a text ticker puts each bar's label under its position.
 * SetBars stores the bar list and rebuilds both series. SetLevelAxis moves both series' base to
 * the axis bottom and rebuilds, because stored heights are relative to that base. The marker is a
 * text box pinned to the plot's top-left corner, and clicks are mapped back to an index in m_bars
 * and emitted as barClicked.
 */
#include "ui/remote/UmtsBarChart.h"

namespace zev {

UmtsBarChart::UmtsBarChart(QWidget* parent)
    : QCustomPlot(parent), m_ticker(new QCPAxisTickerText)
{
    m_codes = new QCPBars(xAxis, yAxis);
    m_totals = new QCPBars(xAxis, yAxis);
    m_codes->setWidth(0.7);
    m_totals->setWidth(0.7);
    xAxis->setTicker(m_ticker);
    xAxis->setTickLabelRotation(60);
    // Keys 1 to 22 fit with half a unit of margin on each side.
    xAxis->setRange(0.5, 22.5);
    m_marker = new QCPItemText(this);
    m_marker->setPositionAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Axis-rect ratio coordinates keep the marker 2% in from the top-left corner whatever the axis
    // ranges are.
    m_marker->position->setType(QCPItemPosition::ptAxisRectRatio);
    m_marker->position->setCoords(0.02, 0.02);
    m_marker->setTextAlignment(Qt::AlignLeft);
    m_marker->setPadding(QMargins(4, 2, 4, 2));
    m_marker->setBrush(QBrush(QColor(255, 255, 255, 220)));
    m_marker->setPen(QPen(Qt::gray));
    m_marker->setVisible(false);
    setMinimumSize(200, 150);
}

void UmtsBarChart::SetBars(const std::vector<UmtsBar>& bars, const QColor& codeColor, const QColor& totalColor)
{
    m_bars = bars;
    // FillBars reads the base value currently set, so heights stay right for whichever level axis
    // was applied last.
    FillBars();
    m_codes->setPen(QPen(codeColor.darker(130)));
    m_codes->setBrush(codeColor);
    m_totals->setPen(QPen(totalColor.darker(130)));
    m_totals->setBrush(totalColor);
    replot(QCustomPlot::rpQueuedReplot);
}

void UmtsBarChart::SetLevelAxis(double bottom, double top, const QString& title)
{
    yAxis->setRange(bottom, top);
    yAxis->setLabel(title);
    // Bars grow from the bottom of the axis, so low levels still show.
    m_codes->setBaseValue(bottom);
    m_totals->setBaseValue(bottom);
    // Stored values are level minus base: a level of -60 over base -100 is stored as 40 and must
    // become 60 when the base moves to -120.
    FillBars();
}

void UmtsBarChart::FillBars()
{
    // A bar's data is its height above the base value.
    const double base = m_codes->baseValue();
    QVector<double> codeKeys, codeValues, totalKeys, totalValues;
    m_ticker->clear();
    for (const UmtsBar& bar : m_bars) {
        (bar.totalOrAnalog ? totalKeys : codeKeys) << bar.position;
        (bar.totalOrAnalog ? totalValues : codeValues) << bar.level - base;
        // Every bar gets a tick label, whichever series it is drawn in.
        m_ticker->addTick(bar.position, bar.label);
    }
    // The true flag tells QCustomPlot the keys are already sorted, so bars must arrive in
    // ascending position order.
    m_codes->setData(codeKeys, codeValues, true);
    m_totals->setData(totalKeys, totalValues, true);
}

void UmtsBarChart::SetMarker(int index, const QString& text)
{
    // The text is stored even when the marker stays hidden for a negative index or empty text.
    m_marker->setVisible(index >= 0 && !text.isEmpty());
    m_marker->setText(text);
    replot(QCustomPlot::rpQueuedReplot);
}

void UmtsBarChart::ClearContent()
{
    m_bars.clear();
    m_codes->data()->clear();
    m_totals->data()->clear();
    m_ticker->clear();
    m_marker->setVisible(false);
    replot(QCustomPlot::rpQueuedReplot);
}

int UmtsBarChart::BarCount() const
{
    return int(m_bars.size());
}

double UmtsBarChart::BarTop(int index) const
{
    if (index < 0 || index >= int(m_bars.size()))
        return 0.0;
    const UmtsBar& bar = m_bars[std::size_t(index)];
    const QCPBars* bars = bar.totalOrAnalog ? m_totals : m_codes;
    // findBegin without range expansion finds the first point at or after the key; a different key
    // means the bar is not drawn, giving 0. Adding the base back restores the level, e.g. base
    // -100 plus stored 40 gives -60.
    const auto it = bars->data()->findBegin(bar.position, false);
    if (it == bars->data()->constEnd() || it->key != bar.position)
        return 0.0;
    return bars->baseValue() + it->value;
}

int UmtsBarChart::CodeBarCount() const
{
    // Counts only code bars, so Total and Analog are excluded.
    return m_codes->dataCount();
}

QString UmtsBarChart::MarkerText() const
{
    return m_marker->visible() ? m_marker->text() : QString();
}

void UmtsBarChart::mousePressEvent(QMouseEvent* event)
{
    // The base handler runs first so the plot's own mouse handling still happens.
    QCustomPlot::mousePressEvent(event);
    const double key = xAxis->pixelToCoord(event->pos().x());
    for (std::size_t i = 0; i < m_bars.size(); ++i) {
        // With bars 0.7 wide, a click anywhere within half a unit of a position selects it,
        // including the gaps; the first match in list order wins.
        if (std::abs(key - m_bars[i].position) <= 0.5) {
            emit barClicked(int(i));
            return;
        }
    }
}

} // namespace zev
