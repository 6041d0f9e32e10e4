#pragma once

#include "remote/UmtsDisplay.h"

#include <qcustomplot.h>

namespace zev {

// The UMTS bar graph: code bars in one colour, Total and Analog in another,
// labelled under the axis, and the marker text of the bar under the marker.
// Clicking a bar moves the marker there.
class UmtsBarChart : public QCustomPlot {
    Q_OBJECT
public:
    explicit UmtsBarChart(QWidget* parent = nullptr);

    void SetBars(const std::vector<UmtsBar>& bars, const QColor& codeColor, const QColor& totalColor);
    void SetLevelAxis(double bottom, double top, const QString& title);
    void SetMarker(int index, const QString& text);
    void ClearContent();

    int BarCount() const;
    int CodeBarCount() const;
    // Where bar `index` ends on the level axis, as drawn.
    double BarTop(int index) const;
    QString MarkerText() const;

signals:
    // The user clicked bar `index` (index into the bars last set).
    void barClicked(int index);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void FillBars();

    QCPBars* m_codes = nullptr;
    QCPBars* m_totals = nullptr;
    QSharedPointer<QCPAxisTickerText> m_ticker;
    QCPItemText* m_marker = nullptr;
    std::vector<UmtsBar> m_bars;
};

} // namespace zev
