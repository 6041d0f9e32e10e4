/*
 * Runs an import from a database or ZIP file in two worker steps that share m_job. OpenSource
 * reads the chosen file's index on a TransferJob. When that job ends, it either reports an error
 * and returns to the file page, or keeps the opened database, builds a DatasetChoice on it and
 * jumps to the device page. StartCopy later applies that choice and runs a staged import that
 * copies the selected datasets into the document. m_choice stays null until a source has opened,
 * and the lambdas that read it check for null.
 */
#include "ui/database/ImportDatabaseWizard.h"

#include "core/Prompt.h"
#include "data/Database.h"
#include "data/exchange/ExchangeMessages.h"
#include "data/exchange/TransferSteps.h"
#include "database/DatabaseDoc.h"
#include "database/DatasetChoice.h"
#include "database/ImportRules.h"
#include "database/TransferJob.h"
#include "ui/database/ExchangePages.h"
#include "ui/database/PageJobs.h"

namespace zev {

ImportDatabaseWizard::ImportDatabaseWizard(Source source, CDatabaseDoc& document, Prompt& prompt, QWidget* parent)
    : CGenericWizardDlg(source == Source::Zip ? tr("Import From ZIP File") : tr("Import From Database"), parent),
      m_source(source), m_document(document), m_prompt(prompt)
{
    // The source picks both the wizard title and the kind of file the page asks for.
    const bool zip = source == Source::Zip;
    const ExchangeFile kind = zip ? ExchangeFile::ZipImport : ExchangeFile::DatabaseImport;
    m_filePage = zip ? new FileSelectionPage(tr("ZIP File Selection"), tr("Select the ZIP file to import from."),
                                             tr("&File Name:"), [kind] { return kind; }, prompt)
                     : new FileSelectionPage(tr("Database File Selection"),
                                             tr("Select the database file to import from."), tr("&File Name:"),
                                             [kind] { return kind; }, prompt);
    // OpenSource always returns false, so the file page never advances by itself; the finish
    // handler moves the wizard on.
    m_filePage->accepted = [this](const QStringList& names) { return OpenSource(names.front()); };
    // A job exists while the source is read and while the copy runs, so the page reports busy in
    // both cases.
    m_filePage->busy = [this] { return m_job != nullptr; };

    const auto choice = [this] { return m_choice.get(); };
    m_devicePage = new DeviceSelectionPage(tr("Device Selection"),
                                           tr("Select the device whose datasets you want to import."), choice);
    m_typePage = new TransferTypePage(tr("Import Single Datasets Or Complete Database"),
                                      tr("Select if you want to import single datasets or the complete database."),
                                      choice);
    m_datasetsPage = new DatasetSelectionPage(tr("Dataset Selection"), tr("Select the datasets you want to import."),
                                              choice);
    // A null choice means no source is open yet, and the page is not skipped.
    m_datasetsPage->skipped = [this] { return m_choice && !m_choice->ShowsDatasetPages(); };
    auto* confirm = new ConfirmPage(tr("Confirm Import"), tr("Please confirm to import the selected datasets."),
                                    tr("&Import"), [this] {
                                        // This shows 0 before any source has opened.
                                        return tr("Datasets to import: %1").arg(m_choice ? m_choice->ChosenCount() : 0);
                                    });
    m_progressPage = new ProgressPage(tr("Import In Progress"), tr("The selected datasets are now being imported."),
                                      tr("Importing..."), tr("Current dataset:"), prompt);
    m_progressPage->start = [this] { StartCopy(); };
    // The page holds a reference to m_job, so Cancel reaches whichever job is current.
    CancelJobFromPage(*m_progressPage, m_job);
    auto* finish = new FinishPage(tr("Import Complete"), ExchangeMessageText(xmsg::ImportComplete));
    // m_imported is written by StartImportJob's end callback before the page shows the end.
    finish->detail = [this] { return tr("Datasets imported: %1").arg(m_imported); };

    AddPage(m_filePage);
    AddPage(m_devicePage);
    AddPage(m_typePage);
    AddPage(m_datasetsPage);
    AddPage(confirm);
    AddPage(m_progressPage);
    AddPage(finish);
    SizeExchangeWizard(*this);
    SetCurrentIndex(FilePageIndex);
}

ImportDatabaseWizard::~ImportDatabaseWizard() = default;

bool ImportDatabaseWizard::OpenSource(const QString& path)
{
    // The source's index is read on a worker; the page moves on when it is in.
    const bool zip = m_source == Source::Zip;
    // The worker and the finish handler share this slot: the worker fills it, and the handler
    // reads it once the job has ended.
    auto opened = std::make_shared<std::unique_ptr<Database>>();
    m_job = std::make_unique<TransferJob>([opened, path, zip](const TransferControl&, QString&) {
        *opened = OpenImportSource(path, zip);
        return true;
    });
    // All three wizard buttons are turned off while the read runs.
    SetButtons(false, false, false);
    connect(m_job.get(), &TransferJob::Finished, this, [this, opened](bool success, const QString& errorText) {
        // The job is the sender: it goes once its signal has returned.
        m_job.release()->deleteLater();
        if (!success) {
            m_prompt.ShowError(errorText);
        } else if ((*opened)->Tree().DatasetCount() == 0) {
            m_prompt.ShowError(ExchangeMessageText(xmsg::EmptyDatabase));
        } else {
            // A damaged sidecar costs the source's extended settings, not the import.
            if (!(*opened)->ExtensionsMessage().isEmpty())
                m_prompt.Ask((*opened)->ExtensionsMessage(), PromptIcon::Warning, PromptButtons::Ok);
            // The old choice is dropped before its database is replaced, so it never refers to a
            // database that is gone.
            m_choice.reset();
            m_sourceDatabase = std::move(*opened);
            m_choice = std::make_unique<DatasetChoice>(*m_sourceDatabase);
            SetCurrentIndex(DevicePageIndex);
            return;
        }
        // Both an error and an empty source lead back to the file page.
        SetCurrentIndex(FilePageIndex);
    });
    m_job->Start();
    return false;
}

void ImportDatabaseWizard::StartCopy()
{
    // A refusal shows the end on the page. Without an opened source, nothing starts.
    if (ImportRefused(*m_progressPage, m_document) || m_choice == nullptr)
        return;
    m_choice->Apply();
    // The worker uses this reference, so m_sourceDatabase must stay in place until the copy ends.
    Database& source = *m_sourceDatabase;
    m_job = StartImportJob(*m_progressPage, m_document, m_imported,
                           [&source](Database& staging, const TransferControl& control) {
                               return CopySelectedDatasets(source, staging, control);
                           });
}

} // namespace zev
