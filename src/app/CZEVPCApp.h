#pragma once

#include "CommandRouter.h"
#include "DocumentTemplate.h"
#include "Theme.h"
#include "link/Connection.h"
#include "core/UserLanguage.h"
#include "link/SerialPort.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <memory>
#include <vector>

class QPrinter;

namespace zev {

class AppSettings;
class CMainFrame;
class CompletionHandler;
class InstrumentLink;
class InstrumentState;
class Notifier;
class PartnerInstance;
class ProcessStarter;
class Prompt;
class RemoteOperation;
class ShellDialogs;

// The application object: start-up and exit, the working mode, the document
// templates, mode passwords, themes and the switch to the partner instance.
// It owns the link, the queue, the connection logic with the live cycle of
// the remote mode, and the main frame.
class CZEVPCApp : public QObject, public ConnectionView, public StatusDisplay {
    Q_OBJECT
public:
    // The services through which the application talks to the user and the
    // system; tests pass scripted ones.
    struct Services {
        Prompt* prompt = nullptr;
        ShellDialogs* dialogs = nullptr;
        ProcessStarter* starter = nullptr;
        // Replaces the serial port of the link (tests); null uses the real one.
        std::function<std::unique_ptr<SerialPort>()> portFactory;
    };

    CZEVPCApp(AppSettings& settings, Services services, QObject* parent = nullptr);
    ~CZEVPCApp() override;

    // The start-up sequence; false when the program must end.
    bool InitInstance(const QStringList& arguments);
    // The exit sequence.
    void ExitInstance();

    int WorkingMode() const { return m_mode; }
    CMainFrame* MainFrame() const { return m_frame; }
    AppSettings& Settings() { return m_settings; }
    Notifier& GetNotifier() { return *m_notifier; }
    InstrumentLink& Link() { return *m_link; }
    Prompt& GetPrompt() { return *m_services.prompt; }
    // The connection logic, the instrument's mirror and the remote mode's
    // live cycle exist from the end of the start-up on.
    zev::Connection& Connection() { return *m_connection; }
    InstrumentState* State() { return m_state.get(); }
    RemoteOperation* Remote() { return m_remote.get(); }
    CommandHandler& Commands() { return m_commands; }
    PartnerInstance& Partner() { return *m_partner; }
    QString InstanceId() const;
    Theme CurrentTheme() const { return m_theme; }
    // The printer every printout uses; Print Setup changes it.
    QPrinter& Printer();

    void Broadcast(int code, void* pointer = nullptr);

    // Documents.
    const std::vector<std::unique_ptr<CZEVPCDocTemplate>>& Templates() const { return m_templates; }
    CZEVPCDocTemplate* TemplateForPath(const QString& path) const;
    CZEVPCDocTemplate* FirstTemplateOfMode(int mode) const;
    bool OpenDocumentFile(const QString& path);
    bool OnFileNew();
    // The files opened last in this working mode (File or Database menu).
    QStringList RecentFilesOfMode() const;
    // Opens a file of the recent list; one that no longer opens leaves it.
    void OpenRecentFile(const QString& path);
    // A document now holds `path` (opened, created or saved under it): it
    // goes to the top of the recent list.
    void AddRecentFile(const QString& path);
    // Importing a ZIP file into the open database (registered by the database part).
    void SetZipImporter(std::function<void(const QString&)> importer) { m_zipImporter = std::move(importer); }

    // Commands handled by the application and the frame.
    void OnShowStartupScreen();
    bool StartupScreenShown() const;
    void OnEditPassword();
    void OnAbout();
    void OnCommunicationSettings();
    void SwitchWorkingMode(int mode);
    void ChangeTheme();
    // Close step of the frame: forced stop, documents asked; false keeps it open.
    bool CanCloseFrame();
    // The link is being searched, opened or set up: no new connection, no
    // change of its settings.
    bool ConnectionUnderway() const;

    // ConnectionView.
    void ShowConnectionPane(ConnectionPane pane, bool blinkPhase) override;
    bool ShowCommunicationSettings() override;
    void SetWaitCursor(bool on) override;
    void ShowLiveBars(bool show) override;

    // StatusDisplay for the completion handling: reaches the frame while it exists.
    void ShowMessage(const QString& text) override;
    void PinMessage(const QString& text) override;
    void UnpinMessage() override;
    void SetProgress(int percent) override;

private:
    void SetWorkingMode(int mode);
    void RegisterTemplates();
    // The commands of the application, one group per job (App*.cpp).
    void RegisterCommands();
    void RegisterDocumentCommands();
    void RegisterCloseCommands();
    void RegisterViewCommands();
    void RegisterConnectionCommands();
    void RegisterPrintCommands();
    bool OpenInTemplate(CZEVPCDocTemplate& docTemplate, const QString& path);
    bool AskPassword();
    void ReopenLastDocuments();
    // Every document file of the window joins the recent list.
    void RememberOpenDocuments();
    // The database's file joins the recent list whenever it changes.
    void FollowDatabaseFile();
    bool ReopenInto(int templateIndex, const char* lastKey, const char* machineKey);
    void LoadUserLanguage();
    void CreateLinkObjects();
    bool DocumentsMayClose();

    AppSettings& m_settings;
    Services m_services;
    std::unique_ptr<Notifier> m_notifier;
    std::unique_ptr<InstrumentLink> m_link;
    // The instrument's mirror lives as long as the connection that fills it,
    // and the live cycle no longer than the connection it drives.
    std::unique_ptr<InstrumentState> m_state;
    std::unique_ptr<zev::Connection> m_connection;
    std::unique_ptr<RemoteOperation> m_remote;
    std::unique_ptr<CompletionHandler> m_completion;
    std::unique_ptr<PartnerInstance> m_partner;
    UserLanguage m_language;
    std::unique_ptr<QPrinter> m_printer;
    std::vector<std::unique_ptr<CZEVPCDocTemplate>> m_templates;
    std::function<void(const QString&)> m_zipImporter;
    QString m_followedDatabasePath;
    QPointer<CMainFrame> m_frame;
    CommandMap m_commands;
    int m_mode = 0;
    Theme m_theme = Theme::Studio2005;
    bool m_opening = false;
    bool m_started = false;
    int m_waitCursorDepth = 0;
};

} // namespace zev
