#pragma once

#include <QMainWindow>

namespace zev {

// The main window. Its bars, panes and menus arrive with the application shell.
class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    explicit CMainFrame(QWidget* parent = nullptr);
};

} // namespace zev
