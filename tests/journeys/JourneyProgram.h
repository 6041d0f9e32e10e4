#pragma once

#include "ScriptedPrompt.h"

#include "app/CZEVPCApp.h"
#include "app/ProcessStarter.h"
#include "app/ShellDialogs.h"
#include "core/AppSettings.h"

#include <QStringList>
#include <QTemporaryDir>
#include <QPointer>
#include <QTimer>

#include <deque>
#include <functional>
#include <memory>
#include <vector>

class QDialog;
class QDockWidget;
class QPushButton;
class QWidget;

namespace zev {
class CConfigView;
class CMainFrame;
}

namespace zev::test {

// The application's own dialogs answered as a user would: the startup screen
// with `chosenMode`, the communication settings confirmed as they stand.
class JourneyDialogs : public ShellDialogs {
public:
    int ChooseWorkingMode(int) override { return chosenMode; }
    bool EnterPassword(const QString&) override { return true; }
    bool EditPassword(QString&) override { return false; }
    void About() override {}
    bool CommunicationSettings(QSettings&) override { return true; }

    int chosenMode = 0;
};

class NoProcessStarter : public ProcessStarter {
public:
    bool StartDetached(const QString&, const QStringList&) override { return false; }
};

// The program built exactly as main() builds it (same application object,
// frame, document types, device operations and settings file), with only the
// settings folder, the port list and the answers to its dialogs its own. A
// journey drives it through the commands of its menus and toolbar.
class JourneyProgram {
public:
    JourneyProgram();
    ~JourneyProgram();

    // Starts (or starts again, after Exit) as the user does.
    bool Start(const QStringList& arguments = {});
    // Closes the window as the user does and runs the exit sequence.
    void Exit();

    CZEVPCApp& App() { return *m_app; }
    CMainFrame& Frame();
    // The configuration editor of the "Device Configuration" mode, or null.
    CConfigView* ConfigView();

    // Clicks the menu item or toolbar button of command `id`; false when the
    // window has none or it is disabled.
    bool Click(int id);
    // Brings docking bar `id` out as the user does: its View menu item when
    // it is hidden, its pin when it hides itself at the window's edge. Null
    // when the window has no such bar or cannot show it now.
    QDockWidget* PinBar(int id);
    // The push button labelled `text` inside `within`, or null.
    static QPushButton* Button(QWidget& within, const QString& text);
    // Runs the event loop until `condition` holds or the deadline passes.
    static bool WaitFor(const std::function<bool()>& condition, int milliseconds = 90000);

    // With ZEV_JOURNEY_SHOTS naming a folder: a picture of the window there
    // as NAME.png, for a person to look at.
    void SaveShot(const QString& name);
    // The same of one of its dialogs, such as the print preview.
    static void SaveShot(const QString& name, QWidget& widget);

    // The program's one settings file, and the folder the settings live in.
    QString SettingsFile() const;
    QString SettingsFolder() const { return m_dir.filePath(QStringLiteral("settings")); }
    QString FilePath(const QString& name) const { return m_dir.filePath(name); }
    // What the user settings file holds now, read afresh.
    QVariant StoredValue(const QString& key) const;

    ScriptedPrompt prompt;
    JourneyDialogs dialogs;
    NoProcessStarter starter;
    // Answers to the file dialogs the program opens, in turn; none left
    // cancels the dialog.
    std::deque<QString> fileNames;
    // Answers the program's other modal dialogs while they are open; unset,
    // a document choice is confirmed as offered and every other dialog is
    // cancelled.
    std::function<void(QDialog&)> answerDialog;
    // Titles of the modal dialogs answered so far.
    QStringList dialogsShown;
    // For each file dialog, as it opened: the folder it showed and the name
    // it offered.
    struct FileDialogSeen {
        QString folder;
        QString offeredName;
    };
    std::vector<FileDialogSeen> fileDialogsSeen;

private:
    // Answers the modal dialog that is open, as the user would click.
    void AnswerOpenDialog();

    QTemporaryDir m_dir;
    QTimer m_answerer;
    QPointer<QDialog> m_fileDialog;
    bool m_fileNameOffered = false;
    std::unique_ptr<AppSettings> m_settings;
    std::unique_ptr<CZEVPCApp> m_app;
};

} // namespace zev::test
