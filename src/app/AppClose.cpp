// Closing the main window and leaving the program: the forced stop of the
// transmission and the documents' consent.
#include "CZEVPCApp.h"

#include "CMainFrame.h"
#include "CommandIds.h"
#include "core/WorkingMode.h"
#include "link/InstrumentLink.h"

namespace zev {

void CZEVPCApp::RegisterCloseCommands()
{
    m_commands.Add(cmd_id::AppExit, [this] {
        if (m_frame)
            m_frame->close();
    });
}

bool CZEVPCApp::CanCloseFrame()
{
    // Forced stop: nothing about the interrupted command is shown. The link
    // stays up, so the documents are asked first and the exit sequence
    // records the connection as it was before it releases the instrument.
    if (m_connection)
        m_connection->ForcedStop();
    else
        m_link->Queue().Flush();
    if (!DocumentsMayClose()) {
        // The window stays: the stop ends as Stop Transmission would.
        if (m_connection)
            m_connection->StopOrDisconnect();
        return false;
    }
    return true;
}

bool CZEVPCApp::DocumentsMayClose()
{
    if (m_mode == ModeConfiguration) {
        std::vector<DocumentBackend*> documents;
        for (const auto& docTemplate : m_templates) {
            if (docTemplate->WorkingMode() == ModeConfiguration && docTemplate->Document() != nullptr)
                documents.push_back(docTemplate->Document());
        }
        for (DocumentBackend* document : documents) {
            if (!document->SaveModified())
                return false;
        }
        for (DocumentBackend* document : documents)
            document->SetModified(false);
    } else if (m_mode == ModeRemote && m_frame && m_frame->LayoutLoaded()) {
        CZEVPCDocTemplate* database = FirstTemplateOfMode(ModeRemote);
        if (database->Document() != nullptr && !database->Document()->SaveModified())
            return false;
    }
    return true;
}

} // namespace zev
