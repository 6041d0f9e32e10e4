// Updating the instrument's firmware from the program's own Device menu: the
// wizard page by page, the unit switched on while the program waits, the image
// sent to its bootloader and programmed; afterwards the program connects to
// the restarted unit as before. Cancelled while the flash is being written,
// the update can simply be started again.
#include "JourneyProgram.h"
#include "SimProcess.h"
#include "ScopedExtraPorts.h"

#include "app/CMainFrame.h"
#include "app/CommandIds.h"
#include "app/FirmwareWizard.h"
#include "core/WorkingMode.h"
#include "remote/DisplayModel.h"
#include "remote/RemoteOperation.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using namespace zev;
using namespace zev::test;

namespace {

constexpr int kFilePage = 2;
constexpr int kTransferPage = 3;
constexpr int kFinishPage = 4;

// An image of several flash blocks of the virtual unit, so the programming
// bar has steps between its start and its end.
constexpr int kImageSize = 5000;
constexpr int kFlashBlockSize = 1024;

QByteArray Image()
{
    QByteArray data(kImageSize, '\0');
    for (int i = 0; i < kImageSize; ++i)
        data[i] = char((i * 13 + i / 256) & 0xFF);
    return data;
}

bool WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The texts of the wizard's header, title first.
QStringList HeaderTexts(const QDialog& wizard)
{
    QStringList texts;
    if (auto* header = wizard.findChild<QWidget*>(QStringLiteral("wizardHeader"))) {
        for (QLabel* label : header->findChildren<QLabel*>())
            texts << label->text();
    }
    return texts;
}

// The user at the "Update Firmware" wizard: reads the warning and the steps,
// picks the image and accepts the licence, switches the unit on when asked,
// and presses Finish at the end. `cancelWhen` makes them press Cancel on the
// transfer page instead, once it holds.
class FirmwareWizardUser {
public:
    FirmwareWizardUser(QString image, QString switchOnFile)
        : m_image(std::move(image)), m_switchOnFile(std::move(switchOnFile))
    {
    }

    void operator()(QDialog& dialog)
    {
        auto* wizard = qobject_cast<FirmwareWizard*>(&dialog);
        if (wizard == nullptr) {
            otherDialogs << dialog.windowTitle();
            dialog.reject();
            return;
        }
        switch (wizard->CurrentIndex()) {
        case kFilePage:
            // Back here means the transfer gave up: the user gives up too.
            if (++fileVisits > 1)
                return wizard->CancelButton()->click();
            licence = wizard->FilePage()->LicenseBox()->toPlainText();
            wizard->FilePage()->FileEdit()->setText(m_image);
            wizard->FilePage()->AgreeBox()->setChecked(true);
            return wizard->NextButton()->click();
        case kTransferPage:
            return OnTransferPage(*wizard);
        case kFinishPage:
            JourneyProgram::SaveShot(QStringLiteral("firmware-finish"), *wizard);
            finishHeader = HeaderTexts(*wizard);
            finishTexts.clear();
            for (QLabel* label : wizard->findChildren<QLabel*>()) {
                if (label->isVisible())
                    finishTexts << label->text();
            }
            finishButton = wizard->NextButton()->text();
            return wizard->NextButton()->click();
        default:
            if (wizard->NextButton()->isEnabled())
                wizard->NextButton()->click();
        }
    }

    QStringList otherDialogs;
    int fileVisits = 0;
    QString licence;
    QString countdownAtStart;
    std::vector<int> transferValues;
    std::vector<int> programmingValues;
    QStringList finishHeader;
    QStringList finishTexts;
    QString finishButton;
    bool cancelled = false;
    std::function<bool(const CFirmwarePage3&)> cancelWhen;

private:
    void OnTransferPage(FirmwareWizard& wizard)
    {
        CFirmwarePage3& page = *wizard.TransferPage();
        if (!m_watching) {
            // Every value the bars take, from the first.
            m_watching = true;
            countdownAtStart = page.CountdownLabel()->text();
            QObject::connect(page.TransferBar(), &QProgressBar::valueChanged,
                             [this](int value) { transferValues.push_back(value); });
            QObject::connect(page.ProgrammingBar(), &QProgressBar::valueChanged,
                             [this](int value) { programmingValues.push_back(value); });
        }
        if (!m_programmingShot && page.ProgrammingBar()->value() > 10 && page.ProgrammingBar()->value() < 100) {
            m_programmingShot = true;
            JourneyProgram::SaveShot(QStringLiteral("firmware-programming"), wizard);
        }
        // The page asks for the unit to be switched on; the user does so.
        if (!QFile::exists(m_switchOnFile) && page.Running())
            WriteBytes(m_switchOnFile, "on");
        if (cancelWhen && !cancelled && cancelWhen(page)) {
            // Pressing Cancel runs on while the transfer ends; once is enough.
            cancelled = true;
            wizard.CancelButton()->click();
        }
    }

    QString m_image;
    QString m_switchOnFile;
    bool m_watching = false;
    bool m_programmingShot = false;
};

// The program's dialogs answered by `user`, who stays as long as the program may ask.
std::function<void(QDialog&)> Answering(const std::shared_ptr<FirmwareWizardUser>& user)
{
    return [user](QDialog& dialog) { (*user)(dialog); };
}

QStringList BootloaderArguments(const QString& receivedFile, const QString& switchOnFile, QStringList more = {})
{
    return QStringList{"--bootloader", "--restart-as-instrument", "--received-file", receivedFile,
                       "--switch-on-file", switchOnFile, "--flash-block-size", QString::number(kFlashBlockSize)}
           + more;
}

// What the bootloader logged in the given order, each after the one before.
bool InOrder(const QStringList& log, const QStringList& events)
{
    qsizetype from = 0;
    for (const QString& event : events) {
        from = log.indexOf(event, from);
        if (from < 0)
            return false;
        ++from;
    }
    return true;
}

// The live signal, switched on from the toolbar, shows the unit's live data.
::testing::AssertionResult ConnectsAndShowsLive(JourneyProgram& program)
{
    if (!JourneyProgram::WaitFor([&] { return program.Click(cmd_id::LiveSignal); }, 10000))
        return ::testing::AssertionFailure() << "Live Signal cannot be clicked";
    RemoteOperation* remote = program.App().Remote();
    if (remote == nullptr)
        return ::testing::AssertionFailure() << "no remote window";
    if (!JourneyProgram::WaitFor([&] { return remote->Model().ShowsLive(); }))
        return ::testing::AssertionFailure() << "no live data; boxes: " << program.prompt.asked.join(" | ").toStdString();
    return ::testing::AssertionSuccess();
}

} // namespace

TEST(FirmwareJourney, UpdateFromTheDeviceMenuProgramsTheImageAndTheUnitConnectsAfterwards)
{
    JourneyProgram program;
    const QString received = program.FilePath(QStringLiteral("received.dat"));
    const QString switchOn = program.FilePath(QStringLiteral("switched-on"));
    SimProcess sim(BootloaderArguments(received, switchOn));
    ASSERT_TRUE(sim.Start());
    ScopedExtraPorts ports(sim.Device());
    const QByteArray image = Image();
    const QString imagePath = program.FilePath(QStringLiteral("zev-1.6.0.bin"));
    ASSERT_TRUE(WriteBytes(imagePath, image));

    auto userAtWizard = std::make_shared<FirmwareWizardUser>(imagePath, switchOn);
    const FirmwareWizardUser& user = *userAtWizard;
    program.answerDialog = Answering(userAtWizard);
    program.dialogs.chosenMode = ModeRemote;
    ASSERT_TRUE(program.Start());
    ASSERT_TRUE(program.Click(cmd_id::UpdateFirmware));
    program.answerDialog = nullptr;

    EXPECT_EQ(program.dialogsShown.value(0), QStringLiteral("Update Firmware"));
    EXPECT_EQ(user.fileVisits, 1) << "boxes: " << program.prompt.asked.join(" | ").toStdString();
    EXPECT_FALSE(user.licence.trimmed().isEmpty()) << "the licence terms are not shown";
    EXPECT_EQ(user.countdownAtStart, QStringLiteral("00:30 min"));
    // The unit received the whole image, as a firmware image, and programmed it.
    const QStringList log = sim.ReceivedCommands();
    EXPECT_TRUE(InOrder(log, {"MODE d", "EOT", "PROGRAMMED", "RESTART"})) << log.join(" | ").toStdString();
    const QByteArray got = ReadFile(received);
    EXPECT_TRUE(got.startsWith(image)) << got.size() << " bytes received";
    EXPECT_EQ(got.mid(image.size()), QByteArray(got.size() - image.size(), 0x1A));
    EXPECT_FALSE(log.contains(QStringLiteral("ABORT")));
    // Both bars ran up to their end without going back, the programming bar
    // through the erasing and writing of the flash.
    ASSERT_FALSE(user.transferValues.empty());
    EXPECT_EQ(user.transferValues.back(), 100);
    EXPECT_TRUE(std::is_sorted(user.transferValues.begin(), user.transferValues.end()));
    ASSERT_FALSE(user.programmingValues.empty());
    EXPECT_EQ(user.programmingValues.back(), 100);
    EXPECT_TRUE(std::is_sorted(user.programmingValues.begin(), user.programmingValues.end()));
    EXPECT_GE(std::count_if(user.programmingValues.begin(), user.programmingValues.end(),
                            [](int v) { return v > 10 && v < 100; }),
              4);
    // The closing message, and no box on the way.
    EXPECT_EQ(user.finishHeader,
              (QStringList{"Firmware Update Complete",
                           "The binary file has been successfully transferred and programmed on the device."}));
    EXPECT_TRUE(user.finishTexts.contains(QStringLiteral("To close this wizard, click Finish.")));
    EXPECT_EQ(user.finishButton, QStringLiteral("&Finish"));
    EXPECT_TRUE(program.prompt.asked.isEmpty()) << program.prompt.asked.join(" | ").toStdString();
    EXPECT_TRUE(user.otherDialogs.isEmpty()) << user.otherDialogs.join(" | ").toStdString();

    // The unit runs its new firmware; the program connects to it as before.
    EXPECT_TRUE(ConnectsAndShowsLive(program));
    const QStringList after = sim.ReceivedCommands().mid(sim.ReceivedCommands().indexOf(QStringLiteral("RESTART")));
    EXPECT_TRUE(after.contains(QStringLiteral("DEV_INFO?"))) << after.join(" | ").toStdString();
}

TEST(FirmwareJourney, CancelWhileProgrammingLeavesTheProgramReadyForAnotherUpdate)
{
    JourneyProgram program;
    const QString received = program.FilePath(QStringLiteral("received.dat"));
    const QString switchOn = program.FilePath(QStringLiteral("switched-on"));
    // The flash is written slowly enough to be cancelled half way.
    SimProcess sim(BootloaderArguments(received, switchOn, {"--programming-pause-ms", "250"}));
    ASSERT_TRUE(sim.Start());
    ScopedExtraPorts ports(sim.Device());
    const QString imagePath = program.FilePath(QStringLiteral("zev-1.6.0.bin"));
    ASSERT_TRUE(WriteBytes(imagePath, Image()));

    auto firstUser = std::make_shared<FirmwareWizardUser>(imagePath, switchOn);
    const FirmwareWizardUser& first = *firstUser;
    firstUser->cancelWhen = [](const CFirmwarePage3& page) {
        return page.ProgrammingBar()->value() > 10 && page.ProgrammingBar()->value() < 90;
    };
    program.answerDialog = Answering(firstUser);
    program.dialogs.chosenMode = ModeRemote;
    ASSERT_TRUE(program.Start());
    ASSERT_TRUE(program.Click(cmd_id::UpdateFirmware));
    program.answerDialog = nullptr;
    ASSERT_TRUE(first.cancelled) << "the programming was not seen under way";
    // Asked once whether to abort; the unit heard the abort before it had
    // written its flash; the window is back, and nothing else was said.
    EXPECT_EQ(program.prompt.questions.size(), 1);
    EXPECT_TRUE(program.prompt.texts.isEmpty()) << program.prompt.texts.join(" | ").toStdString();
    EXPECT_TRUE(sim.WaitForCommand(QStringLiteral("ABORT"), 10000));
    EXPECT_FALSE(sim.ReceivedCommands().contains(QStringLiteral("PROGRAMMED")));
    EXPECT_TRUE(first.finishHeader.isEmpty());

    // The update from the menu again, this time to its end.
    auto secondUser = std::make_shared<FirmwareWizardUser>(imagePath, switchOn);
    const FirmwareWizardUser& second = *secondUser;
    program.answerDialog = Answering(secondUser);
    program.prompt.asked.clear();
    ASSERT_TRUE(program.Click(cmd_id::UpdateFirmware));
    program.answerDialog = nullptr;
    EXPECT_EQ(second.finishHeader.value(0), QStringLiteral("Firmware Update Complete"))
        << "boxes: " << program.prompt.asked.join(" | ").toStdString();
    EXPECT_TRUE(sim.ReceivedCommands().contains(QStringLiteral("PROGRAMMED")));
    EXPECT_TRUE(ReadFile(received).startsWith(Image()));
    EXPECT_TRUE(ConnectsAndShowsLive(program));
}
