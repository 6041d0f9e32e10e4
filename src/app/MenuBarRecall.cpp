/*
 * Watches every key event of the application. While the frame's menu bar is hidden, it turns F10
 * with no modifiers, or a lone Alt tap inside the frame, into showing the bar and focusing it.
 */
#include "MenuBarRecall.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenuBar>

namespace zev {

MenuBarRecall::MenuBarRecall(QMainWindow* frame) : QObject(frame), m_frame(frame)
{
    qApp->installEventFilter(this);
}

bool MenuBarRecall::InFrame(QObject* watched) const
{
    auto* widget = qobject_cast<QWidget*>(watched);
    return widget != nullptr && widget->window() == m_frame;
}

void MenuBarRecall::Recall()
{
    QMenuBar* bar = m_frame->menuBar();
    bar->setVisible(true);
    bar->setFocus(Qt::ShortcutFocusReason);
}

bool MenuBarRecall::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if ((type != QEvent::KeyPress && type != QEvent::KeyRelease) || !InFrame(watched)
        || m_frame->menuBar()->isVisible()) {
        return QObject::eventFilter(watched, event);
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    if (type == QEvent::KeyPress) {
        // Any other key press, or an auto-repeated Alt, clears the flag, so releasing Alt after
        // Alt+X does not bring the bar back.
        m_altAlone = key->key() == Qt::Key_Alt && !key->isAutoRepeat();
        if (key->key() == Qt::Key_F10 && key->modifiers() == Qt::NoModifier) {
            Recall();
            return true;
        }
    } else if (key->key() == Qt::Key_Alt && m_altAlone && !key->isAutoRepeat()) {
        m_altAlone = false;
        Recall();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace zev
