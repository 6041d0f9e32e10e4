#include "app/CommSettingsDialog.h"
#include "app/PasswordDialogs.h"
#include "app/StartupDialog.h"
#include "app/AboutDialog.h"
#include "core/PasswordStore.h"
#include "core/WorkingMode.h"
#include "link/CommSettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace zev {
namespace {

TEST(DialogsTest, EditPasswordOkOnlyWhileBothFieldsAreEqual)
{
    EditPasswordDialog dialog;
    EXPECT_TRUE(dialog.OkEnabled()); // two empty fields remove the password
    QTest::keyClicks(dialog.PasswordField(), QStringLiteral("Sonde"));
    EXPECT_FALSE(dialog.OkEnabled());
    QTest::keyClicks(dialog.ConfirmField(), QStringLiteral("Sond"));
    EXPECT_FALSE(dialog.OkEnabled());
    QTest::keyClicks(dialog.ConfirmField(), QStringLiteral("e"));
    EXPECT_TRUE(dialog.OkEnabled());
    QTest::keyClicks(dialog.ConfirmField(), QStringLiteral("x"));
    EXPECT_FALSE(dialog.OkEnabled());
    EXPECT_EQ(dialog.PasswordField()->echoMode(), QLineEdit::Password);
    EXPECT_EQ(dialog.PasswordField()->maxLength(), 20);
}

TEST(DialogsTest, EnterPasswordOkOnlyForTheExactText)
{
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
    CommSettings initial;
    initial.automaticSearch = true;
    initial.port = 4;
    initial.timeout = 700;
    SaveCommSettings(store, initial);

    CommSettingsDialog dialog(store, {1, 4, 7});
    EXPECT_EQ(dialog.PortBox()->currentText(), QStringLiteral("COM4"));
    EXPECT_TRUE(dialog.AutomaticButton()->isChecked());
    EXPECT_FALSE(dialog.PortBox()->isEnabled());
    EXPECT_EQ(dialog.BaudBox()->currentText(), QStringLiteral("115200"));

    dialog.ManualButton()->setChecked(true);
    EXPECT_TRUE(dialog.PortBox()->isEnabled());
    dialog.PortBox()->setCurrentText(QStringLiteral("COM7"));
    dialog.BaudBox()->setCurrentText(QStringLiteral("230400"));
    dialog.AlwaysShowBox()->setChecked(true);
    dialog.accept();

    CommSettings stored;
    LoadCommSettings(store, stored);
    EXPECT_FALSE(stored.automaticSearch);
    EXPECT_EQ(stored.port, 7);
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

} // namespace
} // namespace zev
