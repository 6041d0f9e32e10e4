/*
 * Runs a four-page wizard that marks datasets in the document's database and then asks the
 * document to delete them. The pages are friends of DeleteDatasetsWizard, and the pages'
 * constructors create the wizard's radio button and list. The only state they share is those
 * widgets and each dataset node's `selected` flag. The type page sets or clears every flag, the
 * selection page shows the flags and writes them back, the confirmation page counts them, and
 * DeleteMarkedDatasets acts on them. Choosing the complete database skips the selection page in
 * both directions.
 */
#include "ui/database/DeleteDatasetsWizard.h"

#include "ui/CheckList.h"
#include "data/Database.h"
#include "database/DatabaseDoc.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

namespace zev {

class DeletionTypePage : public CWizardPage {
public:
    explicit DeletionTypePage(DeleteDatasetsWizard& wizard)
        : CWizardPage(tr("Deletion Type Selection"),
                      tr("Select if you want to remove specific datasets or all at once.")),
          m_wizard(wizard)
    {
        // The "selected" button has no owner but the page. The wizard keeps only m_complete,
        // because the other pages need just that one state.
        auto* selected = new QRadioButton(tr("&Selected Datasets"), this);
        wizard.m_complete = new QRadioButton(tr("&Complete Database"), this);
        selected->setChecked(true);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(selected);
        layout->addWidget(wizard.m_complete);
        layout->addStretch();
    }

    bool OnWizardNext() override
    {
        Database& database = m_wizard.m_document.Data();
        if (!m_wizard.m_complete->isChecked()) {
            // Clears every flag so the selection page, which builds its check marks from the
            // flags, opens with nothing checked.
            database.SelectAll(false);
            return true;
        }
        // The complete database needs no choice of datasets.
        database.SelectAll(true);
        // Jumps straight to the confirmation page itself and returns false, the same way
        // ExchangePage does after its own move.
        m_wizard.SetCurrentIndex(DeleteDatasetsWizard::ConfirmPage);
        return false;
    }

private:
    DeleteDatasetsWizard& m_wizard;
};

class DeletionSelectionPage : public CWizardPage {
public:
    explicit DeletionSelectionPage(DeleteDatasetsWizard& wizard)
        : CWizardPage(tr("Dataset Selection"), tr("Select the datasets you want to delete.")), m_wizard(wizard)
    {
        wizard.m_list = new QListWidget(this);
        wizard.m_list->setAccessibleName(tr("Datasets"));
        // The list must exist before OnSetActive and OnWizardNext run, since both reach it through
        // the wizard.
        SpaceCheckList(*wizard.m_list);
        // Wide enough for a whole entry: serial number, summary and a short comment.
        wizard.m_list->setMinimumWidth(
            fontMetrics().horizontalAdvance(QStringLiteral("0000000000   UTAB, C_FIRST, 00.00.0000 00:00:00   Site 00"))
            + 4 * fontMetrics().averageCharWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent));
        auto* selectAll = new QPushButton(tr("Select &All"), this);
        auto* clearAll = new QPushButton(tr("All &Selected"), this);
        auto* invert = new QPushButton(tr("&Invert Selection"), this);
        // These buttons change only the check marks in the list. The datasets' flags change when
        // Next is pressed.
        connect(selectAll, &QPushButton::clicked, this, [this] { SetAll([](bool) { return true; }); });
        connect(clearAll, &QPushButton::clicked, this, [this] { SetAll([](bool) { return false; }); });
        connect(invert, &QPushButton::clicked, this, [this] { SetAll([](bool checked) { return !checked; }); });
        auto* buttons = new QVBoxLayout;
        buttons->addWidget(selectAll);
        buttons->addWidget(clearAll);
        buttons->addWidget(invert);
        buttons->addStretch();
        auto* layout = new QHBoxLayout(this);
        layout->addWidget(wizard.m_list, 1);
        layout->addLayout(buttons);
    }

    void OnSetActive() override
    {
        QListWidget* list = m_wizard.m_list;
        // The list is rebuilt on every visit, so its check marks always match the current flags,
        // including those written back before a Back.
        list->clear();
        for (const auto& device : m_wizard.m_document.Data().Tree().Devices()) {
            for (const auto& dataset : device->datasets) {
                const CDatasetHeader& header = *dataset->header;
                auto* item = new QListWidgetItem(QStringLiteral("%1   %2   %3")
                                                     .arg(device->device.SerialNumber(), header.SummaryText(),
                                                          header.Comment()),
                                                 list);
                item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
                item->setCheckState(dataset->selected ? Qt::Checked : Qt::Unchecked);
            }
        }
    }

    bool OnWizardNext() override
    {
        // Row N is written to the Nth entry of AllDatasets. The loop stops at the shorter of the
        // two lengths.
        const std::vector<DatasetNode*> nodes = m_wizard.m_document.Data().AllDatasets();
        bool any = false;
        for (int row = 0; row < m_wizard.m_list->count() && row < int(nodes.size()); ++row) {
            const bool checked = m_wizard.m_list->item(row)->checkState() == Qt::Checked;
            nodes[std::size_t(row)]->selected = checked;
            any = any || checked;
        }
        // Every row is written back first. With no row checked, false is returned and the page
        // stays.
        return any;
    }

private:
    // `state` maps each item's current check state to its new one. For example, `!checked` turns
    // checked, unchecked, checked into unchecked, checked, unchecked.
    template <typename F>
    void SetAll(F state)
    {
        for (int row = 0; row < m_wizard.m_list->count(); ++row) {
            QListWidgetItem* item = m_wizard.m_list->item(row);
            item->setCheckState(state(item->checkState() == Qt::Checked) ? Qt::Checked : Qt::Unchecked);
        }
    }

    DeleteDatasetsWizard& m_wizard;
};

class DeletionConfirmPage : public CWizardPage {
public:
    explicit DeletionConfirmPage(DeleteDatasetsWizard& wizard)
        : CWizardPage(tr("Confirm Deletion"), tr("Please confirm to delete the selected datasets.")),
          m_wizard(wizard), m_count(new QLabel(this))
    {
        SetNextText(tr("&Delete"));
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(m_count);
        layout->addStretch();
    }

    void OnSetActive() override
    {
        // The count comes from the flags, not from the list, so the complete-database path (every
        // flag set) counts every dataset.
        int count = 0;
        for (const DatasetNode* node : m_wizard.m_document.Data().AllDatasets())
            count += node->selected ? 1 : 0;
        m_count->setText(tr("Datasets to delete: %1").arg(count));
    }

    bool OnWizardBack() override
    {
        // Back from here goes to the type page when the complete database was chosen, because the
        // selection page was never shown on that path.
        if (!m_wizard.m_complete->isChecked())
            return true;
        m_wizard.SetCurrentIndex(DeleteDatasetsWizard::TypePage);
        return false;
    }

    bool OnWizardNext() override
    {
        // With true the wizard goes on to the finish page. With false it is rejected and closes.
        if (m_wizard.m_document.DeleteMarkedDatasets())
            return true;
        m_wizard.reject(); // after the document's message
        return false;
    }

private:
    DeleteDatasetsWizard& m_wizard;
    QLabel* m_count;
};

namespace {

class DeletionFinishPage : public CWizardPage {
public:
    DeletionFinishPage()
        : CWizardPage(QCoreApplication::translate("zev", "Deletion Complete"),
                      QCoreApplication::translate("zev", "All selected datasets have been successfully removed."))
    {
    }
    // Back and Cancel are off, so the deletion that already happened can only be finished.
    void OnSetActive() override { SetButtons(false, true, false); }
};

} // namespace

DeleteDatasetsWizard::DeleteDatasetsWizard(CDatabaseDoc& document, QWidget* parent)
    : CGenericWizardDlg(tr("Delete Datasets"), parent), m_document(document)
{
    // The pages are added in the order of PageIndex (Type 0, Selection 1, Confirm 2, Finish 3),
    // which is what the pages' SetCurrentIndex jumps rely on.
    AddPage(new DeletionTypePage(*this));
    AddPage(new DeletionSelectionPage(*this));
    AddPage(new DeletionConfirmPage(*this));
    AddPage(new DeletionFinishPage);
    SetCurrentIndex(TypePage);
}

} // namespace zev
