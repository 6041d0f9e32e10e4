/*
 * Paints a checkable flat tool button whose caption is drawn rotated, reading top to bottom.
 */
#include "SideTab.h"

#include <QPainter>
#include <QStyleOptionToolButton>
#include <QStylePainter>

namespace zev {

SideTab::SideTab(const QString& caption, QWidget* parent) : QToolButton(parent)
{
    setText(caption);
    setToolTip(caption);
    setAutoRaise(true);
    setCheckable(true);
    setObjectName(QStringLiteral("sideTab"));
}

QSize SideTab::sizeHint() const
{
    const QFontMetrics metrics(font());
    // Width and height are swapped compared with a normal button. With a 14-pixel font and a
    // caption 60 pixels long, the hint is 24 wide by 84 high.
    return QSize(metrics.height() + 10, metrics.horizontalAdvance(text()) + 24);
}

void SideTab::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    // Text and icon are cleared so the style paints only the frame and the hover or checked
    // background, not a horizontal caption.
    option.text.clear();
    option.icon = QIcon();
    painter.drawComplexControl(QStyle::CC_ToolButton, option);

    painter.save();
    // Moving the origin to the right edge and turning a quarter clockwise makes the button's
    // height the text's run.
    painter.translate(width(), 0);
    painter.rotate(90);
    const QRect textRect(0, 0, height(), width());
    painter.setPen(palette().color(QPalette::ButtonText));
    painter.drawText(textRect, Qt::AlignCenter, text());
    painter.restore();
}

} // namespace zev
