/*
 * The "Import From CSV File" wizard has four pages. The format form starts from the stored export
 * options. The progress page's start hook calls StartImport. StartImport returns early if
 * ImportRefused says so; otherwise it takes the chosen paths and format and gives a reader to
 * StartImportJob. That call stores the job in m_job, where the cancel hook set up by
 * CancelJobFromPage can act on it, and it counts the imported datasets in m_imported, which the
 * finish page reports.
 */
#include "ui/database/CsvImportWizard.h"

#include "data/exchange/ExchangeMessages.h"
#include "data/exchange/ExportOptions.h"
#include "data/exchange/TransferSteps.h"
#include "database/DatabaseDoc.h"
#include "database/ExchangeFormatForm.h"
#include "database/ImportRules.h"
#include "database/TransferJob.h"
#include "ui/database/ExchangePages.h"
#include "ui/database/PageJobs.h"

namespace zev {

CsvImportWizard::CsvImportWizard(CDatabaseDoc& document, Prompt& prompt, QWidget* parent)
    : CGenericWizardDlg(tr("Import From CSV File"), parent), m_document(document),
      // The format starts as the export's, so a file exported here reads back as it is.
      m_form(std::make_unique<ExchangeFormatForm>(ExchangeFormatForm::Use::CsvImport,
                                                  ExportOptions::Load(document.Store())))
{
    m_filePage = new FileSelectionPage(tr("CSV File Selection"), tr("Select the CSV file(s) to import from."),
                                       tr("&File Name(s):"), [] { return ExchangeFile::CsvImport; }, prompt);
    m_formatPage = new FormatPage(tr("CSV Import Format"), tr("Select the data format of the import file."),
                                  [this] { return m_form.get(); });
    m_progressPage = new ProgressPage(tr("Import In Progress"), tr("The selected files are now being imported."),
                                      tr("Importing..."), tr("Current file:"), prompt);
    m_progressPage->start = [this] { StartImport(); };
    CancelJobFromPage(*m_progressPage, m_job);
    auto* finish = new FinishPage(tr("Import Complete"), ExchangeMessageText(xmsg::ImportComplete));
    // The count is read when the finish page asks for it, so it reflects the finished job, not the
    // 0 present at construction.
    finish->detail = [this] { return tr("Datasets imported: %1").arg(m_imported); };

    AddPage(m_filePage);
    AddPage(m_formatPage);
    AddPage(m_progressPage);
    AddPage(finish);
    SizeExchangeWizard(*this);
    SetCurrentIndex(FilePageIndex);
}

CsvImportWizard::~CsvImportWizard() = default;

void CsvImportWizard::StartImport()
{
    if (ImportRefused(*m_progressPage, m_document))
        return;
    // The paths and format are copied here and captured by value, so the worker never reads the
    // pages or the form while it runs.
    const QStringList paths = m_filePage->Names();
    const ExchangeFormat format = m_form->Format();
    m_job = StartImportJob(*m_progressPage, m_document, m_imported,
                           [paths, format](Database& staging, const TransferControl& control) {
                               return ImportTextFiles(staging, paths, format, control);
                           });
}

} // namespace zev
