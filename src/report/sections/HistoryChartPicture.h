#pragma once

#include "report/ReportElements.h"
#include "report/sections/ChartFrame.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

namespace zev {

class CDisplayModel;
class InstrumentState;

// The history graph of the time analysis and UMTS displays as a vector
// picture: the shown history over the observation length (newest at 0),
// reduced to what a page can show, on the time axis of the display and the
// level axis of the spectrum chart. Taken from the model when made.
class HistoryChartPicture : public ReportPicture {
public:
    // Columns of the reduced curve: more than a printed chart can resolve.
    static constexpr int kColumns = 1500;

    HistoryChartPicture(const CDisplayModel& model, const InstrumentState* state);

    void Paint(QPainter& painter, const QRectF& target) const override;

    int CurvePointCount() const { return int(m_times.size()); }
    const QString& TimeTitle() const { return m_timeTitle; }

private:
    QList<double> m_times;  // seconds, newest at 0
    QList<double> m_levels; // display unit
    double m_start = -60.0;
    QList<double> m_timeTicks;
    QStringList m_timeLabels;
    QString m_timeTitle;
    LevelAxis m_axis;
    TraceStyle m_trace;
};

} // namespace zev
