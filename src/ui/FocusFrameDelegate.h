#pragma once

#include <QStyledItemDelegate>

namespace zev {

// Paints the cell that has the keyboard focus with a frame that stands out
// on a plain and on a selected row, in light and dark palettes alike: a dark
// outer line in the text colour and a light inner line in the colour of
// selected text. The style's own dotted focus line is too faint for that.
class FocusFrameDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

} // namespace zev
