#include "CMainFrame.h"
#include "app/core/SettingsKeys.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QLatin1String(zev::settings::Organisation));
    QCoreApplication::setApplicationName(QLatin1String(zev::settings::Application));
    zev::CMainFrame frame;
    frame.show();
    return app.exec();
}
