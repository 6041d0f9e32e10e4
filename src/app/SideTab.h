#pragma once

#include <QToolButton>

namespace zev {

// The tab of a bar in auto-hide state: a flat button on the window's edge
// with its caption written from top to bottom.
class SideTab : public QToolButton {
    Q_OBJECT
public:
    explicit SideTab(const QString& caption, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace zev
