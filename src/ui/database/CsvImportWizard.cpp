#include "ui/database/CsvImportWizard.h"

#include "data/exchange/ExchangeMessages.h"
#include "data/exchange/ExportOptions.h"
#include "data/exchange/TransferSteps.h"
#include "database/DatabaseDoc.h"
#include "database/ExchangeFormatForm.h"
#include "database/ImportRules.h"
#include "database/TransferJob.h"
#include "ui/database/ExchangePages.h"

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
    m_progressPage->cancel = [this] {
        if (m_job)
            m_job->Cancel();
    };
    auto* finish = new FinishPage(tr("Import Complete"), ExchangeMessageText(xmsg::ImportComplete));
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
    const QString refusal = ImportRefusal(m_document);
    if (!refusal.isEmpty()) {
        m_progressPage->OnFinished(false, refusal);
        return;
    }
    Database& target = m_document.Data();
    const QStringList paths = m_filePage->Names();
    const ExchangeFormat format = m_form->Format();
    auto imported = std::make_shared<int>(0);
    m_job = std::make_unique<TransferJob>(
        [&target, paths, format, imported](const TransferControl& control, QString& errorText) {
            const ImportResult result = ImportTextFiles(target, paths, format, control);
            *imported = result.datasetCount;
            errorText = result.errorText;
            return result.success;
        });
    connect(m_job.get(), &TransferJob::Progress, m_progressPage, &ProgressPage::OnProgress);
    m_progressPage->ended = [this, imported](bool) {
        m_imported = *imported;
        // The grid lists what arrived, also after a cancel or a failure.
        m_document.TreeChanged();
    };
    connect(m_job.get(), &TransferJob::Finished, m_progressPage, &ProgressPage::OnFinished);
    m_job->Start();
}

} // namespace zev
