// The Update Firmware wizard's buttons, file page and Cancel question.
#include "ShellFixture.h"
#include "SimProcess.h"

#include "app/CMainFrame.h"
#include "app/FirmwareWizard.h"
#include "firmware/FirmwareMessages.h"
#include "link/CommSettings.h"
#include "link/SerialPortNames.h"
#include "link/InstrumentSession.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace zev::test {
namespace {

constexpr int kFilePage = 2;
constexpr int kTransferPage = 3;

// A wizard on its own settings, aimed at one port (none: the transfer page
// finds no instrument and closes the wizard).
class Wizard {
public:
    explicit Wizard(const QString& device = QString())
        : m_store(m_dir.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat)
    {
        if (!device.isEmpty())
            qputenv("ZEVPC_EXTRA_PORTS", device.toLocal8Bit());
        CommSettings comm;
        comm.automaticSearch = false;
        comm.alwaysShowDialog = false;
        comm.port = SerialPortNames::FirstExtraPort;
        SaveCommSettings(m_store, comm);
        services.store = &m_store;
        services.prompt = &prompt;
        services.communicationSettings = [] { return false; };
        services.licensePath = WriteFile(m_dir.filePath(QStringLiteral("license.txt")), "Terms\n");
        services.timing.switchOnWaitMs = 10000;
        services.timing.programmingLineMs = 5000;
        services.timing.blockAnswerMs = 1000;
        wizard = std::make_unique<FirmwareWizard>(services);
        wizard->show();
    }
    ~Wizard()
    {
        wizard.reset();
        qunsetenv("ZEVPC_EXTRA_PORTS");
    }
    QString Path(const QString& name) const { return m_dir.filePath(name); }
    // Ticks the licence box and presses Next on the file page with `path`.
    void SubmitFile(const QString& path)
    {
        wizard->SetCurrentIndex(kFilePage);
        wizard->FilePage()->FileEdit()->setText(path);
        wizard->FilePage()->AgreeBox()->setChecked(true);
        wizard->NextButton()->click();
    }

    ScriptedPrompt prompt;
    FirmwareWizardServices services;
    std::unique_ptr<FirmwareWizard> wizard;

private:
    QTemporaryDir m_dir;
    QSettings m_store;
};

struct ButtonsOnPage {
    int page;
    bool back;
    bool next;
    const char* nextText;
    bool cancel;
};

// Back, Next and Finish follow the page's place in the wizard: no Back on the
// first page, Finish only on the last; the file page waits for the licence
// box, the transfer page offers only Cancel, the finish page only Finish.
TEST(FirmwareWizardPagesTest, ButtonsFollowThePagePosition)
{
    const ButtonsOnPage expected[] = {
        {0, false, true, "&Next >", true},
        {1, true, true, "&Next >", true},
        {2, true, false, "&Next >", true},
        {3, false, false, "&Next >", true},
        {4, false, true, "&Finish", false},
    };
    Wizard run;
    for (const ButtonsOnPage& page : expected) {
        SCOPED_TRACE(page.page);
        // Pages are entered as the wizard enters them; the first is current from the start.
        if (page.page > 0)
            run.wizard->SetCurrentIndex(page.page);
        FirmwareWizard& wizard = *run.wizard;
        ASSERT_EQ(wizard.CurrentIndex(), page.page);
        EXPECT_EQ(wizard.BackButton()->isEnabled(), page.back);
        EXPECT_EQ(wizard.NextButton()->isEnabled(), page.next);
        EXPECT_EQ(wizard.NextButton()->text(), QLatin1String(page.nextText));
        EXPECT_EQ(wizard.CancelButton()->isEnabled(), page.cancel);
    }
}

TEST(FirmwareWizardPagesTest, FileThatDoesNotExistIsRefusedOnItsPage)
{
    Wizard run;
    const QString missing = run.Path(QStringLiteral("missing.bin"));
    run.SubmitFile(missing);
    EXPECT_EQ(run.wizard->CurrentIndex(), kFilePage);
    EXPECT_EQ(run.prompt.asked, QStringList{firmware::MissingImageText(missing)});
    EXPECT_TRUE(run.prompt.asked.value(0).contains(missing));
    EXPECT_TRUE(run.wizard->isVisible());
}

TEST(FirmwareWizardPagesTest, FileFieldHasALabel)
{
    Wizard run;
    run.wizard->SetCurrentIndex(kFilePage);
    QLineEdit* field = run.wizard->FilePage()->FileEdit();
    bool labelled = false;
    for (const QLabel* label : run.wizard->FilePage()->findChildren<QLabel*>())
        labelled = labelled || (label->buddy() == field && !label->text().isEmpty());
    EXPECT_TRUE(labelled);
}

// The licence text beside the program: one line per paragraph (the box wraps
// them to its width) and the check box named by its own text.
TEST(FirmwareWizardPagesTest, ShippedLicenceNamesTheCheckBoxAndWrapsInTheBox)
{
    QFile file(QStringLiteral(ZEV_LICENSE_FILE));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString text = QString::fromUtf8(file.readAll());
    Wizard run;
    const QString box = run.wizard->FilePage()->AgreeBox()->text().remove(QLatin1Char('&'));
    EXPECT_TRUE(text.contains(QLatin1Char('"') + box + QLatin1Char('"'))) << box.toStdString();
    for (const QString& paragraph : text.split(QStringLiteral("\n\n")))
        EXPECT_FALSE(paragraph.trimmed().contains(QLatin1Char('\n'))) << paragraph.toStdString();
}

TEST(FirmwareWizardPagesTest, PercentageSitsInTheMiddleOfTheBars)
{
    Wizard run;
    for (const QProgressBar* bar : {run.wizard->TransferPage()->TransferBar(), run.wizard->TransferPage()->ProgrammingBar()}) {
        EXPECT_TRUE(bar->isTextVisible());
        EXPECT_EQ(bar->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    }
}

// Once the unit has answered, Cancel asks before it aborts the programming;
// "No" lets the transfer go on, "Yes" aborts it.
TEST(FirmwareWizardPagesTest, CancelDuringTheTransferAsksFirst)
{
    QTemporaryDir dir;
    SimProcess sim({"--bootloader", "--received-file", dir.filePath(QStringLiteral("received.dat")),
                    "--switch-on-delay-ms", "300", "--line-rate", "19200"});
    ASSERT_TRUE(sim.Start());
    Wizard run(sim.Device());
    const QString image = WriteFile(run.Path(QStringLiteral("zev.bin")), QByteArray(40000, '\x5A'));
    run.SubmitFile(image);
    ASSERT_EQ(run.wizard->CurrentIndex(), kTransferPage);
    CFirmwarePage3& page = *run.wizard->TransferPage();
    ASSERT_TRUE(InstrumentSession::RunUntil([&] { return page.TransferBar()->isEnabled(); }, 10000))
        << "waiting for the transfer progress bar to come on";

    run.prompt.answer = PromptAnswer::No;
    run.wizard->CancelButton()->click();
    EXPECT_EQ(run.prompt.asked, QStringList{firmware::CancelProgrammingQuestion()});
    EXPECT_TRUE(page.Running());
    EXPECT_TRUE(run.wizard->isVisible());
    EXPECT_EQ(run.wizard->CurrentIndex(), kTransferPage);

    run.prompt.answer = PromptAnswer::Yes;
    run.wizard->CancelButton()->click();
    EXPECT_EQ(run.prompt.asked.size(), 2);
    EXPECT_FALSE(page.Running());
    EXPECT_EQ(run.wizard->result(), int(QDialog::Rejected));
    ASSERT_TRUE(InstrumentSession::RunUntil(
        [&] { return sim.ReceivedCommands().contains(QStringLiteral("ABORT")); }, 5000))
        << "waiting for the instrument to receive ABORT";
}

} // namespace
} // namespace zev::test
