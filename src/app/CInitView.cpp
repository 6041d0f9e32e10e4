/*
 * Paints the empty client area: a dark fill, a faint icon centred above the middle and a bold
 * caption just below it, falling back to a fixed program name while no caption is set; SetCaption
 * stores the text and schedules a repaint.
 */
#include "CInitView.h"

#include <QIcon>
#include <QPainter>

namespace zev {

CInitView::CInitView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("initView"));
}

void CInitView::SetCaption(const QString& caption)
{
    m_caption = caption;
    update();
}

void CInitView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Dark));
    // A quiet watermark, so an empty window still says what it is.
    painter.setOpacity(0.22);
    const QSize mark(96, 96);
    // The icon's bottom edge sits on the vertical middle; a 400x300 widget puts the 96-pixel mark
    // at (152, 54).
    const QPoint origin((width() - mark.width()) / 2, height() / 2 - mark.height());
    QIcon(QStringLiteral(":/icons/zevpc.svg")).paint(&painter, QRect(origin, mark));
    painter.setOpacity(0.55);
    QFont font = painter.font();
    font.setPointSizeF(font.pointSizeF() * 1.6);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    const QRect text(0, height() / 2 + 8, width(), 40);
    painter.drawText(text, Qt::AlignHCenter | Qt::AlignTop,
                     m_caption.isEmpty() ? QStringLiteral("ZEV-PC") : m_caption);
}

} // namespace zev
