#pragma once

#include "report/ReportElements.h"
#include "report/sections/ChartFrame.h"

#include <QColor>
#include <QList>
#include <QString>

namespace zev {

class CDisplayModel;
class InstrumentState;

// The spectrum chart as a vector picture for a report: the visible trace
// reduced to what a page can show (kColumns columns, two points each), the
// frequency axis in MHz, the level axis with its title, the threshold line,
// the band and the marker with its value. Everything is taken from the
// model when the picture is made, so the picture is independent of it.
class SpectrumChartPicture : public ReportPicture {
public:
    // Columns of the reduced trace: more than a printed chart can resolve.
    static constexpr int kColumns = 1500;

    SpectrumChartPicture(const CDisplayModel& model, const InstrumentState* state);

    void Paint(QPainter& painter, const QRectF& target) const override;

    int TracePointCount() const { return int(m_frequencies.size()); }

private:
    QList<double> m_frequencies; // Hz
    QList<double> m_levels;      // display unit
    double m_fmin = 0.0;
    double m_fmax = 0.0;
    LevelAxis m_axis;
    TraceStyle m_trace;
    bool m_thresholdShown = false;
    double m_threshold = 0.0;
    bool m_bandShown = false;
    double m_bandMin = 0.0;
    double m_bandMax = 0.0;
    bool m_markerShown = false;
    double m_markerFrequency = 0.0;
    double m_markerLevel = 0.0;
    QString m_markerText;
};

} // namespace zev
