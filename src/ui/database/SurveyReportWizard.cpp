/*
 * Builds the survey report wizard. The transfer type, device and dataset pages share one
 * DatasetChoice, and the device and dataset pages are skipped for the complete database.
 * SurveyFormPage holds the cover texts and the output files, and blocks Next while its check
 * returns a message. When the progress page starts, StartReport collects the datasets from a
 * reading copy of the database and runs RunSurvey on a worker through StartPageJob. The worker
 * writes the report identifier for the finish page, and the destructor waits for any job.
 */
#include "ui/database/SurveyReportWizard.h"

#include "core/Prompt.h"
#include "data/Database.h"
#include "data/exchange/DatasetExporter.h"
#include "database/DatabaseDoc.h"
#include "database/DatasetChoice.h"
#include "database/TransferJob.h"
#include "core/DefaultFileNames.h"
#include "survey/SurveyRun.h"
#include "ui/FileDialogs.h"
#include "ui/database/ExchangePages.h"
#include "ui/database/PageJobs.h"

#include <QDate>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace zev {
namespace {

// A page of labelled fields; Next needs what `check` accepts (its message otherwise).
class SurveyFormPage : public ExchangePage {
public:
    SurveyFormPage(const QString& title, const QString& subtitle, Prompt& prompt)
        : ExchangePage(title, subtitle), m_prompt(prompt), m_form(new QFormLayout(this))
    {
    }
    QLineEdit* AddLine(const QString& label)
    {
        auto* edit = new QLineEdit(this);
        m_form->addRow(label, edit);
        return edit;
    }
    void AddRow(const QString& label, QWidget* field) { m_form->addRow(label, field); }
    // A file name with "B&rowse..." beside it; the dialog offers `offered()`.
    QLineEdit* AddFileLine(const QString& label, FileRequest request, std::function<QString()> offered)
    {
        auto* edit = new QLineEdit(this);
        // The accessible name is the label without '&' and ':'; for example, "&PDF file:" becomes
        // "PDF file".
        edit->setAccessibleName(QString(label).remove(QLatin1Char('&')).remove(QLatin1Char(':')));
        auto* browse = new QPushButton(tr("B&rowse..."), this);
        connect(browse, &QPushButton::clicked, this, [this, edit, request, offered]() mutable {
            const QString typed = edit->text().trimmed();
            // A typed name is offered as it is; an empty field offers the name from `offered`.
            request.suggestedName = typed.isEmpty() ? offered() : typed;
            const QString name = AskSaveFileName(this, request);
            // An empty name from the dialog leaves the field unchanged.
            if (!name.isEmpty())
                edit->setText(name);
        });
        auto* row = new QHBoxLayout;
        row->addWidget(edit, 1);
        row->addWidget(browse);
        m_form->addRow(label, row);
        // The caption gets the edit as its buddy, not the row layout, so its shortcut focuses the
        // field.
        if (auto* caption = qobject_cast<QLabel*>(m_form->labelForField(row)))
            caption->setBuddy(edit);
        return edit;
    }
    std::function<QString()> check;

protected:
    bool Accept() override
    {
        // A page without a check always lets Next through.
        const QString refusal = check ? check() : QString();
        if (refusal.isEmpty())
            return true;
        m_prompt.ShowError(refusal);
        return false;
    }

private:
    Prompt& m_prompt;
    QFormLayout* m_form;
};

} // namespace

SurveyReportWizard::SurveyReportWizard(CDatabaseDoc& document, Prompt& prompt, QWidget* parent)
    : CGenericWizardDlg(tr("Survey Report"), parent), m_document(document),
      m_choice(std::make_unique<DatasetChoice>(document.Data()))
{
    const auto choice = [this] { return m_choice.get(); };
    auto* typePage = new TransferTypePage(tr("Survey Datasets"),
                                          tr("Select if the report covers single datasets or the complete database."),
                                          choice);
    auto* devicePage = new DeviceSelectionPage(tr("Device Selection"),
                                               tr("Select the device whose datasets the report covers."), choice);
    auto* datasetsPage =
        new DatasetSelectionPage(tr("Dataset Selection"), tr("Select the datasets the report covers."), choice);
    // The choice exists from the start here, so these lambdas need no null check.
    for (ExchangePage* page : {static_cast<ExchangePage*>(devicePage), static_cast<ExchangePage*>(datasetsPage)})
        page->skipped = [this] { return !m_choice->ShowsDatasetPages(); };

    auto* texts = new SurveyFormPage(tr("Cover Texts"), tr("Enter the texts of the report's cover."), prompt);
    m_title = texts->AddLine(tr("&Title:"));
    m_site = texts->AddLine(tr("&Site:"));
    m_operator = texts->AddLine(tr("&Operator:"));
    m_months = new QSpinBox(texts);
    // The validity runs from 1 to 240 months and starts at 24.
    m_months->setRange(1, 240);
    m_months->setValue(24);
    m_months->setSuffix(tr(" months"));
    texts->AddRow(tr("&Calibration valid for:"), m_months);

    auto* outputs = new SurveyFormPage(tr("Output Files"),
                                       tr("Enter the files to write; leave a field empty to skip that form."), prompt);
    // The dialogs offer names after the database.
    const auto after = [this](const char* tail, const char* fallback) {
        // The name is built when Browse is clicked, from the database's index path at that time.
        return [this, tail, fallback] {
            return NameAfterDatabase(m_document.Data().IndexPath(), QLatin1String(tail), QLatin1String(fallback));
        };
    };
    m_pdf = outputs->AddFileLine(tr("&PDF file:"),
                                 {FileKind::Pdf, tr("PDF File"), tr("PDF Files (*.pdf)"), QString(),
                                  QStringLiteral("pdf"), true},
                                 after("-survey.pdf", "survey.pdf"));
    m_html = outputs->AddFileLine(tr("&HTML file:"),
                                  {FileKind::Html, tr("HTML File"), tr("HTML Files (*.html *.htm)"), QString(),
                                   QStringLiteral("html"), true},
                                  after("-survey.html", "survey.html"));
    m_csv = outputs->AddFileLine(tr("CSV file of the &summary:"),
                                 {FileKind::DatasetText, tr("CSV File of the Summary"),
                                  tr("Comma Separated Value Files (*.csv)"), QString(), QStringLiteral("csv"), true},
                                 after("-summary.csv", "summary.csv"));
    outputs->check = [this] {
        // Fields are trimmed, so a field holding only spaces counts as empty.
        if (m_pdf->text().trimmed().isEmpty() && m_html->text().trimmed().isEmpty() && m_csv->text().trimmed().isEmpty())
            return tr("Please enter at least one output file.");
        return QString();
    };

    m_progressPage = new ProgressPage(tr("Report In Progress"), tr("The survey report is now being written."),
                                      tr("Writing..."), tr("Current dataset:"), prompt);
    m_progressPage->start = [this] { StartReport(); };
    CancelJobFromPage(*m_progressPage, m_job);
    auto* finish = new FinishPage(tr("Report Complete"), tr("The survey report has been written."));
    finish->detail = [this] { return tr("Report identifier: %1").arg(m_identifier); };

    AddPage(typePage);
    AddPage(devicePage);
    AddPage(datasetsPage);
    AddPage(texts);
    AddPage(outputs);
    AddPage(m_progressPage);
    AddPage(finish);
    SizeExchangeWizard(*this);
    SetCurrentIndex(TypePageIndex);
}

SurveyReportWizard::~SurveyReportWizard()
{
    // The worker writes m_identifier, so the wizard must not be destroyed until the worker has
    // ended.
    if (m_job)
        m_job->Wait();
}

void SurveyReportWizard::StartReport()
{
    // The selection is applied only for single datasets. The complete database uses its own choice
    // list.
    const bool complete = m_choice->Complete();
    if (!complete)
        m_choice->Apply();
    // The worker reads a copy; the open database stays the window's alone
    // while a recording or an import changes it.
    std::shared_ptr<Database> database = m_document.Data().ReadingCopy();
    std::vector<SurveyChoice> choices;
    if (complete) {
        choices = CompleteSurveyChoice(*database);
    } else {
        // Rows count every dataset in AllDatasets order, including the ones not chosen. For
        // example, if only the third dataset is selected, it gets row 3.
        int row = 0;
        for (DatasetNode* node : database->AllDatasets()) {
            ++row;
            if (node->header->AnySubSelected())
                choices.push_back({row, node});
        }
    }
    SurveyOptions options;
    options.texts = {m_title->text(), m_site->text(), m_operator->text()};
    options.calibrationMonths = m_months->value();
    options.creationDate = QDate::currentDate();
    // Trimmed names are used; an empty one skips that form of output.
    const SurveyOutputs outputs{m_pdf->text().trimmed(), m_html->text().trimmed(), m_csv->text().trimmed()};
    m_job = StartPageJob(
        *m_progressPage,
        [this, database, choices, options, outputs](const TransferControl& control, QString& errorText) {
            SurveyControl survey;
            survey.cancelled = [&control] { return control.Cancelled(); };
            survey.progress = [&control](int done, int total, const QString& text) {
                // done 0 starts the count with the total, and each later call counts one step. For
                // example, (0,5,"") then (1,5,"A") reports a start of 5, then one step and the
                // dataset A.
                if (done == 0)
                    control.Report(ExportStarted, total);
                else
                    control.Report(ExportSubWritten);
                if (!text.isEmpty())
                    control.Report(ExportNextDataset, 0, text);
            };
            const SurveyRunResult result = RunSurvey(*database, choices, options, outputs, survey);
            m_identifier = result.identifier;
            // All error messages go into the page's error text, one per line.
            errorText = result.errors.join(QLatin1Char('\n'));
            return result.Ok();
        });
}

} // namespace zev
