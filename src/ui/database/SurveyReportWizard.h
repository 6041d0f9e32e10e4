#pragma once

#include "ui/CGenericWizardDlg.h"

#include <memory>

class QLineEdit;
class QSpinBox;

namespace zev {

class CDatabaseDoc;
class DatasetChoice;
class DatasetSelectionPage;
class DeviceSelectionPage;
class ProgressPage;
class Prompt;
class TransferJob;
class TransferTypePage;

// "Survey Report...": the datasets (the complete database or single ones
// of a device), the cover texts, the output files, then the report written
// on a worker with progress and Cancel, and the finish page with its
// identifier. The report itself is zev_survey's.
class SurveyReportWizard : public CGenericWizardDlg {
    Q_OBJECT
public:
    enum PageIndex { TypePageIndex, DevicePageIndex, DatasetsPageIndex, TextsPageIndex, OutputsPageIndex,
                     ProgressPageIndex, FinishPageIndex };

    SurveyReportWizard(CDatabaseDoc& document, Prompt& prompt, QWidget* parent = nullptr);
    ~SurveyReportWizard() override;

    QLineEdit* TitleEdit() const { return m_title; }
    QLineEdit* SiteEdit() const { return m_site; }
    QLineEdit* OperatorEdit() const { return m_operator; }
    QLineEdit* PdfEdit() const { return m_pdf; }
    QLineEdit* HtmlEdit() const { return m_html; }
    QLineEdit* CsvEdit() const { return m_csv; }
    ProgressPage* ReportProgressPage() const { return m_progressPage; }

private:
    void StartReport();

    CDatabaseDoc& m_document;
    std::unique_ptr<DatasetChoice> m_choice;
    std::unique_ptr<TransferJob> m_job;
    QString m_identifier;
    QLineEdit* m_title = nullptr;
    QLineEdit* m_site = nullptr;
    QLineEdit* m_operator = nullptr;
    QSpinBox* m_months = nullptr;
    QLineEdit* m_pdf = nullptr;
    QLineEdit* m_html = nullptr;
    QLineEdit* m_csv = nullptr;
    ProgressPage* m_progressPage = nullptr;
};

} // namespace zev
