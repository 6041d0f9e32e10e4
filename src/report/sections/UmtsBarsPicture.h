#pragma once

#include "remote/UmtsDisplay.h"
#include "report/ReportElements.h"
#include "report/sections/ChartFrame.h"

#include <QColor>
#include <QString>

#include <vector>

namespace zev {

class CDisplayModel;
class InstrumentState;

// The UMTS bar graph as a vector picture: the bars of the display (codes in
// sort order, "Total" and "Analog") growing from the bottom of the level
// axis, in the display's code and total colours, labelled below.
class UmtsBarsPicture : public ReportPicture {
public:
    UmtsBarsPicture(const CDisplayModel& model, const InstrumentState* state);

    void Paint(QPainter& painter, const QRectF& target) const override;

    const std::vector<UmtsBar>& Bars() const { return m_bars; }

private:
    std::vector<UmtsBar> m_bars;
    LevelAxis m_axis;
    QColor m_codeColor = Qt::blue;
    QColor m_totalColor = Qt::red;
};

} // namespace zev
