#pragma once

#include "remote/TimeAnalysis.h"

#include <qcustomplot.h>

namespace zev {

// The chart of a history graph: one line over time (seconds, newest at 0)
// with a time axis whose ticks and title the caller computes. Moving the
// mouse over the plot reports the time under the cursor.
class HistoryChart : public QCustomPlot {
    Q_OBJECT
public:
    explicit HistoryChart(QWidget* parent = nullptr);

    void SetCurve(const HistoryCurve& curve);
    void SetLineStyle(int width, const QColor& color);
    void SetTimeAxis(double minimum, double maximum, const TimeAxis& axis);
    void SetLevelAxis(double bottom, double top, const QString& title);
    void ClearContent();
    // The marker point; hidden when `shown` is false.
    void SetMarker(bool shown, double time = 0.0, double level = 0.0);
    bool MarkerShown() const;
    double MarkerTime() const;
    double LevelAxisMin() const { return yAxis->range().lower; }
    double LevelAxisMax() const { return yAxis->range().upper; }

    // Width of the plotting area in pixels: the curve needs no more points
    // than two per pixel column.
    int PlotColumns() const;
    int PointCount() const;
    double TimeAxisMin() const;
    double TimeAxisMax() const;
    QString TimeAxisTitle() const;
    QStringList TimeTickLabels() const;

signals:
    // The cursor is over the plot at this time (seconds on the axis).
    void cursorMoved(double time);
    void columnsChanged();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QCPGraph* m_line = nullptr;
    QCPGraph* m_marker = nullptr;
    QSharedPointer<QCPAxisTickerText> m_ticker;
    int m_columns = 0;
};

} // namespace zev
