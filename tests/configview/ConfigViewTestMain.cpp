// GoogleTest entry point for the window tests. Qt's own settings locations
// point into a temporary directory, so nothing here can touch the user's.
#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    QTemporaryDir settingsHome;
    qputenv("XDG_CONFIG_HOME", settingsHome.path().toLocal8Bit());
    for (auto format : {QSettings::NativeFormat, QSettings::IniFormat}) {
        QSettings::setPath(format, QSettings::UserScope, settingsHome.filePath(QStringLiteral("user")));
        QSettings::setPath(format, QSettings::SystemScope, settingsHome.filePath(QStringLiteral("system")));
    }
    // Also when CTest lists the tests, which runs without the test environment.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // A start with "Automatic Connection" searches only virtual instruments.
    qputenv("ZEVPC_NO_SYSTEM_PORTS", "1");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
