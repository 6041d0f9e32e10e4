#pragma once

#include <QByteArray>
#include <QList>
#include <QRect>

#include <optional>

namespace zev {

// The main window's placement as kept under "Window Placement": 44 bytes,
// little-endian: length (44), flags, show state (1 normal, 3 maximized),
// minimised and maximised positions (unused, -1), and the rectangle of the
// window in its normal state, frame included (left, top, right, bottom,
// right and bottom exclusive).
struct WindowPlacement {
    QRect frame;
    bool maximized = false;

    QByteArray Encode() const;
    // Null unless `data` is such a record with a usable rectangle.
    static std::optional<WindowPlacement> Decode(const QByteArray& data);

    bool operator==(const WindowPlacement&) const = default;
};

// `frame` moved, and shrunk where it is larger, so that it lies wholly in
// one of the `areas` (the screens' available areas): the one it overlaps
// most, or the first when it overlaps none. A window restored after the
// screen has become smaller, or moved half off it, comes back whole with
// its title bar and status bar on the screen.
QRect PlaceInside(const QRect& frame, const QList<QRect>& areas);

} // namespace zev
