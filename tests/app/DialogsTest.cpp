/*
 * Tests the standalone dialogs without starting the application: the OK rules and hints of the
 * password dialogs, the startup mode preselection, the About version text and the communication
 * settings dialog. The settings dialog reads a QSettings store in an INI file under a temporary
 * directory and gets the detected port numbers as a list. It writes its choice only on accept, so
 * each test reloads the store with LoadCommSettings to see what was kept.
 */
#include "ScopedExtraPorts.h"

#include "app/CommSettingsDialog.h"
#include "app/PasswordDialogs.h"
#include "app/StartupDialog.h"
#include "app/AboutDialog.h"
#include "core/PasswordStore.h"
#include "core/WorkingMode.h"
#include "link/CommSettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>
#include <optional>

namespace zev {
namespace {

TEST(DialogsTest, EditPasswordOkOnlyWhileBothFieldsAreEqual)
{
    EditPasswordDialog dialog;
    EXPECT_TRUE(dialog.OkEnabled()); // two empty fields remove the password
    // OK follows the equality of the two fields key by key: Sonde against an empty field, then
    // Sond, then Sonde, then Sondex.
    QTest::keyClicks(dialog.PasswordField(), QStringLiteral("Sonde"));
    EXPECT_FALSE(dialog.OkEnabled());
    QTest::keyClicks(dialog.ConfirmField(), QStringLiteral("Sond"));
    EXPECT_FALSE(dialog.OkEnabled());
    QTest::keyClicks(dialog.ConfirmField(), QStringLiteral("e"));
    EXPECT_TRUE(dialog.OkEnabled());
    QTest::keyClicks(dialog.ConfirmField(), QStringLiteral("x"));
    EXPECT_FALSE(dialog.OkEnabled());
    EXPECT_EQ(dialog.PasswordField()->echoMode(), QLineEdit::Password);
    // Input is masked and capped at 20 characters.
    EXPECT_EQ(dialog.PasswordField()->maxLength(), 20);
}

TEST(DialogsTest, EditPasswordSaysWhyOkIsDisabled)
{
    EditPasswordDialog dialog;
    EXPECT_TRUE(dialog.Hint().isEmpty());
    QTest::keyClicks(dialog.PasswordField(), QStringLiteral("Sonde"));
    // With only the first field filled, the hint asks for the confirmation; once the second field
    // differs, it says why OK is off.
    EXPECT_EQ(dialog.Hint(), QStringLiteral("Type the password again under \"Confirm password\" to enable OK."));
    QTest::keyClicks(dialog.ConfirmField(), QStringLiteral("Sonda"));
    EXPECT_EQ(dialog.Hint(), QStringLiteral("The two passwords differ: OK is enabled when both fields are equal."));
    // setText replaces the field's text, where keyClicks would append to Sonda.
    dialog.ConfirmField()->setText(QStringLiteral("Sonde"));
    EXPECT_TRUE(dialog.Hint().isEmpty());
    EXPECT_TRUE(dialog.OkEnabled());
}

TEST(DialogsTest, EnterPasswordOkOnlyForTheExactText)
{
    // The dialog gets the encoded stored password, and OK comes on only for the exact text: case
    // and a trailing space both count.
    EnterPasswordDialog dialog(PasswordStore::Encode(QStringLiteral("Tulip")));
    EXPECT_FALSE(dialog.OkEnabled());
    QTest::keyClicks(dialog.Field(), QStringLiteral("tulip"));
    EXPECT_FALSE(dialog.OkEnabled());
    dialog.Field()->setText(QStringLiteral("Tulip"));
    EXPECT_TRUE(dialog.OkEnabled());
    dialog.Field()->setText(QStringLiteral("Tulip "));
    EXPECT_FALSE(dialog.OkEnabled());
}

TEST(DialogsTest, StartupScreenPreselectsTheRemoteModeOnlyForDefaultTwo)
{
    EXPECT_EQ(StartupDialog(ModeRemote).SelectedMode(), ModeRemote);
    EXPECT_EQ(StartupDialog(ModeConfiguration).SelectedMode(), ModeConfiguration);
    // Without a default mode, the configuration mode is preselected.
    EXPECT_EQ(StartupDialog(ModeNone).SelectedMode(), ModeConfiguration);
}

TEST(DialogsTest, AboutShowsTheVersion)
{
    EXPECT_EQ(AboutDialog::VersionText(), QStringLiteral("Version ") + QStringLiteral(ZEVPC_VERSION));
}

TEST(DialogsTest, CommunicationSettingsOkStoresTheChoice)
{
    QTemporaryDir dir;
    QSettings store(dir.filePath(QStringLiteral("s.ini")), QSettings::IniFormat);
    // Starting values are stored before the dialog is built, including a timeout that the dialog
    // does not show.
    CommSettings initial;
    initial.automaticSearch = true;
    initial.port = 4;
    initial.timeout = 700;
    SaveCommSettings(store, initial);

    // Detected ports 1, 4 and 7. Each item shows COMn beside /dev/ttyS(n-1); for example, port 4
    // appears as COM4 (/dev/ttyS3).
    CommSettingsDialog dialog(store, {1, 4, 7});
    EXPECT_EQ(dialog.PortBox()->currentText(), QStringLiteral("COM4 (/dev/ttyS3)"));
    EXPECT_TRUE(dialog.AutomaticButton()->isChecked());
    // Automatic search disables the port box.
    EXPECT_FALSE(dialog.PortBox()->isEnabled());
    EXPECT_EQ(dialog.BaudBox()->currentText(), QStringLiteral("115200"));

    // Switching to manual enables the port box; the values set next reach the store only through
    // accept.
    dialog.ManualButton()->setChecked(true);
    EXPECT_TRUE(dialog.PortBox()->isEnabled());
    dialog.PortBox()->setCurrentText(QStringLiteral("COM7 (/dev/ttyS6)"));
    dialog.BaudBox()->setCurrentText(QStringLiteral("230400"));
    dialog.AlwaysShowBox()->setChecked(true);
    dialog.accept();

    CommSettings stored;
    LoadCommSettings(store, stored);
    EXPECT_FALSE(stored.automaticSearch);
    EXPECT_EQ(stored.port, 7);
    // The choice of 230400 is stored as the high baud rate flag, not as a number.
    EXPECT_TRUE(stored.highBaudRate);
    EXPECT_TRUE(stored.alwaysShowDialog);
    EXPECT_EQ(stored.timeout, 700); // values the dialog does not show stay

    // Choosing the automatic search clears the check box.
    CommSettingsDialog again(store, std::vector<int>{});
    EXPECT_EQ(again.PortBox()->count(), 16); // no ports found: COM1..COM16
    again.AutomaticButton()->setChecked(true);
    EXPECT_FALSE(again.AlwaysShowBox()->isChecked());
    again.accept();
    LoadCommSettings(store, stored);
    EXPECT_TRUE(stored.automaticSearch);
    EXPECT_FALSE(stored.alwaysShowDialog);
}

// A virtual instrument's port is listed with the device it stands for, the
// device a link points to rather than the link.
TEST(DialogsTest, CommunicationSettingsListsTheDeviceBesideThePortNumber)
{
    QTemporaryDir dir;
    const QString device = dir.filePath(QStringLiteral("pts-3"));
    // An empty file is created here as the target of the link.
    QFile(device).open(QIODevice::WriteOnly);
    const QString link = dir.filePath(QStringLiteral("zev-sim-port"));
    ASSERT_TRUE(QFile::link(device, link));
    QSettings store(dir.filePath(QStringLiteral("s.ini")), QSettings::IniFormat);
    // The extra port is registered only while the dialog is built. Resetting the optional
    // afterwards shows that the dialog keeps the names it read at construction.
    std::optional<test::ScopedExtraPorts> ports(std::in_place, link);
    CommSettingsDialog dialog(store, {1, 225});
    ports.reset();
    EXPECT_EQ(dialog.PortBox()->itemText(0), QStringLiteral("COM1 (/dev/ttyS0)"));
    // canonicalFilePath resolves the link, so the item names the target file rather than the link.
    EXPECT_EQ(dialog.PortBox()->itemText(1), QStringLiteral("COM225 (%1)").arg(QFileInfo(device).canonicalFilePath()));

    dialog.ManualButton()->setChecked(true);
    dialog.PortBox()->setCurrentIndex(1);
    dialog.accept();
    CommSettings stored;
    LoadCommSettings(store, stored);
    // The stored port is the port number, not the item text.
    EXPECT_EQ(stored.port, 225);
}

TEST(DialogsTest, CommunicationSettingsSaysWhatTheAutomaticSearchDoes)
{
    QTemporaryDir dir;
    QSettings store(dir.filePath(QStringLiteral("s.ini")), QSettings::IniFormat);
    CommSettingsDialog dialog(store, {1, 4});
    // The note and the always-show box follow the chosen radio button: the box is disabled for
    // automatic search and enabled for manual.
    dialog.AutomaticButton()->setChecked(true);
    EXPECT_TRUE(dialog.SearchNote().contains(QStringLiteral("every serial port is searched")));
    EXPECT_FALSE(dialog.AlwaysShowBox()->isEnabled());
    dialog.ManualButton()->setChecked(true);
    EXPECT_TRUE(dialog.SearchNote().contains(QStringLiteral("port and baud rate above")));
    EXPECT_TRUE(dialog.AlwaysShowBox()->isEnabled());
}

} // namespace
} // namespace zev
