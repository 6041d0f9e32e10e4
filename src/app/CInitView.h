#pragma once

#include <QWidget>

namespace zev {

// The client area while no document view is shown: the application
// workspace colour with the program's mark.
class CInitView : public QWidget {
    Q_OBJECT
public:
    explicit CInitView(QWidget* parent = nullptr);
    void SetCaption(const QString& caption);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_caption;
};

} // namespace zev
