// The application's documents: the templates, opening a path or a new
// document into them, and the switch to the partner instance of the other
// working mode.
#include "CZEVPCApp.h"

#include "CMainFrame.h"
#include "CommandIds.h"
#include "PartnerInstance.h"
#include "ProcessStarter.h"
#include "core/AppSettings.h"
#include "core/DocumentOpenRules.h"
#include "core/Hints.h"
#include "core/Prompt.h"
#include "core/StartupArguments.h"
#include "core/WorkingMode.h"

#include <QCoreApplication>
#include "ui/FileDialogs.h"

namespace zev {

void CZEVPCApp::RegisterDocumentCommands()
{
    using namespace cmd_id;
    // New and Open are enabled only in the configuration mode.
    m_commands.Add(FileNew, [this] { OnFileNew(); }, [this](CommandState& s) { s.enabled = m_mode == ModeConfiguration; });
    m_commands.Add(FileOpen, [this] {
        // Only the templates of the current working mode add their filter, joined with ";;", the
        // separator Qt file dialogs use between filters.
        QStringList filters;
        for (const auto& docTemplate : m_templates) {
            if (docTemplate->WorkingMode() == m_mode)
                filters << docTemplate->FilterName();
        }
        const QString path = AskOpenFileName(
            m_frame, {FileKind::Configuration, QString(), filters.join(QStringLiteral(";;")), QString(), QString(), true});
        // An empty path opens nothing.
        if (!path.isEmpty())
            OpenDocumentFile(path);
    }, [this](CommandState& s) { s.enabled = m_mode == ModeConfiguration; });
}

CZEVPCDocTemplate* CZEVPCApp::TemplateForPath(const QString& path) const
{
    // The first template in m_templates order whose MatchesPath accepts the path wins; none gives
    // null.
    for (const auto& docTemplate : m_templates) {
        if (docTemplate->MatchesPath(path))
            return docTemplate.get();
    }
    return nullptr;
}

CZEVPCDocTemplate* CZEVPCApp::FirstTemplateOfMode(int mode) const
{
    for (const auto& docTemplate : m_templates) {
        if (docTemplate->WorkingMode() == mode)
            return docTemplate.get();
    }
    return nullptr;
}

bool CZEVPCApp::OpenDocumentFile(const QString& path)
{
    // A request that comes while OpenInTemplate is running is refused; OpenInTemplate sets
    // m_opening.
    if (m_opening)
        return false;
    CZEVPCDocTemplate* docTemplate = TemplateForPath(path);
    const int templateMode = docTemplate != nullptr ? docTemplate->WorkingMode() : ModeNone;
    // The check rests on the path, the mode of the matching template (ModeNone when none matches)
    // and the current mode.
    const OpenCheck check = CheckDocumentPath(path, templateMode, m_mode);
    if (check.kind == OpenCheck::ZipImport && m_zipImporter) {
        // With an importer set, a ZIP goes to it and the result is true whatever the import does.
        m_zipImporter(path);
        return true;
    }
    // Without the database's import a ZIP file cannot be used at all.
    if (check.kind == OpenCheck::ZipImport)
        docTemplate = nullptr;
    // A refusal shows the check's own message; a missing template shows the generic text, both
    // with the check's icon.
    if (check.kind == OpenCheck::Refused || docTemplate == nullptr) {
        m_services.prompt->Ask(check.kind == OpenCheck::Refused
                                   ? check.message
                                   : QCoreApplication::translate("zev", "Unable to open specified file."),
                               check.icon, PromptButtons::Ok);
        return false;
    }
    // The open document may still be written by a running job; it stays.
    if (const QString refusal = docTemplate->Document() != nullptr ? docTemplate->Document()->ReplaceRefusal()
                                                                   : QString();
        !refusal.isEmpty()) {
        // A non-empty refusal from the template's current document keeps that document and stops
        // the open.
        m_services.prompt->Ask(refusal, PromptIcon::Warning, PromptButtons::Ok);
        return false;
    }
    // The working mode changes only once every check has passed, before the document loads.
    SetWorkingMode(check.workingMode);
    return OpenInTemplate(*docTemplate, path);
}

bool CZEVPCApp::OnFileNew()
{
    // With no mode yet the stored default is applied, which may still leave ModeNone.
    if (m_mode == ModeNone)
        SetWorkingMode(ModeFromDefaults(m_settings.DefaultMode(), m_settings.DefaultModeSelected()));
    if (m_mode == ModeNone) {
        // The empty start view until a mode is chosen.
        if (m_frame)
            m_frame->SetView(nullptr);
        return true;
    }
    // The result is dereferenced, so every mode other than ModeNone needs at least one template.
    return OpenInTemplate(*FirstTemplateOfMode(m_mode), QString());
}

bool CZEVPCApp::OpenInTemplate(CZEVPCDocTemplate& docTemplate, const QString& path)
{
    if (m_opening)
        return false;
    // m_opening stays set while the document loads and is cleared on both success and failure.
    m_opening = true;
    DocumentBackend* document = docTemplate.Document();
    // A view is made, and the document's command handlers put in front, only for a template's
    // first document.
    const bool firstOfMode = !docTemplate.HasOpenDocument();
    const bool viewChanged = firstOfMode && m_frame;
    if (viewChanged) {
        m_frame->SetView(document != nullptr ? document->CreateView(m_frame) : nullptr);
        if (document != nullptr && document->Commands() != nullptr)
            m_frame->Router().SetFrontHandlers({document->Commands()});
    }
    // The configuration and the library are always both present.
    if (m_mode == ModeConfiguration) {
        for (const auto& other : m_templates) {
            // Other configuration templates with nothing open get a new empty document and are
            // marked opened, so one open brings up all of them.
            if (other.get() != &docTemplate && other->WorkingMode() == ModeConfiguration && !other->HasOpenDocument()) {
                if (other->Document() != nullptr)
                    other->Document()->OnNewDocument();
                other->SetOpened(true);
            }
        }
    }
    // In the remote mode the file lock is released before loading and taken again afterwards: on
    // failure when a path remains, on success when a file was opened.
    const bool lockReleased = m_mode == ModeRemote && document != nullptr;
    if (lockReleased)
        document->ReleaseFileLock();
    bool ok = true;
    if (document != nullptr)
        ok = path.isEmpty() ? document->OnNewDocument() : document->OnOpenDocument(path);
    m_opening = false;
    if (!ok) {
        // The document kept its previous contents: it gets its lock and, if
        // it was not shown yet, the start view back.
        if (lockReleased && !document->PathName().isEmpty())
            document->TakeFileLock();
        // A view set up just now is removed again with its front handlers, leaving the empty start
        // view.
        if (viewChanged) {
            m_frame->Router().SetFrontHandlers({});
            m_frame->SetView(nullptr);
        }
        return false;
    }
    docTemplate.SetOpened(true);
    // The recent list gets each open document of the current mode.
    RememberOpenDocuments();
    if (document != nullptr) {
        if (m_mode == ModeConfiguration) {
            Broadcast(HINT_DOCUMENT_OPENED, document->NotificationPointer());
        } else if (m_mode == ModeRemote) {
            if (!path.isEmpty())
                document->TakeFileLock();
            Broadcast(HINT_DATABASE_CHANGED);
        }
    }
    if (m_frame)
        m_frame->UpdateCommandUi();
    return true;
}

void CZEVPCApp::SwitchWorkingMode(int mode)
{
    // When RaisePartner returns true for the mode, nothing else happens.
    if (m_partner->RaisePartner(mode))
        return;
    CZEVPCDocTemplate* database = FirstTemplateOfMode(ModeRemote);
    DocumentBackend* document = database != nullptr && database->HasOpenDocument() ? database->Document() : nullptr;
    // The database lock is released during the start and taken back afterwards when the document
    // has a path, whether the start succeeded or not.
    if (document != nullptr)
        document->ReleaseFileLock();
    const bool started = m_services.starter->StartDetached(QCoreApplication::applicationFilePath(),
                                                           {PartnerStartArgument(mode, m_partner->InstanceId())});
    if (!started)
        m_services.prompt->ShowError(QCoreApplication::translate("zev", "Unable to open new window."));
    if (document != nullptr && !document->PathName().isEmpty())
        document->TakeFileLock();
}

} // namespace zev
