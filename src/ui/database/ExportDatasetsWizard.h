#pragma once

#include "data/exchange/ExportOptions.h"
#include "ui/CGenericWizardDlg.h"

#include <memory>

class QRadioButton;

namespace zev {

class CDatabaseDoc;
class DatasetChoice;
class DatasetSelectionPage;
class DeviceSelectionPage;
class ExchangeFormatForm;
class ExportJob;
class FileSelectionPage;
class FormatPage;
class ProgressPage;
class Prompt;
class ThreadedPrompt;
class TransferTypePage;

// "Export Datasets": the file type (text or spreadsheet), the device, single
// datasets or the complete database, the datasets, the format page of the
// file type, the export file, the export on its worker with progress and
// Cancel (the overwrite question of separate files is asked from there),
// and the finish page. The options come from "Export Format Parameters" and
// go back there when the export starts.
class ExportDatasetsWizard : public CGenericWizardDlg {
    Q_OBJECT
public:
    enum PageIndex { FileTypePageIndex, DevicePageIndex, TypePageIndex, DatasetsPageIndex, TextFormatPageIndex,
                     SheetFormatPageIndex, FilePageIndex, ProgressPageIndex, FinishPageIndex };

    ExportDatasetsWizard(CDatabaseDoc& document, Prompt& prompt, QWidget* parent = nullptr);
    ~ExportDatasetsWizard() override;

    QRadioButton* SpreadsheetButton() const { return m_sheet; }
    DeviceSelectionPage* DevicePage() const { return m_devicePage; }
    TransferTypePage* TypePage() const { return m_typePage; }
    DatasetSelectionPage* DatasetsPage() const { return m_datasetsPage; }
    FormatPage* TextFormatPage() const { return m_textFormatPage; }
    FormatPage* SheetFormatPage() const { return m_sheetFormatPage; }
    FileSelectionPage* FilePage() const { return m_filePage; }
    ProgressPage* ExportProgressPage() const { return m_progressPage; }

private:
    bool Spreadsheet() const;
    ExchangeFormatForm* Form() const;
    void StartExport();

    CDatabaseDoc& m_document;
    ExportOptions m_options;
    std::unique_ptr<DatasetChoice> m_choice;
    std::unique_ptr<ExchangeFormatForm> m_textForm;
    std::unique_ptr<ExchangeFormatForm> m_sheetForm;
    std::unique_ptr<ThreadedPrompt> m_workerPrompt;
    std::unique_ptr<ExportJob> m_job;
    QRadioButton* m_sheet = nullptr;
    DeviceSelectionPage* m_devicePage = nullptr;
    TransferTypePage* m_typePage = nullptr;
    DatasetSelectionPage* m_datasetsPage = nullptr;
    FormatPage* m_textFormatPage = nullptr;
    FormatPage* m_sheetFormatPage = nullptr;
    FileSelectionPage* m_filePage = nullptr;
    ProgressPage* m_progressPage = nullptr;
};

} // namespace zev
