/*
 * Builds the export wizard, in which every page reads one DatasetChoice through a getter lambda. A
 * radio page picks CSV or spreadsheet. The spreadsheet button then decides which of the two format
 * pages is shown, which kind of file the file page asks for, and which form's options are used.
 * The export options are loaded from the document's store when the wizard is built. When the
 * progress page starts, the active form's options are saved back and an ExportJob runs with a
 * threaded prompt.
 */
#include "ui/database/ExportDatasetsWizard.h"

#include "data/exchange/ExchangeMessages.h"
#include "data/exchange/ExportJob.h"
#include "database/DatabaseDoc.h"
#include "database/DatasetChoice.h"
#include "database/ExchangeFormatForm.h"
#include "database/ThreadedPrompt.h"
#include "ui/database/ExchangePages.h"

#include <QRadioButton>
#include <QVBoxLayout>

namespace zev {

namespace {

// "Comma Separated Values" or the spreadsheet.
class FileTypePage : public ExchangePage {
public:
    // `sheet` is an out-parameter: the spreadsheet button is written into the caller's pointer.
    // Both buttons share this page as parent, so Qt keeps them exclusive, and "not checked" on
    // that one button means CSV.
    FileTypePage(bool spreadsheet, QRadioButton*& sheet)
        : ExchangePage(tr("File Type Selection"), tr("Select the type of file to which you would like to export the datasets."))
    {
        auto* text = new QRadioButton(tr("&Comma Separated Values (CSV/TXT)"), this);
        sheet = new QRadioButton(tr("Microsoft &Excel (XLSX)"), this);
        (spreadsheet ? sheet : text)->setChecked(true);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(text);
        layout->addWidget(sheet);
        layout->addStretch();
    }
};

} // namespace

ExportDatasetsWizard::ExportDatasetsWizard(CDatabaseDoc& document, Prompt& prompt, QWidget* parent)
    : CGenericWizardDlg(tr("Export Datasets"), parent), m_document(document),
      m_options(ExportOptions::Load(document.Store())),
      m_choice(std::make_unique<DatasetChoice>(document.Data())),
      m_textForm(std::make_unique<ExchangeFormatForm>(ExchangeFormatForm::Use::TextExport, m_options)),
      m_sheetForm(std::make_unique<ExchangeFormatForm>(ExchangeFormatForm::Use::SheetExport, m_options)),
      m_workerPrompt(std::make_unique<ThreadedPrompt>(prompt, this))
{
    // This fills m_sheet, which Spreadsheet() dereferences, so the file type page must exist
    // before any page's lambda asks for the file type.
    auto* fileType = new FileTypePage(m_options.toSpreadsheet, m_sheet);
    const auto choice = [this] { return m_choice.get(); };
    m_devicePage = new DeviceSelectionPage(tr("Device Selection"),
                                           tr("Select the device whose datasets you want to export."), choice);
    m_typePage = new TransferTypePage(tr("Export Single Datasets Or Complete Database"),
                                      tr("Select if you want to export single datasets or the complete database."),
                                      choice);
    m_datasetsPage = new DatasetSelectionPage(tr("Dataset Selection"), tr("Select the datasets you want to export."),
                                              choice);
    // Choosing the complete database hides the dataset page.
    m_datasetsPage->skipped = [this] { return !m_choice->ShowsDatasetPages(); };
    const QString formatSubtitle = tr("Select how the data should be formatted in the export file.");
    m_textFormatPage = new FormatPage(tr("CSV Export Format"), formatSubtitle, [this] { return m_textForm.get(); });
    // Exactly one format page is shown: the CSV one when the CSV button is checked, the
    // spreadsheet one otherwise.
    m_textFormatPage->skipped = [this] { return Spreadsheet(); };
    m_sheetFormatPage =
        new FormatPage(tr("Excel Export Format"), formatSubtitle, [this] { return m_sheetForm.get(); });
    m_sheetFormatPage->skipped = [this] { return !Spreadsheet(); };
    m_filePage = new FileSelectionPage(tr("Export File Selection"), tr("Select the name for the export file."),
                                       tr("&File Name:"), [this] {
                                           // The kind is read each time it is needed, so going
                                           // back and switching the file type changes the file the
                                           // page asks for.
                                           return Spreadsheet() ? ExchangeFile::SheetExport : ExchangeFile::TextExport;
                                       },
                                       prompt);
    m_progressPage = new ProgressPage(tr("Export In Progress"), tr("The selected datasets are now being exported."),
                                      tr("Exporting..."), tr("Current dataset:"), prompt);
    m_progressPage->start = [this] { StartExport(); };
    // A Cancel before the export has started finds no job and does nothing.
    m_progressPage->cancel = [this] {
        if (m_job)
            m_job->Cancel();
    };
    auto* finish = new FinishPage(tr("Export Complete"), ExchangeMessageText(xmsg::ExportComplete));
    // value(0) gives an empty string when no name was chosen.
    finish->detail = [this] { return m_filePage->Names().value(0); };

    // The order of the pages must match PageIndex, because SetCurrentIndex is given those enum
    // values.
    AddPage(fileType);
    AddPage(m_devicePage);
    AddPage(m_typePage);
    AddPage(m_datasetsPage);
    AddPage(m_textFormatPage);
    AddPage(m_sheetFormatPage);
    AddPage(m_filePage);
    AddPage(m_progressPage);
    AddPage(finish);
    SizeExchangeWizard(*this);
    SetCurrentIndex(FileTypePageIndex);
}

ExportDatasetsWizard::~ExportDatasetsWizard() = default;

bool ExportDatasetsWizard::Spreadsheet() const
{
    return m_sheet->isChecked();
}

ExchangeFormatForm* ExportDatasetsWizard::Form() const
{
    // This uses the same test as the skip rules, so the form read is the one whose page the user
    // saw.
    return Spreadsheet() ? m_sheetForm.get() : m_textForm.get();
}

void ExportDatasetsWizard::StartExport()
{
    // The selection is applied before the job reads the data.
    m_choice->Apply();
    // Only the active form's options are used and saved. Edits made on the other format page are
    // dropped.
    const ExportOptions options = Form()->Options();
    options.Save(m_document.Store());
    ApplyDateFormatSetting(m_document.Store());
    // The worker gets the threaded prompt, not the plain one, so questions asked during the export
    // go through it.
    m_job = std::make_unique<ExportJob>(options, m_document.Data(), *m_workerPrompt, m_filePage->Names().value(0));
    // The signals are connected before Start, so the first progress or finish is not lost.
    connect(m_job.get(), &ExportJob::Progress, m_progressPage, &ProgressPage::OnProgress);
    connect(m_job.get(), &ExportJob::Finished, m_progressPage, &ProgressPage::OnFinished);
    m_job->Start();
}

} // namespace zev
