#pragma once

#include <QObject>

class QMainWindow;

namespace zev {

// Brings a hidden menu bar back from the keyboard: F10, or Alt pressed and
// released on its own, anywhere in the frame shows it again (View > Menu Bar
// hides it; without this the session would have no way back but the
// toolbar's context menu).
class MenuBarRecall : public QObject {
    Q_OBJECT
public:
    explicit MenuBarRecall(QMainWindow* frame);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool InFrame(QObject* watched) const;
    void Recall();

    QMainWindow* m_frame;
    // Alt went down and no other key followed yet.
    bool m_altAlone = false;
};

} // namespace zev
