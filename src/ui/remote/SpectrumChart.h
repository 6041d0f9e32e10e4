#pragma once

#include <qcustomplot.h>

#include <QColor>
#include <QList>
#include <QString>

namespace zev {

// The spectrum chart: a level trace over frequency (MHz on the axis, Hz in
// the interface), a horizontal threshold line, the marker point with its
// value, and the band as two vertical lines with the area between them
// shaded. Dragging a rectangle with the left button zooms graphically; the
// chart only reports the frequencies, the page decides what follows.
class SpectrumChart : public QCustomPlot {
    Q_OBJECT
public:
    explicit SpectrumChart(QWidget* parent = nullptr);

    // Replaces the trace (already reduced to the chart's width).
    void SetTrace(const QList<double>& frequencies, const QList<double>& levels);
    void SetTraceStyle(int width, const QColor& color);
    void SetLevelAxis(double bottom, double top, const QString& title);
    void SetFrequencyRange(double min, double max);
    void SetThreshold(bool shown, double level);
    void SetMarker(bool shown, double frequency, double level, const QString& text);
    void SetBand(bool shown, double min, double max);
    // Empties trace, lines, marker and band.
    void ClearContent();

    // Width of the plotting area in pixels: the trace needs no more points
    // than two per pixel column.
    int PlotColumns() const;

    // What the chart shows now, for the page and tests.
    int TracePointCount() const;
    double FrequencyAxisMin() const;
    double FrequencyAxisMax() const;
    bool BandShown() const;
    bool ThresholdShown() const;
    bool MarkerShown() const;
    QPointF MarkerPoint() const; // Hz, level
    // The value written beside the marker; empty while it is hidden.
    QString MarkerText() const;
    // Where that value is anchored, read back from the screen (Hz, level).
    QPointF MarkerTextAnchor() const;

signals:
    // The user ended a graphical zoom over [min, max] Hz.
    void zoomSelected(double min, double max);
    // The plotting area changed its width; the trace should be reduced anew.
    void columnsChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // Asks for as many frequency ticks as the width leaves room for.
    void FitTickCount(int width);
    void OnLayout();
    void OnSelectionAccepted(const QRect& rect, QMouseEvent* event);

    QCPGraph* m_trace = nullptr;
    QCPGraph* m_markerPoint = nullptr;
    QCPItemStraightLine* m_threshold = nullptr;
    QCPItemText* m_markerText = nullptr;
    QCPItemStraightLine* m_bandLow = nullptr;
    QCPItemStraightLine* m_bandHigh = nullptr;
    QCPItemRect* m_bandArea = nullptr;
    int m_columns = 0;
};

} // namespace zev
