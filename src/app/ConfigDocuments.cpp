// The configuration and library documents of the application, their shared
// editor view and its commands.
#include "ConfigDocuments.h"

#include "CMainFrame.h"
#include "CZEVPCApp.h"
#include "CommandIds.h"
#include "CommandRouter.h"
#include "DocumentTemplate.h"
#include "PasswordDialogs.h"
#include "config/ArchiveError.h"
#include "config/ConfigDocument.h"
#include "config/ConfigEditing.h"
#include "config/DocumentSettings.h"
#include "core/AppSettings.h"
#include "core/Hints.h"
#include "core/Notifier.h"
#include "core/Prompt.h"
#include "core/SettingsKeys.h"
#include "link/InstrumentLink.h"
#include "ui/config/CConfigView.h"
#include "ui/config/ConfigPane.h"
#include "ui/config/ImportDialog.h"
#include "ui/config/TransferDialogs.h"
#include "config/report/ConfigReport.h"
#include "config/transfer/ConfigTransfer.h"
#include "link/InstrumentState.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTimer>

namespace zev {
namespace {

// Translates in the "zev" context, which every string of this file shares.
QString Tr(const char* text)
{
    return QCoreApplication::translate("zev", text);
}

// The pair of documents, the view showing both and the commands.
class ConfigWorkspace {
public:
    // Pairs the two documents before anything uses them, then listens to every notification; the
    // connection belongs to m_context, so it ends with the workspace.
    explicit ConfigWorkspace(CZEVPCApp& app) : m_app(app)
    {
        CAbstractConfigDoc::Pair(m_config, m_library);
        RegisterCommands();
        QObject::connect(&m_app.GetNotifier(), &Notifier::notified, &m_context, [this](int code, void*) {
            if (code == HINT_SEQUENCE_END)
                OnSequenceEnded();
        });
    }

    CZEVPCApp& App() { return m_app; }
    // 0 selects the configuration; any other value selects the library.
    CAbstractConfigDoc& Document(int which) { return which == 0 ? static_cast<CAbstractConfigDoc&>(m_config) : m_library; }
    CommandMap& Commands() { return m_commands; }

    QWidget* View(QWidget* parent)
    {
        // Created once, on the first call; the configuration and library templates both get this
        // same widget, and later parents are ignored.
        if (!m_view) {
            m_view = new CConfigView(m_config, m_library, m_app.GetPrompt(), parent);
            // The antenna viewing type setting decides whether the view shows gain.
            m_view->SetGainView(IsGainView(m_app.Settings().Integer(kAntennaViewingTypeKey, 0)));
        }
        return m_view;
    }
    void Refresh()
    {
        if (m_view)
            m_view->Refresh();
    }

    bool Load(int which, const QString& path)
    {
        CAbstractConfigDoc& document = Document(which);
        // A file that does not load leaves the document as it was.
        std::unique_ptr<CAbstractConfigDoc> probe;
        // A fresh document of the same kind loads the file first. The real document loads it only
        // if that succeeds, so a bad file reports its error before anything changes.
        if (which == 0)
            probe = std::make_unique<CConfigDoc>();
        else
            probe = std::make_unique<CLibraryDoc>();
        try {
            probe->Load(path);
        } catch (const ArchiveError&) {
            m_app.GetPrompt().ShowError(ArchiveError::UnexpectedFormatText());
            return false;
        } catch (const DocumentFileError& error) {
            m_app.GetPrompt().ShowError(error.message());
            return false;
        }
        // The service mode in force before the load is restored after it.
        const bool serviceMode = document.ServiceMode();
        document.Load(path);
        document.SetServiceMode(serviceMode);
        // A freshly loaded file counts as unmodified.
        document.SetModified(false);
        Refresh();
        Remember(which);
        return true;
    }

    // The document's file is the one to reopen at the next start and joins
    // the recent files.
    void Remember(int which)
    {
        // Records the document as the one to reopen and puts its path at the top of the recent
        // list.
        RememberLastOpened(m_app.Settings().Store(), Document(which));
        m_app.AddRecentFile(Document(which).Path());
    }

    bool SaveAs(int which, const QString& path)
    {
        try {
            Document(which).Save(path);
        } catch (const DocumentFileError& error) {
            m_app.GetPrompt().ShowError(error.message());
            return false;
        }
        Document(which).SetModified(false);
        Refresh();
        Remember(which);
        return true;
    }

    bool Save(int which)
    {
        CAbstractConfigDoc& document = Document(which);
        // A document without a file, or one opened read-only, is not overwritten in place; the
        // user is asked for a name instead.
        if (document.Path().isEmpty() || document.IsReadOnly())
            return SaveAsAsked(which);
        return SaveAs(which, document.Path());
    }

    bool SaveAsAsked(int which)
    {
        CAbstractConfigDoc& document = Document(which);
        const QString filter = which == 0 ? Tr("Configuration Files (*.zvc)") : Tr("Library Files (*.zvl)");
        // Without a view no name can be asked for, so the path stays empty and the method returns
        // false.
        QString path = m_view ? m_view->Hooks().FileName(m_view, filter, true, document.Path()) : QString();
        if (path.isEmpty())
            return false;
        // A name typed without a suffix gets the document's extension: "site" becomes "site"
        // followed by Extension().
        if (QFileInfo(path).suffix().isEmpty())
            path += document.Extension();
        return SaveAs(which, path);
    }

    bool SaveModified(int which)
    {
        CAbstractConfigDoc& document = Document(which);
        // An unmodified document needs no question and lets the caller go on.
        if (!document.IsModified())
            return true;
        // An unnamed document is shown as Untitled with its extension.
        const PromptAnswer answer = m_app.GetPrompt().Ask(
            Tr("Save changes to %1?").arg(document.Path().isEmpty() ? QStringLiteral("Untitled") + document.Extension()
                                                                   : QFileInfo(document.Path()).fileName()),
            PromptIcon::Warning, PromptButtons::YesNoCancel);
        // Cancel stops the caller and No discards the changes. Yes lets the caller go on only if
        // the save succeeds, so cancelling the file name also stops it.
        if (answer == PromptAnswer::Cancel)
            return false;
        if (answer == PromptAnswer::No)
            return true;
        return Save(which);
    }

private:
    bool Busy()
    {
        // Busy while the link is connecting or while a sequence has a target.
        return m_app.Link().Link().State() == LinkState::Connecting || m_app.Link().Sequence().Target() != nullptr;
    }

    // Which documents a command applies to; false when cancelled.
    bool Select(bool& configuration, bool& library)
    {
        if (!m_view)
            return false;
        // Check boxes preset from the two flags; the user may pick one document, both or neither.
        DocumentSelectionDialog dialog(DocumentSelectionDialog::Style::CheckBoxes, configuration, library, m_view);
        if (m_view->Hooks().Run(dialog) != QDialog::Accepted)
            return false;
        configuration = dialog.Configuration();
        library = dialog.Library();
        return true;
    }

    void Add(int id, std::function<void(CConfigView&)> execute, std::function<bool(CConfigView&)> enabled)
    {
        // Execute rechecks the same conditions as update, so a shortcut or a direct call does
        // nothing while the command is disabled.
        m_commands.Add(
            // A shortcut or a direct call runs a command only while it is enabled.
            id, [this, execute, enabled] { if (m_view && !Busy() && enabled(*m_view)) execute(*m_view); },
            [this, enabled](CommandState& state) {
                const bool busy = Busy();
                // Each update also tells the view whether the link is busy.
                if (m_view)
                    m_view->SetBusy(busy);
                state.enabled = m_view && !busy && enabled(*m_view);
            });
    }

    void RegisterCommands()
    {
        using namespace cmd_id;
        Add(NewItem, [](CConfigView& v) { v.NewItem(); }, [](CConfigView& v) { return v.CanNewItem(); });
        // Both identifiers run the same action.
        for (int id : {EditSelectAll, ConfigSelectAll})
            Add(id, [](CConfigView& v) { v.SelectAll(); }, [](CConfigView& v) { return v.CanSelectAll(); });
        for (int id : {EditClear, ConfigDeleteSelection})
            Add(id, [](CConfigView& v) { v.DeleteSelection(); }, [](CConfigView& v) { return v.CanDeleteSelection(); });
        Add(MoveUp, [](CConfigView& v) { v.Move(true); }, [](CConfigView& v) { return v.CanMove(true); });
        Add(MoveDown, [](CConfigView& v) { v.Move(false); }, [](CConfigView& v) { return v.CanMove(false); });
        Add(CopyToLibrary, [](CConfigView& v) { v.CopyToLibrary(); }, [](CConfigView& v) { return v.CanCopyToLibrary(); });
        Add(CopyToConfiguration, [](CConfigView& v) { v.CopyToConfiguration(); },
            [](CConfigView& v) { return v.CanCopyToConfiguration(); });
        Add(EditCopy, [](CConfigView& v) { v.Copy(); }, [](CConfigView& v) { return v.CanCopy(); });
        // Cut also needs the focused pane's document to be writable, which Copy does not.
        Add(EditCut, [](CConfigView& v) { v.Cut(); },
            [](CConfigView& v) { return v.CanCopy() && !v.FocusedPane().Document().IsReadOnly(); });
        Add(EditPaste, [](CConfigView& v) { v.Paste(); }, [](CConfigView& v) { return v.CanPaste(); });
        Add(cmd_id::ImportStandards, [](CConfigView& v) { v.ImportStandards(); },
            [](CConfigView& v) { return v.CanImportStandards(); });
        Add(FileNew, [this](CConfigView&) {
            // Preset to the configuration only.
            bool configuration = true, library = false;
            if (!Select(configuration, library))
                return;
            for (int which : {0, 1}) {
                // Each chosen document is reset only when its changes were saved or discarded; a
                // cancel for one document still lets the other go on.
                if ((which == 0 ? configuration : library) && SaveModified(which)) {
                    Document(which).New();
                    Remember(which);
                }
            }
            Refresh();
        }, [](CConfigView&) { return true; });
        Add(FileOpen, [this](CConfigView& v) {
            const QString path = v.Hooks().FileName(
                &v, Tr("Configuration Files (*.zvc);;Library Files (*.zvl)"), false);
            if (path.isEmpty())
                return;
            // "lab.ZVL" gives 1 (library); "lab.zvc" or a name without a suffix gives 0.
            const int which = QFileInfo(path).suffix().compare(QStringLiteral("zvl"), Qt::CaseInsensitive) == 0 ? 1 : 0;
            // The document about to be replaced is asked about its changes first; Load then
            // reports its own errors.
            if (SaveModified(which))
                Load(which, path);
        }, [](CConfigView&) { return true; });
        Add(FileSave, [this](CConfigView&) {
            // Only modified, writable documents are saved; a modified read-only one is skipped
            // here.
            bool configuration = m_config.IsModified() && !m_config.IsReadOnly();
            bool library = m_library.IsModified() && !m_library.IsReadOnly();
            // The user is asked only when both documents qualify; a single one is saved at once.
            if (configuration && library && !Select(configuration, library))
                return;
            if (configuration)
                Save(0);
            if (library)
                Save(1);
        }, [this](CConfigView&) {
            return (m_config.IsModified() && !m_config.IsReadOnly()) || (m_library.IsModified() && !m_library.IsReadOnly());
        });
        Add(ConfigurationSaveAs, [this](CConfigView& v) {
            // Preset to the document of the focused pane.
            bool configuration = !v.LibraryFocused(), library = v.LibraryFocused();
            if (!Select(configuration, library))
                return;
            if (configuration)
                SaveAsAsked(0);
            if (library)
                SaveAsAsked(1);
        }, [](CConfigView&) { return true; });
        // A read-only configuration cannot take what the instrument holds.
        Add(TransferFromDevice, [this](CConfigView&) { StartTransfer(false); },
            [this](CConfigView&) { return (!m_transfer || !m_transfer->Running()) && !m_config.IsReadOnly(); });
        // Writing to the device does not need a writable configuration, only that no transfer is
        // already running.
        Add(TransferToDevice, [this](CConfigView&) { StartTransfer(true); },
            [this](CConfigView&) { return !m_transfer || !m_transfer->Running(); });
        Add(FilePrint, [this](CConfigView& v) { Print(v, false); }, [](CConfigView&) { return true; });
        Add(FilePrintPreview, [this](CConfigView& v) { Print(v, true); }, [](CConfigView&) { return true; });
        // The window bars of this mode are the view's two panes.
        for (bool library : {false, true}) {
            m_commands.Add(
                library ? BarLibraryWindow : BarConfigurationWindow,
                [this, library] {
                    if (m_view)
                        m_view->SetPaneShown(library, !m_view->PaneShown(library));
                },
                [this, library](CommandState& state) {
                    state.enabled = m_view != nullptr;
                    state.checked = m_view && m_view->PaneShown(library);
                });
        }
        Add(ServiceMode, [this](CConfigView& v) {
            // The password dialog in its service state: the expected text is
            // the service password of the settings, never shown.
            EnterPasswordDialog dialog(m_app.Settings().ServicePasswordRecord(), &v);
            // Both documents enter service mode together.
            if (v.Hooks().Run(dialog) == QDialog::Accepted) {
                m_config.EnterServiceMode();
                m_library.EnterServiceMode();
            }
        }, [](CConfigView&) { return true; });
    }

    // Print and Print Preview: which document, preset to the focused pane,
    // then the printer's dialog or the preview.
    void Print(CConfigView& view, bool preview)
    {
        DocumentSelectionDialog select(DocumentSelectionDialog::Style::RadioButtons, !view.LibraryFocused(),
                                       view.LibraryFocused(), &view);
        if (view.Hooks().Run(select) != QDialog::Accepted)
            return;
        // Library() picks the library; otherwise the configuration is printed.
        const CAbstractConfigDoc& document = select.Library() ? static_cast<const CAbstractConfigDoc&>(m_library)
                                                              : m_config;
        const bool gainView = IsGainView(m_app.Settings().Integer(kAntennaViewingTypeKey, 0));
        const QString version = QStringLiteral(ZEVPC_VERSION);
        // The application's shared printer takes the report's title as its document name.
        QPrinter& printer = m_app.Printer();
        printer.setDocName(ConfigReportTitle(document));
        if (preview) {
            QPrintPreviewDialog dialog(&printer, &view);
            dialog.setObjectName(QStringLiteral("printPreview"));
            dialog.setWindowTitle(Tr("Print Preview"));
            // The preview repaints through this handler. The reference to the document stays valid
            // because the dialog runs and ends inside this call.
            QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                             [&](QPrinter* target) { PrintConfigReport(*target, document, version, gainView); });
            dialog.resize(900, 1000);
            view.Hooks().Run(dialog);
            return;
        }
        QPrintDialog dialog(&printer, &view);
        if (view.Hooks().Run(dialog) != QDialog::Accepted)
            return;
        // A failed print gets one error box.
        if (!PrintConfigReport(printer, document, version, gainView))
            m_app.GetPrompt().ShowError(Tr("Unable to print the report."));
    }

    void StartTransfer(bool toDevice)
    {
        // Nothing starts without a view, or before the instrument's mirror exists.
        if (!m_view || m_app.State() == nullptr)
            return;
        CConfigView* view = m_view;
        // Each start replaces the chooser and the transfer of the previous one; the dialogs they
        // show all run through the view's hooks.
        m_chooser = std::make_unique<DialogSetupChooser>([view](QDialog& dialog) { return view->Hooks().Run(dialog); },
                                                         view);
        m_transfer = std::make_unique<ConfigTransfer>(
            m_config, m_app.Link(), m_app.State()->Info(), m_app.GetPrompt(), *m_chooser,
            [view](const std::vector<MinSizeRow>& rows) {
                ConfigStatusDialog dialog(rows, view);
                view->Hooks().Run(dialog);
            });
        // Cleared until RunTransferStep knows whether responses are awaited.
        m_awaitingResult = false;
        if (toDevice)
            m_transfer->TransferToDevice(&m_app.Connection());
        else
            m_transfer->TransferFromDevice(&m_app.Connection());
        // The question may have emptied the configuration.
        Refresh();
    }

public:
    // Run by the device-operation starter once the connection for the
    // transfer is set up: reads or writes everything.
    void RunTransferStep(ConnectTask task)
    {
        // Ignored when no transfer is prepared or one is already running, so a second call cannot
        // restart it.
        if (!m_transfer || m_transfer->Running())
            return;
        if (task == ConnectTask::TransferFromDevice)
            m_transfer->ReadAll();
        else
            m_transfer->WriteAll();
        // Stays false when the step finished or failed at once; the view is then only refreshed.
        m_awaitingResult = m_transfer->Running();
        if (!m_awaitingResult) {
            Refresh();
            return;
        }
        // Kept for the box that OnSequenceEnded shows on success.
        m_resultText = task == ConnectTask::TransferFromDevice
                           ? Tr("The configuration has been read from the device.")
                           : Tr("The configuration has been written to the device.");
        // The document fills on the window thread as the responses arrive;
        // the view shows it while the transfer runs and once more at its end.
        if (!m_refresh && m_view) {
            CConfigView* view = m_view;
            // Created once and owned by the view; the QPointer clears if the view is destroyed.
            m_refresh = new QTimer(view);
            // While the transfer runs, the view refreshes every 300 ms.
            m_refresh->setInterval(300);
            QObject::connect(m_refresh, &QTimer::timeout, view, [this] { Refresh(); });
        }
        if (m_refresh)
            m_refresh->start();
    }

private:
    // Every sequence end is broadcast; the one of the running transfer
    // ends its display and tells the user the outcome. A stopped or failed
    // transfer has had its message from the link already.
    void OnSequenceEnded()
    {
        // The ends of other sequences are ignored, and so is an end that arrives while the
        // transfer still runs.
        if (!m_awaitingResult || !m_transfer || m_transfer->Running())
            return;
        m_awaitingResult = false;
        if (m_refresh)
            m_refresh->stop();
        Refresh();
        // The periodic refresh stops in any case; the success message follows only a completed
        // transfer.
        if (!m_transfer->Completed())
            return;
        // Shown after the response handling has returned, so the box does
        // not hold the queue.
        QTimer::singleShot(0, &m_context, [this] {
            // An information box with only an OK button.
            m_app.GetPrompt().Ask(m_resultText, PromptIcon::Information, PromptButtons::Ok);
        });
    }

    CZEVPCApp& m_app;
    bool m_awaitingResult = false;
    QString m_resultText;
    std::unique_ptr<DialogSetupChooser> m_chooser;
    std::unique_ptr<ConfigTransfer> m_transfer;
    QPointer<QTimer> m_refresh;
    CConfigDoc m_config;
    CLibraryDoc m_library;
    QPointer<CConfigView> m_view;
    CommandMap m_commands;
    // Owns the workspace's connections and deferred calls; goes first.
    QObject m_context;
};

class ConfigBackend : public DocumentBackend {
public:
    // Binds one of the two documents of the shared workspace (0 configuration, 1 library).
    ConfigBackend(std::shared_ptr<ConfigWorkspace> workspace, int which) : m_workspace(std::move(workspace)), m_which(which) {}

    bool OnNewDocument() override
    {
        // Resets the document without asking about its changes, unlike the FileNew command.
        m_workspace->Document(m_which).New();
        m_workspace->Refresh();
        return true;
    }
    bool OnOpenDocument(const QString& path) override { return m_workspace->Load(m_which, path); }
    QString PathName() const override { return m_workspace->Document(m_which).Path(); }
    // At close: the file to reopen at the next start.
    bool SaveModified() override
    {
        if (!m_workspace->SaveModified(m_which))
            return false;
        // Runs only after the changes were saved or discarded.
        RememberLastOpened(m_workspace->App().Settings().Store(), m_workspace->Document(m_which));
        return true;
    }
    void SetModified(bool modified) override { m_workspace->Document(m_which).SetModified(modified); }
    // Both backends return the workspace's single view.
    QWidget* CreateView(QWidget* parent) override { return m_workspace->View(parent); }
    CommandHandler* Commands() override { return &m_workspace->Commands(); }
    // Notifications for this backend carry the address of its document.
    void* NotificationPointer() override { return &m_workspace->Document(m_which); }
    ConfigWorkspace& Workspace() { return *m_workspace; }

private:
    std::shared_ptr<ConfigWorkspace> m_workspace;
    int m_which;
};

} // namespace

void RegisterConfigDocuments(CZEVPCApp& app)
{
    // Both templates share the workspace: the first factory call creates it.
    auto shared = std::make_shared<std::weak_ptr<ConfigWorkspace>>();
    // The first .zvc or .zvl backend created makes the workspace, and the next one, of either
    // kind, gets that same workspace while it lives. The weak pointer keeps nothing alive: once
    // every backend is gone, the next call makes a fresh workspace.
    auto factory = [&app, shared](int which) {
        return [&app, shared, which]() -> std::unique_ptr<DocumentBackend> {
            std::shared_ptr<ConfigWorkspace> workspace = shared->lock();
            if (!workspace) {
                workspace = std::make_shared<ConfigWorkspace>(app);
                *shared = workspace;
            }
            return std::make_unique<ConfigBackend>(workspace, which);
        };
    };
    // Files ending in .zvc map to the configuration and .zvl files to the library.
    RegisterDocumentBackend(QStringLiteral(".zvc"), factory(0));
    RegisterDocumentBackend(QStringLiteral(".zvl"), factory(1));
}

bool RunConfigTransferStep(CZEVPCApp& app, ConnectTask task)
{
    // Any other task is not a configuration transfer, so the method returns false.
    if (task != ConnectTask::TransferFromDevice && task != ConnectTask::TransferToDevice)
        return false;
    for (const auto& docTemplate : app.Templates()) {
        // Both backends share one workspace, so the first template holding a ConfigBackend is
        // enough; the method returns true even if the step itself was ignored.
        if (auto* backend = dynamic_cast<ConfigBackend*>(docTemplate->Document())) {
            backend->Workspace().RunTransferStep(task);
            return true;
        }
    }
    return false;
}

} // namespace zev
