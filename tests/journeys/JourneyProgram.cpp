/*
 * Hosts the real application and plays its user. The constructor moves every settings path into a
 * temporary folder and starts a 50 ms timer whose AnswerOpenDialog answers the modal dialog that
 * is open: file dialogs from the fileNames queue, and others through answerDialog or default
 * rules. Because that timer also fires inside a modal dialog's own loop, Click can trigger a
 * command synchronously and still get its dialogs answered. Start builds the program through
 * CreateProgram with the scripted prompt, dialogs and starter, and Exit closes the window and
 * destroys it. WaitFor, PinBar and SaveShot help journeys drive and look at it.
 */
#include "JourneyProgram.h"

#include "app/CMainFrame.h"
#include "app/ControlBars.h"
#include "app/ProgramStart.h"
#include "ui/config/CConfigView.h"
#include "ui/config/ImportDialog.h"

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QDir>
#include <QDockWidget>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QThread>
#include <QToolButton>

namespace zev::test {

JourneyProgram::JourneyProgram()
{
    // Every settings file the program could reach lies in this journey's folder.
    for (auto format : {QSettings::NativeFormat, QSettings::IniFormat}) {
        // Both formats and both scopes are set, so no QSettings falls back to the machine's real
        // locations.
        QSettings::setPath(format, QSettings::UserScope, m_dir.filePath(QStringLiteral("settings")));
        QSettings::setPath(format, QSettings::SystemScope, m_dir.filePath(QStringLiteral("system")));
    }
    // Every question the prompt asks is answered Yes unless a journey changes it.
    prompt.answer = PromptAnswer::Yes;
    // Modal dialogs run their own event loop, in which this timer goes on.
    m_answerer.setInterval(50);
    QObject::connect(&m_answerer, &QTimer::timeout, [this] { AnswerOpenDialog(); });
    m_answerer.start();
}

JourneyProgram::~JourneyProgram()
{
    // m_app is set only after a successful Start and cleared by Exit, so the exit sequence runs at
    // most once.
    if (m_app)
        Exit();
}

bool JourneyProgram::Start(const QStringList& arguments)
{
    // A QApplication must exist before Start, because the cast result is used without a check.
    SetUpProgramIdentity(*qobject_cast<QApplication*>(QCoreApplication::instance()));
    m_settings = std::make_unique<AppSettings>();
    m_app = CreateProgram(*m_settings, {&prompt, &dialogs, &starter, {}});
    // A failed start still runs the exit sequence and drops the program, so App and Frame must not
    // be used after it; Start may be called again.
    if (!m_app->InitInstance(arguments)) {
        m_app->ExitInstance();
        m_app.reset();
        return false;
    }
    return true;
}

void JourneyProgram::Exit()
{
    if (CMainFrame* frame = m_app->MainFrame())
        frame->close();
    // Widgets scheduled for deletion by closing the window are destroyed before the exit sequence
    // runs.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_app->ExitInstance();
    m_app.reset();
    // The settings are dropped after the program that was built on them.
    m_settings.reset();
}

CMainFrame& JourneyProgram::Frame()
{
    // Needs a started program with a main window; nothing here is checked.
    return *m_app->MainFrame();
}

CConfigView* JourneyProgram::ConfigView()
{
    // Unlike Frame, this returns null when the program is not started or has no window.
    return m_app && m_app->MainFrame() ? qobject_cast<CConfigView*>(m_app->MainFrame()->View()) : nullptr;
}

void JourneyProgram::AnswerOpenDialog()
{
    // A file name counts as used once its dialog has gone; until then it is
    // offered again (the dialog may not take it before its folder is read).
    if (m_fileNameOffered && m_fileDialog.isNull()) {
        m_fileNameOffered = false;
        // One name is used per file dialog, even when the dialog was shown over several ticks.
        fileNames.pop_front();
    }
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    // No modal dialog, or a hidden one: nothing this tick.
    if (dialog == nullptr || !dialog->isVisible())
        return;
    if (auto* files = qobject_cast<QFileDialog*>(dialog)) {
        // The folder and offered name are recorded once, when a file dialog is first seen.
        if (files != m_fileDialog) {
            dialogsShown << dialog->windowTitle();
            const auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            fileDialogsSeen.push_back({files->directory().absolutePath(), name != nullptr ? name->text() : QString()});
        }
        const bool offered = m_fileNameOffered && files == m_fileDialog;
        // A new file dialog with no name left in the queue is cancelled.
        if (!offered && fileNames.empty()) {
            files->reject();
            return;
        }
        m_fileDialog = files;
        m_fileNameOffered = true;
        // The user types the whole path into the name field.
        if (auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            name->setText(fileNames.front());
        else
            files->selectFile(fileNames.front());
        // The dialog's own default button, as the user presses Enter.
        QMetaObject::invokeMethod(files, "accept");
        return;
    }
    dialogsShown << dialog->windowTitle();
    // A set answerDialog handles every other dialog and is called again on each tick while that
    // dialog is open.
    if (answerDialog) {
        answerDialog(*dialog);
        return;
    }
    // A document choice is confirmed as offered; every other dialog is cancelled.
    if (qobject_cast<DocumentSelectionDialog*>(dialog) != nullptr)
        dialog->accept();
    else
        dialog->reject();
}

bool JourneyProgram::Click(int id)
{
    // Enabled states are refreshed first, so the check below sees the current state of the
    // command.
    Frame().UpdateCommandUi();
    QAction* action = Frame().Action(id);
    if (action == nullptr || !action->isEnabled())
        return false;
    // A modal dialog opened here runs its loop inside trigger, where the timer answers it.
    action->trigger();
    return true;
}

QDockWidget* JourneyProgram::PinBar(int id)
{
    ControlBars& bars = Frame().Bars();
    if (bars.Bar(id) == nullptr)
        return nullptr;
    // A hidden bar is shown by its own command; a disabled command fails.
    if (!bars.IsShown(id) && !Click(id))
        return nullptr;
    if (bars.IsAutoHide(id)) {
        auto* pin = bars.Bar(id)->findChild<QToolButton*>(QStringLiteral("barPin"));
        if (pin == nullptr)
            return nullptr;
        pin->click();
    }
    QDockWidget* dock = bars.Bar(id);
    // Only a bar that is shown, docked and visible is returned.
    return bars.IsShown(id) && !bars.IsAutoHide(id) && dock->isVisible() ? dock : nullptr;
}

QPushButton* JourneyProgram::Button(QWidget& within, const QString& text)
{
    for (QPushButton* button : within.findChildren<QPushButton*>()) {
        // The text must match exactly, including any & mnemonic.
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

bool JourneyProgram::WaitFor(const std::function<bool()>& condition, int milliseconds)
{
    QDeadlineTimer deadline(milliseconds);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        // Each pass handles events for at most 50 ms and then sleeps 5 ms, so a deadline is
        // overrun by at most about one pass.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(5);
    }
    return true;
}

void JourneyProgram::SaveShot(const QString& name)
{
    SaveShot(name, Frame());
}

void JourneyProgram::SaveShot(const QString& name, QWidget& widget)
{
    const QString folder = qEnvironmentVariable("ZEV_JOURNEY_SHOTS");
    // Without the variable no picture is taken.
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    // Pending layouts and queued repaints (the charts replot on a posted
    // event) first, so the picture shows what the window shows.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    widget.grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

QString JourneyProgram::SettingsFile() const
{
    // The name comes from a newly built AppSettings, not from the one the running program holds.
    return AppSettings().Store().fileName();
}

QVariant JourneyProgram::StoredValue(const QString& key) const
{
    // The file is opened anew as INI on each call.
    return QSettings(SettingsFile(), QSettings::IniFormat).value(key);
}

} // namespace zev::test
