#pragma once

#include "ui/CGenericWizardDlg.h"

#include <memory>

namespace zev {

class CDatabaseDoc;
class ExchangeFormatForm;
class FileSelectionPage;
class FormatPage;
class ProgressPage;
class Prompt;
class TransferJob;

// "Import From CSV File": the text file(s), their format (column separator,
// decimal point, date/time format), the import on a worker with progress
// and Cancel, and the finish page. Files are read in order; datasets read
// before a cancel or a failure stay, and the document announces the change.
// While the worker adds to the tree the window does not walk it: the grid is
// rebuilt on that notice, sent once the worker has ended.
class CsvImportWizard : public CGenericWizardDlg {
    Q_OBJECT
public:
    enum PageIndex { FilePageIndex, FormatPageIndex, ProgressPageIndex, FinishPageIndex };

    CsvImportWizard(CDatabaseDoc& document, Prompt& prompt, QWidget* parent = nullptr);
    ~CsvImportWizard() override;

    FileSelectionPage* FilePage() const { return m_filePage; }
    FormatPage* ImportFormatPage() const { return m_formatPage; }
    ProgressPage* ImportProgressPage() const { return m_progressPage; }
    int ImportedCount() const { return m_imported; }

private:
    void StartImport();

    CDatabaseDoc& m_document;
    std::unique_ptr<ExchangeFormatForm> m_form;
    std::unique_ptr<TransferJob> m_job;
    int m_imported = 0;
    FileSelectionPage* m_filePage = nullptr;
    FormatPage* m_formatPage = nullptr;
    ProgressPage* m_progressPage = nullptr;
};

} // namespace zev
