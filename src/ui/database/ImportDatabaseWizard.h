#pragma once

#include "ui/CGenericWizardDlg.h"

#include <memory>

namespace zev {

class CDatabaseDoc;
class Database;
class DatasetChoice;
class DatasetSelectionPage;
class DeviceSelectionPage;
class FileSelectionPage;
class FinishPage;
class ProgressPage;
class Prompt;
class TransferJob;
class TransferTypePage;

// "Import From Database" and "Import From ZIP File": the source file (read
// on a worker), its device, single datasets or the complete database, the
// datasets, the confirmation, the copy on a worker with progress and Cancel,
// and the finish page. Datasets copied before a cancel or a failure stay;
// the document announces the changed tree in every case. While the worker
// adds to the tree the window does not walk it: the grid is rebuilt on that
// notice, sent once the worker has ended.
class ImportDatabaseWizard : public CGenericWizardDlg {
    Q_OBJECT
public:
    enum class Source { Database, Zip };
    enum PageIndex { FilePageIndex, DevicePageIndex, TypePageIndex, DatasetsPageIndex, ConfirmPageIndex,
                     ProgressPageIndex, FinishPageIndex };

    ImportDatabaseWizard(Source source, CDatabaseDoc& document, Prompt& prompt, QWidget* parent = nullptr);
    ~ImportDatabaseWizard() override;

    FileSelectionPage* FilePage() const { return m_filePage; }
    DeviceSelectionPage* DevicePage() const { return m_devicePage; }
    TransferTypePage* TypePage() const { return m_typePage; }
    DatasetSelectionPage* DatasetsPage() const { return m_datasetsPage; }
    ProgressPage* ImportProgressPage() const { return m_progressPage; }
    int ImportedCount() const { return m_imported; }

private:
    bool OpenSource(const QString& path);
    void StartCopy();

    Source m_source;
    CDatabaseDoc& m_document;
    Prompt& m_prompt;
    std::unique_ptr<Database> m_sourceDatabase;
    std::unique_ptr<DatasetChoice> m_choice;
    std::unique_ptr<TransferJob> m_job;
    int m_imported = 0;
    FileSelectionPage* m_filePage = nullptr;
    DeviceSelectionPage* m_devicePage = nullptr;
    TransferTypePage* m_typePage = nullptr;
    DatasetSelectionPage* m_datasetsPage = nullptr;
    ProgressPage* m_progressPage = nullptr;
};

} // namespace zev
