// The "General" bar: the header parameters of the displayed dataset and the
// description of a stored one ("Save Description").
#include "BarPanel.h"
#include "SharedStoring.h"

#include "CommandIds.h"
#include "app/database/DatabaseDocument.h"
#include "core/Prompt.h"
#include "link/InstrumentLink.h"
#include "database/DatabaseDoc.h"
#include "database/StoredDatasetDisplay.h"
#include "core/Hints.h"
#include "data/DatasetData.h"
#include "link/InstrumentState.h"
#include "remote/RemoteOperation.h"
#include "storing/GeneralBarModel.h"
#include "storing/StoringSession.h"

#include <QDockWidget>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTreeWidget>

namespace zev {
namespace {

// Widget of the General bar: header rows of the shown dataset, plus an editable description with
// its save button. Whether the description is enabled is decided by general::DescriptionEnabled.
class GeneralBar : public QWidget {
public:
    GeneralBar(RemoteOperation& remote, DatabaseDocument* database, QWidget* parent)
        : QWidget(parent), m_remote(remote), m_database(database)
    {
        m_label = new QLabel(tr("Description:"), this);
        m_text = new QPlainTextEdit(this);
        m_text->setMaximumHeight(m_text->fontMetrics().lineSpacing() * 4 + 12);
        m_save = new QPushButton(tr("Save Description"), this);
        m_grid = new QTreeWidget(this);
        m_grid->setColumnCount(2);
        m_grid->setHeaderHidden(true);
        m_grid->setHeaderLabels({tr("Parameter"), tr("Value")});
        m_grid->setAccessibleName(tr("General"));
        m_label->setBuddy(m_text);
        m_grid->setRootIsDecorated(false);
        m_grid->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
        auto* layout = new QGridLayout(this);
        layout->setContentsMargins(2, 2, 2, 2);
        layout->addWidget(m_label, 0, 0, 1, 2);
        layout->addWidget(m_text, 1, 0);
        layout->addWidget(m_save, 1, 1, Qt::AlignTop);
        layout->addWidget(m_grid, 2, 0, 1, 2);
        layout->setRowStretch(2, 1);
        SetControlsEnabled(false);
        connect(m_save, &QPushButton::clicked, this, [this] { Save(); });
    }

    // An empty model clears the grid and disables input for any hint. A sequence start only
    // disables input. Only sequence end and display change refill the grid and recompute whether
    // the description may be edited.
    void OnNotify(int hint)
    {
        const CDisplayModel& model = m_remote.Model();
        if (model.IsEmpty()) {
            SetControlsEnabled(false);
            m_grid->clear();
            m_rowCount = 0;
            return;
        }
        if (hint == HINT_SEQUENCE_BEGIN) {
            SetControlsEnabled(false);
            return;
        }
        if (hint != HINT_SEQUENCE_END && hint != HINT_DISPLAY_CHANGED)
            return;
        Fill(general::HeaderRows(*model.Dataset()));
        const bool live = model.ShowsLive();
        const bool readOnly = m_database != nullptr && m_database->Doc().IsReadOnly();
        const bool enabled = general::DescriptionEnabled(live ? general::Shown::Live : general::Shown::Stored,
                                                         ShownNode() != nullptr, SequenceRunning(),
                                                         readOnly, SharedStoringSession(m_remote).CanSaveSingleRecord());
        SetControlsEnabled(enabled);
        // A stored dataset's comment is loaded into the box; for a live display the typed text is
        // kept.
        if (!live)
            m_text->setPlainText(model.Dataset()->Comment());
    }

private:
    void Fill(const std::vector<general::Row>& rows)
    {
        // Items are recreated only when the row count changes. With the same count, the existing
        // items are relabelled in place.
        if (int(rows.size()) != m_rowCount) {
            m_grid->clear();
            for (std::size_t i = 0; i < rows.size(); ++i)
                new QTreeWidgetItem(m_grid);
            m_rowCount = int(rows.size());
        }
        for (int i = 0; i < m_rowCount; ++i) {
            QTreeWidgetItem* item = m_grid->topLevelItem(i);
            item->setText(0, rows[std::size_t(i)].label);
            item->setText(1, rows[std::size_t(i)].value);
        }
    }

    // For a live display, one record is saved through the shared storing session, but only if a
    // sequence could start or holdState is 1; otherwise the click does nothing.
    void Save()
    {
        if (m_remote.Model().ShowsLive()) {
            if (m_remote.CanStartSequence() || m_remote.State().holdState == 1)
                SharedStoringSession(m_remote).SaveSingleRecord();
            return;
        }
        // A stored dataset needs no instrument, only no sequence on the way.
        DatasetNode* node = ShownNode();
        if (node == nullptr || SequenceRunning())
            return;
        // Errors from SaveDescription are shown and stop the save. On success the shown
        // sub-dataset is reloaded.
        const QString error =
            general::SaveDescription(m_database->Doc().Data(), *node, m_text->toPlainText(), m_remote.Notify());
        if (!error.isEmpty()) {
            m_remote.Ask().ShowError(error);
            return;
        }
        // The shown sub-dataset is read again: its comment row, the report
        // and the field show the saved description.
        StoredDatasetDisplay& display = *m_database->Display();
        display.Show(m_database->Doc().Data(), *node, display.ShownSub());
    }

    // A sequence counts as running while the link's sequence has a target.
    bool SequenceRunning() const { return m_remote.Link().Sequence().Target() != nullptr; }

    // The stored dataset shown now, through the open database.
    DatasetNode* ShownNode() const
    {
        StoredDatasetDisplay* display = m_database != nullptr ? m_database->Display() : nullptr;
        return display != nullptr ? display->ShownNode() : nullptr;
    }

    void SetControlsEnabled(bool enabled)
    {
        m_label->setEnabled(enabled);
        m_text->setEnabled(enabled);
        m_save->setEnabled(enabled);
    }

    RemoteOperation& m_remote;
    DatabaseDocument* m_database;
    QLabel* m_label = nullptr;
    QPlainTextEdit* m_text = nullptr;
    QPushButton* m_save = nullptr;
    QTreeWidget* m_grid = nullptr;
    // Number of items now in the grid; Fill compares it to decide whether to recreate them.
    int m_rowCount = 0;
};

// Builds GeneralBar with the context's database, which may be null. Build declines when the dock
// already holds a GeneralBar.
class GeneralPanel : public BarPanel {
public:
    int BarId() const override { return cmd_id::BarGeneral; }
    CDatabaseView::BarSlot Slot() const override { return CDatabaseView::GeneralBar; }

    bool Build(const BarPanelContext& context, QDockWidget& dock) override
    {
        if (dynamic_cast<GeneralBar*>(dock.widget()) != nullptr)
            return false;
        m_bar = new GeneralBar(context.remote, context.database, &dock);
        dock.setWidget(m_bar);
        return true;
    }

    CDatabaseView::BarReceiver TakeOverNotifications() override
    {
        // The QPointer lets the receiver skip notifications once the widget is destroyed; raw
        // keeps the typed pointer for the call.
        return [bar = QPointer<QWidget>(m_bar), raw = m_bar](int hint, void*) {
            if (bar)
                raw->OnNotify(hint);
        };
    }

private:
    GeneralBar* m_bar = nullptr;
};

} // namespace

std::unique_ptr<BarPanel> MakeGeneralPanel()
{
    return std::make_unique<GeneralPanel>();
}

} // namespace zev
