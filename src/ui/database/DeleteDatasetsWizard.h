#pragma once

#include "ui/CGenericWizardDlg.h"

class QListWidget;
class QRadioButton;

namespace zev {

class CDatabaseDoc;

// The "Delete Datasets" wizard: deletion type (selected datasets or the
// complete database), the dataset selection, the confirmation with its
// "&Delete" button and the finish page. The deletion itself is the
// document's; its failure message closes the wizard.
class DeleteDatasetsWizard : public CGenericWizardDlg {
    Q_OBJECT
public:
    enum PageIndex { TypePage, SelectionPage, ConfirmPage, FinishPage };

    DeleteDatasetsWizard(CDatabaseDoc& document, QWidget* parent = nullptr);

    QRadioButton* CompleteDatabaseButton() const { return m_complete; }
    QListWidget* DatasetList() const { return m_list; }

private:
    friend class DeletionTypePage;
    friend class DeletionSelectionPage;
    friend class DeletionConfirmPage;

    CDatabaseDoc& m_document;
    QRadioButton* m_complete = nullptr;
    QListWidget* m_list = nullptr;
};

} // namespace zev
