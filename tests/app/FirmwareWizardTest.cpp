// The Update Firmware wizard against the virtual bootloader (zev-sim --bootloader).
#include "ShellFixture.h"
#include "SimProcess.h"

#include "app/CMainFrame.h"
#include "app/FirmwareWizard.h"
#include "firmware/FirmwareMessages.h"
#include "link/CommSettings.h"
#include "link/InstrumentSession.h"
#include "link/SerialPortNames.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace zev::test {
namespace {

// Wizard page indices of the file selection, transfer and finish pages.
constexpr int kFilePage = 2;
constexpr int kTransferPage = 3;
constexpr int kFinishPage = 4;

// Builds an image whose byte i is (i*7 + i/251) mod 256, for example 0, 7 and 14 for the first
// bytes and 222 at i = 251. Neighbouring bytes differ by 7 or 8, so a shifted or cut transfer
// fails the comparison.
QByteArray Image(int size)
{
    QByteArray data(size, '\0');
    for (int i = 0; i < size; ++i)
        data[i] = char((i * 7 + i / 251) & 0xFF);
    return data;
}

// A wizard on its own settings file, aimed at one simulated port.
class WizardRun {
public:
    // Points the extra-port variable at the simulated device and stores a manual search on the
    // first extra port, so the wizard opens that port.
    explicit WizardRun(const QString& device)
        : m_store(m_dir.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat)
    {
        qputenv("ZEVPC_EXTRA_PORTS", device.toLocal8Bit());
        CommSettings comm;
        comm.automaticSearch = false;
        comm.alwaysShowDialog = false;
        comm.port = SerialPortNames::FirstExtraPort;
        SaveCommSettings(m_store, comm);
        // The licence file holds two lines; the file page shows them without the final newline.
        WriteFile(m_dir.filePath(QStringLiteral("license.txt")), "Licence line one\nLicence line two\n");
        services.store = &m_store;
        services.prompt = &prompt;
        services.communicationSettings = [] { return false; };
        services.licensePath = m_dir.filePath(QStringLiteral("license.txt"));
        // Wait limits in milliseconds: 10 s for the switch-on, 5 s for a programming line and 1 s
        // for a block answer. A test may change them before it builds the wizard.
        services.timing.switchOnWaitMs = 10000;
        services.timing.programmingLineMs = 5000;
        services.timing.blockAnswerMs = 1000;
    }
    // Removes the variable so that later tests do not see this device.
    ~WizardRun() { qunsetenv("ZEVPC_EXTRA_PORTS"); }

    QString Path(const QString& name) const { return m_dir.filePath(name); }

    // Filled in by the constructor and passed to each FirmwareWizard.
    FirmwareWizardServices services;
    ScriptedPrompt prompt;

private:
    QTemporaryDir m_dir;
    QSettings m_store;
};

TEST(FirmwareWizardTest, UpdateRunsThroughAllPagesToTheFinishPage)
{
    QTemporaryDir dir;
    const QString received = dir.filePath(QStringLiteral("received.dat"));
    // The simulated bootloader writes what it receives to the received file and switches on after
    // 1200 ms.
    SimProcess sim({"--bootloader", "--received-file", received, "--switch-on-delay-ms", "1200"});
    ASSERT_TRUE(sim.Start());
    WizardRun run(sim.Device());
    const QByteArray image = Image(3000);
    const QString imagePath = run.Path(QStringLiteral("zev.bin"));
    // A non-empty result is taken as a successful write.
    ASSERT_FALSE(WriteFile(imagePath, image).isEmpty());

    FirmwareWizard wizard(run.services);
    wizard.show();
    EXPECT_EQ(wizard.windowTitle(), QStringLiteral("Update Firmware"));
    // Two Next clicks pass the first two pages and reach the file page.
    wizard.NextButton()->click();
    wizard.NextButton()->click();
    ASSERT_EQ(wizard.CurrentIndex(), kFilePage);

    CFirmwarePage2& filePage = *wizard.FilePage();
    // Next stays off until the licence box is ticked.
    EXPECT_FALSE(wizard.NextButton()->isEnabled());
    EXPECT_EQ(filePage.LicenseBox()->toPlainText(), QStringLiteral("Licence line one\nLicence line two"));
    // A .txt name is refused by its extension with one message, and the wizard stays on the file
    // page.
    filePage.FileEdit()->setText(run.Path(QStringLiteral("zev.txt")));
    filePage.AgreeBox()->setChecked(true);
    EXPECT_TRUE(wizard.NextButton()->isEnabled());
    wizard.NextButton()->click();
    EXPECT_EQ(wizard.CurrentIndex(), kFilePage);
    EXPECT_EQ(run.prompt.asked, QStringList{firmware::OnlyImageFilesText()});
    // Clearing the licence box disables Next again.
    filePage.AgreeBox()->setChecked(false);
    EXPECT_FALSE(wizard.NextButton()->isEnabled());

    filePage.FileEdit()->setText(imagePath);
    filePage.AgreeBox()->setChecked(true);
    wizard.NextButton()->click();
    ASSERT_EQ(wizard.CurrentIndex(), kTransferPage);
    CFirmwarePage3& transferPage = *wizard.TransferPage();
    // The countdown starts at thirty seconds when the transfer page is entered.
    EXPECT_EQ(transferPage.CountdownLabel()->text(), QStringLiteral("00:30 min"));
    EXPECT_TRUE(wizard.CancelButton()->isEnabled());

    // Allows up to a minute for the transfer and programming against the simulator.
    ASSERT_TRUE(InstrumentSession::RunUntil([&] { return wizard.CurrentIndex() == kFinishPage; }, 60000))
        << "waiting for the wizard to reach its last page";
    if (const QString directory = qEnvironmentVariable("ZEV_SCREENSHOT_DIR"); !directory.isEmpty())
        wizard.grab().save(QDir(directory).filePath(QStringLiteral("firmware-finish.png")));
    EXPECT_EQ(transferPage.TransferBar()->value(), 100);
    EXPECT_EQ(transferPage.ProgrammingBar()->value(), 100);
    // The remaining time is still shown in the 00:ss form.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^00:\\d\\d min$")).match(transferPage.CountdownLabel()->text()).hasMatch());
    // Only the earlier extension message was asked; the run itself raised no prompt.
    EXPECT_EQ(run.prompt.asked.size(), 1) << run.prompt.asked.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(wizard.BackButton()->isEnabled());
    EXPECT_EQ(wizard.NextButton()->text(), QStringLiteral("&Finish"));

    QFile file(received);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The received file must begin with the image; any bytes after it are not checked.
    EXPECT_TRUE(file.readAll().startsWith(image));

    // Finish accepts the wizard.
    wizard.NextButton()->click();
    EXPECT_EQ(wizard.result(), int(QDialog::Accepted));
}

// Nobody answers the mode character in time: the message, then back to the file page.
TEST(FirmwareWizardTest, SilentUnitReturnsToTheFilePage)
{
    QTemporaryDir dir;
    // A switch-on delay of 600000 ms keeps the unit silent for the whole test, well past the 1500
    // ms wait set below.
    SimProcess sim({"--bootloader", "--received-file", dir.filePath(QStringLiteral("received.dat")),
                    "--switch-on-delay-ms", "600000"});
    ASSERT_TRUE(sim.Start());
    WizardRun run(sim.Device());
    // Changed before the wizard is built, so the wizard uses the short wait.
    run.services.timing.switchOnWaitMs = 1500;
    const QString imagePath = run.Path(QStringLiteral("zev.bin"));
    ASSERT_FALSE(WriteFile(imagePath, Image(200)).isEmpty());

    FirmwareWizard wizard(run.services);
    wizard.show();
    // SetCurrentIndex jumps straight to the file page and skips the first two pages.
    wizard.SetCurrentIndex(kFilePage);
    wizard.FilePage()->FileEdit()->setText(imagePath);
    wizard.FilePage()->AgreeBox()->setChecked(true);
    wizard.NextButton()->click();
    ASSERT_EQ(wizard.CurrentIndex(), kTransferPage);
    ASSERT_TRUE(InstrumentSession::RunUntil([&] { return wizard.CurrentIndex() == kFilePage; }, 20000))
        << "waiting for the wizard to go back to the file page";
    EXPECT_EQ(run.prompt.asked, QStringList{firmware::NoResponseText()});
    // Coming back clears the licence box, so the user must agree again before pressing Next.
    EXPECT_FALSE(wizard.FilePage()->AgreeBox()->isChecked());
    EXPECT_TRUE(wizard.isVisible());
}

// Cancel while waiting for the unit: the worker stops and sends the abort
// sequence, the wizard closes without a message.
TEST(FirmwareWizardTest, CancelWhileWaitingClosesTheWizard)
{
    QTemporaryDir dir;
    SimProcess sim({"--bootloader", "--received-file", dir.filePath(QStringLiteral("received.dat")),
                    "--switch-on-delay-ms", "600000"});
    ASSERT_TRUE(sim.Start());
    WizardRun run(sim.Device());
    const QString imagePath = run.Path(QStringLiteral("zev.bin"));
    WriteFile(imagePath, Image(200));

    FirmwareWizard wizard(run.services);
    wizard.show();
    wizard.SetCurrentIndex(kFilePage);
    wizard.FilePage()->FileEdit()->setText(imagePath);
    wizard.FilePage()->AgreeBox()->setChecked(true);
    wizard.NextButton()->click();
    ASSERT_EQ(wizard.CurrentIndex(), kTransferPage);
    // Running turns true once the transfer worker has started.
    ASSERT_TRUE(InstrumentSession::RunUntil([&] { return wizard.TransferPage()->Running(); }, 5000))
        << "waiting for the transfer to start";
    // The wait for the instrument is under way: its countdown has moved.
    const QString start = wizard.TransferPage()->CountdownLabel()->text();
    ASSERT_TRUE(InstrumentSession::RunUntil([&] { return wizard.TransferPage()->CountdownLabel()->text() != start; }, 5000))
        << "the countdown stays at " << start.toStdString();
    wizard.CancelButton()->click();
    // Cancel stops the worker at once, asks nothing because the unit has not answered, and rejects
    // the wizard.
    EXPECT_FALSE(wizard.TransferPage()->Running());
    EXPECT_EQ(wizard.result(), int(QDialog::Rejected));
    EXPECT_FALSE(wizard.isVisible());
    // ABORT reaches the simulator after the wizard has closed, so the test waits for it.
    ASSERT_TRUE(InstrumentSession::RunUntil(
        [&] { return sim.ReceivedCommands().contains(QStringLiteral("ABORT")); }, 5000))
        << "waiting for the instrument to receive ABORT";
    // Nothing was asked on the way, up to the end of the transfer.
    EXPECT_TRUE(run.prompt.asked.isEmpty()) << run.prompt.asked.join(QLatin1Char('|')).toStdString();
}

} // namespace
} // namespace zev::test
