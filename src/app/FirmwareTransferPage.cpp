/*
 * Runs the transfer page of the update wizard. On activation it resets its bars and countdown. On
 * the next event-loop turn it loads the communication settings, opens the ports (letting the user
 * correct the settings until the ports open or the dialog is cancelled) and starts a
 * FirmwareTransfer worker. The worker's progress codes set which of the three steps is enabled and
 * update the countdown, estimate and bars. Its final codes end the worker and send the wizard to
 * the file page or the finish page, or close it. m_finished stops progress and errors from being
 * handled once the page has ended the transfer.
 */
#include "FirmwareTransferPage.h"

#include "core/Prompt.h"
#include "firmware/FirmwareMessages.h"
#include "firmware/FirmwarePorts.h"
#include "firmware/FirmwareProgress.h"
#include "link/CommSettings.h"

#include <QEventLoop>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>

namespace zev {

namespace {
// Wizard page indices: a missing instrument sends the user back to file selection, and success
// goes to the finish page.
constexpr int kFileSelectionPage = 2;
constexpr int kFinishPage = 4;
constexpr int kSwitchOnSeconds = 30;
} // namespace

CFirmwarePage3::CFirmwarePage3(const FirmwareWizardServices& services, std::function<QString()> imagePath,
                               QWidget* parent)
    : CWizardPage(tr("Binary File Transfer"), tr("The selected file is now being transferred to the device."), parent),
      m_services(services), m_imagePath(std::move(imagePath))
{
    m_step1 = new QLabel(tr("1. Please switch on the unit."), this);
    m_countdownCaption = new QLabel(tr("Time remaining:"), this);
    m_countdown = new QLabel(this);
    m_countdown->setObjectName(QStringLiteral("countdown"));
    m_step2 = new QLabel(tr("2. Transferring..."), this);
    m_transferBar = new QProgressBar(this);
    m_transferBar->setObjectName(QStringLiteral("transferBar"));
    m_estimateCaption = new QLabel(tr("Estimated time remaining:"), this);
    m_estimate = new QLabel(this);
    m_estimate->setObjectName(QStringLiteral("estimate"));
    m_step3 = new QLabel(tr("3. Programming..."), this);
    m_programmingBar = new QProgressBar(this);
    m_programmingBar->setObjectName(QStringLiteral("programmingBar"));
    // The percentage sits in the middle of the bar, where the style leaves it room.
    for (QProgressBar* bar : {m_transferBar, m_programmingBar}) {
        bar->setAlignment(Qt::AlignCenter);
        bar->setTextVisible(true);
    }
    m_transferBar->setAccessibleName(tr("Transfer progress"));
    m_programmingBar->setAccessibleName(tr("Programming progress"));

    auto* layout = new QGridLayout(this);
    layout->addWidget(m_step1, 0, 0, 1, 2);
    layout->addWidget(m_countdownCaption, 1, 0);
    layout->addWidget(m_countdown, 1, 1);
    layout->setRowMinimumHeight(2, 12);
    layout->addWidget(m_step2, 3, 0, 1, 2);
    layout->addWidget(m_transferBar, 4, 0, 1, 2);
    layout->addWidget(m_estimateCaption, 5, 0);
    layout->addWidget(m_estimate, 5, 1);
    layout->setRowMinimumHeight(6, 12);
    layout->addWidget(m_step3, 7, 0, 1, 2);
    layout->addWidget(m_programmingBar, 8, 0, 1, 2);
    layout->setRowStretch(9, 1);
    layout->setColumnStretch(1, 1);
}

CFirmwarePage3::~CFirmwarePage3()
{
    // Marks the transfer over before destroying it, so OnProgress and the failure handler do
    // nothing from here on.
    m_finished = true;
    m_transfer.reset();
}

void CFirmwarePage3::OnSetActive()
{
    m_transferBar->setRange(0, 100);
    m_transferBar->setValue(0);
    m_programmingBar->setRange(0, 100);
    m_programmingBar->setValue(0);
    m_countdownTemplate = tr("00:%1 min");
    m_estimateTemplate = tr("%1:%2 min");
    // The countdown is padded to two digits with zeros: 30 shows "00:30 min" and 5 would show
    // "00:05 min".
    m_countdown->setText(m_countdownTemplate.arg(kSwitchOnSeconds, 2, 10, QLatin1Char('0')));
    m_estimate->clear();
    EnableStep(1);
    SetButtons(false, false, true);
    // The page is shown before the ports are opened and the messages appear.
    QTimer::singleShot(0, this, &CFirmwarePage3::StartTransfer);
}

void CFirmwarePage3::EnableStep(int step)
{
    m_step = step;
    for (QWidget* w : {static_cast<QWidget*>(m_step1), static_cast<QWidget*>(m_countdownCaption),
                       static_cast<QWidget*>(m_countdown)})
        w->setEnabled(step == 1);
    for (QWidget* w : {static_cast<QWidget*>(m_step2), static_cast<QWidget*>(m_transferBar),
                       static_cast<QWidget*>(m_estimateCaption), static_cast<QWidget*>(m_estimate)})
        w->setEnabled(step == 2);
    m_step3->setEnabled(step == 3);
    m_programmingBar->setEnabled(step == 3);
}

void CFirmwarePage3::StartTransfer()
{
    // Ignores a timer that fires after the page has been left or the wizard is gone, and a second
    // start while a transfer runs.
    if (Wizard() == nullptr || Wizard()->CurrentPage() != this || Running())
        return;
    Prompt& prompt = *m_services.prompt;
    CommSettings settings;
    LoadCommSettings(*m_services.store, settings);
    // Only with manual port choice and the always-show option must the user confirm the settings
    // first; a cancel closes the wizard, and otherwise the settings are read again from the store
    // after the dialog.
    if (!settings.automaticSearch && settings.alwaysShowDialog) {
        if (!m_services.communicationSettings || !m_services.communicationSettings())
            return CloseWizard();
        LoadCommSettings(*m_services.store, settings);
    }

    SerialLinks ports;
    // Repeats until the ports open. Each failure shows its reason and offers the settings dialog;
    // cancelling it, or having no dialog, closes the wizard.
    for (;;) {
        const PortOpenResult result = OpenFirmwarePorts(settings, ports);
        if (result == PortOpenResult::Opened)
            break;
        prompt.ShowError(PortOpenText(result));
        if (!m_services.communicationSettings || !m_services.communicationSettings())
            return CloseWizard();
        LoadCommSettings(*m_services.store, settings);
    }

    // The image path is read only now, from the file page's current text; the opened ports move
    // into the transfer.
    m_transfer = std::make_unique<FirmwareTransfer>(m_imagePath(), std::move(ports), settings.BaudRate(),
                                                    m_services.timing);
    connect(m_transfer.get(), &FirmwareTransfer::progress, this, &CFirmwarePage3::OnProgress);
    connect(m_transfer.get(), &FirmwareTransfer::failed, this, [this](const QString& message) {
        if (!m_finished)
            m_services.prompt->ShowError(message);
    });
    // Cleared only after the signals are connected, so Running() turns true just before the worker
    // starts.
    m_finished = false;
    // If the worker cannot start, the page is marked finished before the reset so nothing more
    // from it is shown; then an internal error is reported and the wizard closed.
    if (!m_transfer->start()) {
        m_finished = true;
        m_transfer.reset(); // closes the ports
        prompt.ShowError(firmware::InternalErrorText());
        CloseWizard();
    }
}

void CFirmwarePage3::OnProgress(int code, int value)
{
    if (m_finished)
        return;
    switch (code) {
    case SwitchOnSecondsLeft:
        m_countdown->setText(m_countdownTemplate.arg(value, 2, 10, QLatin1Char('0')));
        break;
    case InstrumentFound:
        EnableStep(2);
        break;
    case TransferEstimate:
        // The estimate packs minutes in the high 16 bits and seconds in the low 16: value
        // 0x00020007 shows "02:07 min".
        m_estimate->setText(m_estimateTemplate.arg(value >> 16, 2, 10, QLatin1Char('0'))
                                .arg(value & 0xFFFF, 2, 10, QLatin1Char('0')));
        break;
    case TransferPercent:
        m_transferBar->setValue(value);
        break;
    case TransferDone:
        EnableStep(3);
        break;
    case ProgrammingPercent:
        m_programmingBar->setValue(value);
        break;
    // For each final code the worker is joined and dropped before the wizard changes page, so the
    // page being left has no transfer running.
    case NoInstrument:
        EndTransfer();
        Wizard()->SetCurrentIndex(kFileSelectionPage);
        break;
    case UpdateComplete:
        EndTransfer();
        Wizard()->SetCurrentIndex(kFinishPage);
        break;
    case UpdateAborted:
        EndTransfer();
        CloseWizard();
        break;
    default:
        break;
    }
}

// The worker has closed its ports before its final code; only the thread is left.
void CFirmwarePage3::EndTransfer()
{
    // Set first so codes still queued from the worker are ignored once the page moves on.
    m_finished = true;
    if (m_transfer) {
        m_transfer->wait();
        m_transfer.reset();
    }
}

bool CFirmwarePage3::OnCancel()
{
    // Once the unit has answered, cancelling aborts its programming: ask first.
    // While the page still waits for the unit nothing has been sent yet.
    if (Running() && m_step > 1) {
        const bool abort = m_services.prompt->Ask(firmware::CancelProgrammingQuestion(), PromptIcon::Warning,
                                                  PromptButtons::YesNo) == PromptAnswer::Yes;
        // A transfer that ended while the question was open shows its own outcome.
        if (!abort || !Running())
            return false;
    }
    // From here the page ignores further codes. It asks the worker to cancel and waits for its
    // final code before joining the thread, so the abort sequence is sent before the transfer is
    // destroyed.
    m_finished = true;
    if (m_transfer) {
        m_transfer->cancel();
        WaitForFinalCode();
        m_transfer->wait();
        m_transfer.reset();
    }
    return true;
}

// The worker sends the abort sequence before it ends, which takes a while on
// a slow line: the window is served meanwhile (paint and timers, no input).
void CFirmwarePage3::WaitForFinalCode()
{
    QEventLoop loop;
    connect(m_transfer.get(), &FirmwareTransfer::progress, &loop, [&loop](int code, int) {
        // Any of the three final codes ends the wait; other codes are passed over here, and
        // OnProgress ignores them too because m_finished is set.
        if (code == NoInstrument || code == UpdateComplete || code == UpdateAborted)
            loop.quit();
    });
    // The flag is set before the final code is sent: checked after connecting,
    // no final code is missed.
    if (!m_transfer->hasEnded())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
}

void CFirmwarePage3::CloseWizard()
{
    // Rejects from a zero-delay timer so the wizard is not closed inside this page's own handlers;
    // a missing wizard is skipped.
    if (CGenericWizardDlg* wizard = Wizard())
        QTimer::singleShot(0, wizard, &CGenericWizardDlg::reject);
}

} // namespace zev
