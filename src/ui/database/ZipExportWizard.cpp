/*
 * Builds a seven-page wizard that exports either chosen datasets or the complete database to a ZIP
 * file. The selection pages all share one DatasetChoice, and the device and dataset pages are
 * skipped whenever that choice does not show dataset pages. When the progress page starts,
 * StartExport applies the choice, takes a reading copy of the database and hands it to a page job
 * that writes the ZIP. The job is kept in m_job so the progress page can cancel it. The confirm
 * and finish pages read the file name only when they build their text, so they show whatever the
 * file page holds then.
 */
#include "ui/database/ZipExportWizard.h"

#include "data/exchange/ExchangeMessages.h"
#include "data/exchange/TransferSteps.h"
#include "data/Database.h"
#include "database/DatabaseDoc.h"
#include "database/DatasetChoice.h"
#include "database/TransferJob.h"
#include "ui/database/ExchangePages.h"
#include "ui/database/PageJobs.h"

namespace zev {

ZipExportWizard::ZipExportWizard(CDatabaseDoc& document, Prompt& prompt, QWidget* parent)
    : CGenericWizardDlg(tr("Export To ZIP File"), parent), m_document(document),
      m_choice(std::make_unique<DatasetChoice>(document.Data()))
{
    // The pages receive a getter instead of the pointer; each call returns the choice this wizard
    // owns.
    const auto choice = [this] { return m_choice.get(); };
    m_typePage = new TransferTypePage(tr("Export Single Datasets Or Complete Database"),
                                      tr("Select if you want to export single datasets or the complete database."),
                                      choice);
    m_devicePage = new DeviceSelectionPage(tr("Device Selection"),
                                           tr("Select the device whose datasets you want to export."), choice);
    m_datasetsPage = new DatasetSelectionPage(tr("Dataset Selection"), tr("Select the datasets you want to export."),
                                              choice);
    // Both selection pages use the same rule, so they are shown or skipped together depending on
    // the choice.
    for (ExchangePage* page : {static_cast<ExchangePage*>(m_devicePage), static_cast<ExchangePage*>(m_datasetsPage)})
        page->skipped = [this] { return !m_choice->ShowsDatasetPages(); };
    m_filePage = new FileSelectionPage(tr("ZIP File Selection"), tr("Select the ZIP file to export to."),
                                       tr("&File Name:"), [] { return ExchangeFile::ZipExport; }, prompt);
    auto* confirm = new ConfirmPage(tr("Confirm Export"), tr("Please confirm to export the selected datasets."),
                                    tr("&Export"), [this] {
                                        // value(0) yields an empty string when no file name has
                                        // been chosen, so the text then shows an empty ZIP file
                                        // entry.
                                        return tr("Datasets to export: %1\nZIP file: %2")
                                            .arg(m_choice->ChosenCount())
                                            .arg(m_filePage->Names().value(0));
                                    });
    m_progressPage = new ProgressPage(tr("Export In Progress"), tr("The selected datasets are now being exported."),
                                      tr("Exporting..."), tr("Current file:"), prompt);
    m_progressPage->start = [this] { StartExport(); };
    // m_job is empty at this point; StartExport fills it once the progress page starts.
    CancelJobFromPage(*m_progressPage, m_job);
    auto* finish = new FinishPage(tr("Export Complete"), ExchangeMessageText(xmsg::ExportComplete));
    finish->detail = [this] { return m_filePage->Names().value(0); };

    // The pages are added in the order of the PageIndex enum, which SetCurrentIndex(TypePageIndex)
    // and other index users rely on.
    AddPage(m_typePage);
    AddPage(m_devicePage);
    AddPage(m_datasetsPage);
    AddPage(m_filePage);
    AddPage(confirm);
    AddPage(m_progressPage);
    AddPage(finish);
    SizeExchangeWizard(*this);
    SetCurrentIndex(TypePageIndex);
}

ZipExportWizard::~ZipExportWizard() = default;

void ZipExportWizard::StartExport()
{
    // Settles the choice made on the pages before Complete() is read below.
    m_choice->Apply();
    // The worker reads a copy; the open database stays the window's alone.
    std::shared_ptr<Database> database = m_document.Data().ReadingCopy();
    const QString path = m_filePage->Names().value(0);
    const bool complete = m_choice->Complete();
    // The worker lambda captures the shared copy, the path and the flag by value, so it reaches
    // neither the wizard nor its pages while it runs; its QString& argument is left untouched.
    m_job = StartPageJob(*m_progressPage, [database, path, complete](const TransferControl& control, QString&) {
        return ExportZip(*database, path, complete, control);
    });
}

} // namespace zev
