/*
 * Captures the bars, level axis and two colours from a UTAB dataset at construction, then paints
 * each bar from the axis bottom up to its level inside a ChartFrame whose horizontal axis is the
 * bar position. The bars' positions and labels also serve as the horizontal ticks and their
 * labels. Empty or non-UTAB models leave no bars, a default axis and the blue and red fallback
 * colours.
 */
#include "report/sections/UmtsBarsPicture.h"

#include "data/DisplaySettings.h"
#include "data/UtabData.h"
#include "remote/DisplayModel.h"
#include "remote/DisplayRows.h"
#include "report/sections/ChartFrame.h"
#include "report/sections/ChartTicks.h"

#include <QPainter>

#include <algorithm>

namespace zev {
namespace {

QColor SettingColor(const CDisplayModel& model, int label, const QColor& fallback)
{
    // A setting text that does not parse as a colour falls back to the given colour.
    const QColor color(DisplaySettingText(model, label));
    return color.isValid() ? color : fallback;
}

// The axis runs past the last bar ("Analog" at 21) as on the screen.
constexpr double kFirstPosition = 0.5;
constexpr double kLastPosition = 22.5;
constexpr double kBarWidth = 0.7;

} // namespace

UmtsBarsPicture::UmtsBarsPicture(const CDisplayModel& model, const InstrumentState* state)
{
    const auto* utab = model.IsEmpty() ? nullptr : dynamic_cast<const CUtabData*>(model.Dataset());
    if (!utab)
        return;
    m_bars = UmtsBars(*utab, UmtsViewOf(model, state));
    m_axis = ChartLevelAxisOf(model);
    m_codeColor = SettingColor(model, setting::ScrCodeColor, Qt::blue);
    m_totalColor = SettingColor(model, setting::TotalAnalogColor, Qt::red);
}

void UmtsBarsPicture::Paint(QPainter& painter, const QRectF& target) const
{
    const ChartFrame frame(target, kFirstPosition, kLastPosition, m_axis.bottom, m_axis.top);
    const QList<double> levelTicks = NiceTicks(m_axis.bottom, m_axis.top, 8);
    QList<double> positions;
    QStringList labels;
    for (const UmtsBar& bar : m_bars) {
        positions << bar.position;
        labels << bar.label;
    }
    frame.DrawAxes(painter, positions, labels, levelTicks, LevelTickLabels(levelTicks), QString(), m_axis.title);
    painter.save();
    painter.setClipRect(frame.Plot());
    for (const UmtsBar& bar : m_bars) {
        const QColor color = bar.totalOrAnalog ? m_totalColor : m_codeColor;
        // Levels are clamped into the axis range so each bar stays between the axis bottom and
        // top; e.g. with an axis from -20 to 80, a level of 95 draws up to 80 and -30 gives a bar
        // of zero height.
        const double level = std::clamp(bar.level, m_axis.bottom, m_axis.top);
        // Each bar is kBarWidth = 0.7 positions wide and centred on its position, leaving a gap of
        // 0.3 between bars one position apart.
        const QRectF rect(QPointF(frame.X(bar.position - kBarWidth / 2), frame.Y(level)),
                          QPointF(frame.X(bar.position + kBarWidth / 2), frame.Y(m_axis.bottom)));
        // The outline uses the fill colour darkened by a factor of 130, so each bar keeps a
        // visible edge against its neighbours.
        painter.setPen(QPen(color.darker(130), frame.Thin()));
        painter.setBrush(color);
        painter.drawRect(rect.normalized());
    }
    painter.restore();
    frame.DrawBorder(painter);
}

} // namespace zev
