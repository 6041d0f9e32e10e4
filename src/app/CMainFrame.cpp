#include "CMainFrame.h"

#include <QStatusBar>

namespace zev {

CMainFrame::CMainFrame(QWidget* parent) : QMainWindow(parent)
{
    setWindowTitle(tr("ZEV-PC"));
    resize(1024, 720);
    statusBar()->showMessage(tr("Disconnected"));
}

} // namespace zev
