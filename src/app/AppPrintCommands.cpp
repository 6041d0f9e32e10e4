// Print, Print Preview and Export PDF of the remote-mode view: the report of
// the shown dataset on the printer, in a preview or in a PDF file.
#include "CZEVPCApp.h"

#include "CMainFrame.h"
#include "CommandIds.h"
#include "ViewReport.h"
#include "core/DefaultFileNames.h"
#include "core/Prompt.h"
#include "core/WorkingMode.h"
#include "data/DatasetData.h"
#include "data/DatasetTypes.h"
#include "app/database/DatabaseDocument.h"
#include "remote/RemoteOperation.h"
#include "ui/FileDialogs.h"

#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace zev {

void CZEVPCApp::RegisterPrintCommands()
{
    using namespace cmd_id;
    // A report needs a shown dataset of the remote mode.
    auto canPrint = [this] { return m_mode == ModeRemote && m_remote && !m_remote->Model().IsEmpty(); };
    // One update lambda serves all three commands.
    auto update = [canPrint](CommandState& s) { s.enabled = canPrint(); };

    m_commands.Add(FilePrint, [this, canPrint] {
        // Each action checks canPrint again and does nothing when it fails.
        if (!canPrint())
            return;
        // The scope lives until the lambda returns, spanning the dialog and the printing.
        PrintingScope printing(*m_remote);
        // Printer() is one shared object, so choices made here carry over to preview, PDF export
        // and print setup.
        QPrintDialog dialog(&Printer(), m_frame);
        if (dialog.exec() != QDialog::Accepted)
            return;
        if (!PrintViewReport(Printer(), *m_remote))
            GetPrompt().ShowError(tr("Unable to print the report."));
    }, update);

    m_commands.Add(FilePrintPreview, [this, canPrint] {
        if (!canPrint())
            return;
        PrintingScope printing(*m_remote);
        QPrintPreviewDialog preview(&Printer(), m_frame);
        preview.setObjectName(QStringLiteral("printPreview"));
        preview.setWindowTitle(tr("Print Preview"));
        // The preview repaints the report on each paintRequested with the printer it passes in;
        // the preview is the connection's context, so the link ends with the dialog.
        connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                [this](QPrinter* printer) { PrintViewReport(*printer, *m_remote); });
        preview.resize(900, 1000);
        preview.exec();
    }, update);

    m_commands.Add(FileExportPdf, [this, canPrint] {
        if (!canPrint())
            return;
        PrintingScope printing(*m_remote);
        const CDatasetData* dataset = m_remote->Model().Dataset();
        const DatabaseDocument* database = DatabaseDocumentOf(*this);
        // The offered name is built from the database path, the dataset's type keyword and its
        // date, with empty values when either is missing.
        const QString offered =
            ReportFileName(database != nullptr ? database->PathName() : QString(),
                           dataset != nullptr ? KeywordOfType(dataset->TypeMask()) : QString(),
                           dataset != nullptr ? dataset->DateTime() : QDateTime());
        QString path = AskSaveFileName(
            m_frame, {FileKind::Pdf, tr("Export PDF"), tr("PDF Files (*.pdf)"), offered, QStringLiteral("pdf"), true});
        if (path.isEmpty())
            return;
        // The suffix test ignores case, so "report.PDF" is kept and "report" becomes "report.pdf".
        if (!path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
            path += QLatin1String(".pdf");
        // An empty string means the export succeeded.
        const QString error = ExportViewReportPdf(path, *m_remote);
        if (!error.isEmpty())
            GetPrompt().ShowError(error);
    }, update);
}

} // namespace zev
