#pragma once

#include "ScriptedPrompt.h"

#include "app/CZEVPCApp.h"
#include "app/ProcessStarter.h"
#include "app/ShellDialogs.h"
#include "core/AppSettings.h"
#include "core/Prompt.h"

#include <QTemporaryDir>

#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace zev::test {

// Answers the application's own dialogs and records what was asked.
class ScriptedDialogs : public ShellDialogs {
public:
    int ChooseWorkingMode(int defaultMode) override
    {
        startupScreens.push_back(defaultMode);
        return chosenMode;
    }
    bool EnterPassword(const QString& record) override
    {
        passwordRecords.append(record);
        return passwordAccepted;
    }
    bool EditPassword(QString& password) override
    {
        password = newPassword;
        return true;
    }
    void About() override {}
    bool CommunicationSettings(QSettings&) override { return false; }

    int chosenMode = 0;
    std::vector<int> startupScreens;
    bool passwordAccepted = true;
    QStringList passwordRecords;
    QString newPassword;
};

class RecordingStarter : public ProcessStarter {
public:
    bool StartDetached(const QString& program, const QStringList& arguments) override
    {
        programs.append(program);
        calls.append(arguments);
        return succeed;
    }
    QStringList programs;
    QList<QStringList> calls;
    bool succeed = true;
};

// A document of a file type whose files start with "ZVD". A file that does
// not loads nothing and leaves the document as it was. It remembers the file
// it holds locked and answers the save question through `saveModified`.
class TestDocument : public DocumentBackend {
public:
    bool OnNewDocument() override
    {
        m_path.clear();
        return true;
    }
    bool OnOpenDocument(const QString& path) override;
    QString PathName() const override { return m_path; }
    bool SaveModified() override { return saveModified ? saveModified() : true; }
    void SetModified(bool) override {}
    QWidget* CreateView(QWidget*) override { return nullptr; }
    void ReleaseFileLock() override { lockedPath.clear(); }
    void TakeFileLock() override { lockedPath = m_path; }

    QString lockedPath;
    std::function<bool()> saveModified;

private:
    QString m_path;
};

// Registers TestDocument for an extension while it lives.
class ScopedTestDocuments {
public:
    explicit ScopedTestDocuments(const QString& extension);
    ~ScopedTestDocuments();
    // The document of the first template for the extension.
    static TestDocument* Of(CZEVPCApp& app, const QString& extension);

private:
    QString m_extension;
};

// One application instance with its own settings files, prompt and dialogs.
class ShellInstance {
public:
    // `previousUserSettings`: a settings file an earlier run left.
    explicit ShellInstance(const QString& previousUserSettings = QString());
    ~ShellInstance();

    // Settings as the installation and earlier runs left them.
    AppSettings& Settings() { return *m_settings; }
    QString UserSettingsPath() const;
    QString MachineSettingsPath() const;

    // Settings for a start in "Remote & Data Analysis" on the first extra
    // port (a virtual instrument), without the automatic search.
    void UseRemoteModeOnExtraPort(bool automaticConnection, bool liveSignal);

    bool Start(const QStringList& arguments = {});
    // Runs between the making of the application and its start-up
    // (registering document parts, for instance).
    std::function<void(CZEVPCApp&)> beforeStart;
    // Closes the main window and runs the exit sequence.
    void Exit();
    // A new settings object on the same files, as the next start would read them.
    std::unique_ptr<AppSettings> Reread() const;

    CZEVPCApp& App() { return *m_app; }
    QString TempPath(const QString& name) const { return m_dir.filePath(name); }

    ScriptedPrompt prompt;
    ScriptedDialogs dialogs;
    RecordingStarter starter;

private:
    QTemporaryDir m_dir;
    std::unique_ptr<AppSettings> m_settings;
    std::unique_ptr<CZEVPCApp> m_app;
    bool m_exited = false;
};

// Writes a file with `content` and returns its path.
QString WriteFile(const QString& path, const QByteArray& content);

} // namespace zev::test
