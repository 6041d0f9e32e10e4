#pragma once

#include "ui/CGenericWizardDlg.h"

#include <memory>

namespace zev {

class CDatabaseDoc;
class DatasetChoice;
class DatasetSelectionPage;
class DeviceSelectionPage;
class FileSelectionPage;
class ProgressPage;
class Prompt;
class TransferJob;
class TransferTypePage;

// "Export To ZIP File": selected datasets or the complete database, the
// device and datasets for a selection, the ZIP file, the confirmation with
// "&Export", the ZIP written on a worker with progress and Cancel (a
// cancelled export leaves the file as it was), and the finish page.
class ZipExportWizard : public CGenericWizardDlg {
    Q_OBJECT
public:
    enum PageIndex { TypePageIndex, DevicePageIndex, DatasetsPageIndex, FilePageIndex, ConfirmPageIndex,
                     ProgressPageIndex, FinishPageIndex };

    ZipExportWizard(CDatabaseDoc& document, Prompt& prompt, QWidget* parent = nullptr);
    ~ZipExportWizard() override;

    TransferTypePage* TypePage() const { return m_typePage; }
    DeviceSelectionPage* DevicePage() const { return m_devicePage; }
    DatasetSelectionPage* DatasetsPage() const { return m_datasetsPage; }
    FileSelectionPage* FilePage() const { return m_filePage; }
    ProgressPage* ExportProgressPage() const { return m_progressPage; }

private:
    void StartExport();

    CDatabaseDoc& m_document;
    std::unique_ptr<DatasetChoice> m_choice;
    std::unique_ptr<TransferJob> m_job;
    TransferTypePage* m_typePage = nullptr;
    DeviceSelectionPage* m_devicePage = nullptr;
    DatasetSelectionPage* m_datasetsPage = nullptr;
    FileSelectionPage* m_filePage = nullptr;
    ProgressPage* m_progressPage = nullptr;
};

} // namespace zev
