// The main window's place on the screen: where it starts, what is kept at
// exit under "Window Placement" and how it comes back.
#include "CMainFrame.h"

#include <QGuiApplication>
#include <QMargins>
#include <QScreen>

namespace zev {
namespace {

constexpr QSize kDefaultSize(1100, 760);

QList<QRect> AvailableAreas()
{
    QList<QRect> areas;
    for (const QScreen* screen : QGuiApplication::screens())
        areas << screen->availableGeometry();
    return areas;
}

// The window manager's frame around the client area; none before the
// window is first shown.
QMargins FrameMargins(const QWidget& window)
{
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
            frame.bottom() - client.bottom()};
}

} // namespace

void CMainFrame::PlaceDefault()
{
    // Centred, and never larger than the screen.
    QRect frame(QPoint(0, 0), kDefaultSize);
    if (const QScreen* screen = this->screen())
        frame.moveCenter(screen->availableGeometry().center());
    setGeometry(PlaceInside(frame, AvailableAreas()));
}

WindowPlacement CMainFrame::Placement() const
{
    // The outer rectangle of the normal state, as the window manager drew it.
    const QRect normal = isMaximized() || isFullScreen() ? normalGeometry() : geometry();
    return {normal.marginsAdded(FrameMargins(*this)), isMaximized()};
}

void CMainFrame::ApplyPlacement(const WindowPlacement& placement)
{
    // The kept rectangle includes the frame, setGeometry() takes the client
    // area: the frame's own margins (known now that it is shown) turn one
    // into the other, so the window comes back exactly where it was.
    const QRect frame = PlaceInside(placement.frame, AvailableAreas());
    setGeometry(frame.marginsRemoved(FrameMargins(*this)));
    if (placement.maximized)
        showMaximized();
}

} // namespace zev
