/*
 * Paints each item normally with the focus flag removed, so the style draws no focus line of its
 * own. For the focused cell only, it then draws a two-pixel frame in the text colour and, inside
 * it, a one-pixel frame in the selected-text colour.
 */
#include "FocusFrameDelegate.h"

#include <QPainter>

namespace zev {

void FocusFrameDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem plain(option);
    const bool focused = option.state.testFlag(QStyle::State_HasFocus);
    plain.state.setFlag(QStyle::State_HasFocus, false);
    QStyledItemDelegate::paint(painter, plain, index);
    if (!focused)
        return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setBrush(Qt::NoBrush);
    const QRect cell = option.rect.adjusted(0, 0, -1, -1);
    painter->setPen(QPen(option.palette.color(QPalette::Text), 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter->drawRect(cell.adjusted(1, 1, 0, 0));
    painter->setPen(QPen(option.palette.color(QPalette::HighlightedText), 1));
    painter->drawRect(cell.adjusted(2, 2, -2, -2));
    painter->restore();
}

} // namespace zev
