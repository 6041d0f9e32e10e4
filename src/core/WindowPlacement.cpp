/*
 * Converts the main window's placement to and from a fixed 44-byte little-endian record, and moves
 * a restored frame onto a screen. Encode writes eleven 32-bit fields and turns QRect's inclusive
 * right and bottom edges into exclusive ones. Decode reverses that once the size, the stored
 * length and a non-empty rectangle check out. PlaceInside picks the area the frame overlaps most
 * and clamps the frame into it.
 */
#include "core/WindowPlacement.h"

#include <QDataStream>
#include <QIODevice>

#include <algorithm>

namespace zev {
namespace {

constexpr qint32 kLength = 44;
constexpr qint32 kShowNormal = 1;
constexpr qint32 kShowMaximized = 3;

// The area is a qint64 so that a large intersection cannot overflow int; disjoint rectangles give
// 0.
qint64 Overlap(const QRect& a, const QRect& b)
{
    const QRect common = a.intersected(b);
    return common.isEmpty() ? 0 : qint64(common.width()) * common.height();
}

} // namespace

QByteArray WindowPlacement::Encode() const
{
    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    // Eleven qint32 fields make the 44 bytes of kLength. Example: QRect(10, 20, 100, 50) has
    // right() 109 and bottom() 69, so 10, 20, 110, 70 are written.
    out << kLength << qint32(0) << (maximized ? kShowMaximized : kShowNormal) << qint32(-1) << qint32(-1)
        << qint32(-1) << qint32(-1) << qint32(frame.left()) << qint32(frame.top()) << qint32(frame.right() + 1)
        << qint32(frame.bottom() + 1);
    return data;
}

std::optional<WindowPlacement> WindowPlacement::Decode(const QByteArray& data)
{
    if (data.size() != kLength)
        return std::nullopt;
    QDataStream in(data);
    in.setByteOrder(QDataStream::LittleEndian);
    qint32 length = 0, flags = 0, show = 0, minX = 0, minY = 0, maxX = 0, maxY = 0;
    qint32 left = 0, top = 0, right = 0, bottom = 0;
    in >> length >> flags >> show >> minX >> minY >> maxX >> maxY >> left >> top >> right >> bottom;
    if (in.status() != QDataStream::Ok || length != kLength || right <= left || bottom <= top)
        return std::nullopt;
    WindowPlacement placement;
    placement.frame = QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
    // Any show value other than 3 reads as the normal state.
    placement.maximized = show == kShowMaximized;
    return placement;
}

QRect PlaceInside(const QRect& frame, const QList<QRect>& areas)
{
    if (areas.isEmpty() || !frame.isValid())
        return frame;
    // max_element keeps the first of equal maxima, so when the frame overlaps no area at all, the
    // first area wins.
    const QRect area = *std::max_element(areas.cbegin(), areas.cend(), [&frame](const QRect& a, const QRect& b) {
        return Overlap(frame, a) < Overlap(frame, b);
    });
    // The size is bounded first, so the left and top moves below win. Example: frame (1800, 100,
    // 400x300) in area (0, 0, 1920x1080) is moved so its right edge is 1919, which puts its left
    // edge at 1520.
    QRect placed(frame.topLeft(), frame.size().boundedTo(area.size()));
    if (placed.right() > area.right())
        placed.moveRight(area.right());
    if (placed.bottom() > area.bottom())
        placed.moveBottom(area.bottom());
    if (placed.left() < area.left())
        placed.moveLeft(area.left());
    if (placed.top() < area.top())
        placed.moveTop(area.top());
    return placed;
}

} // namespace zev
