// The "Setup" bar: the instrument's setups with Store, Recall and Delete.
#include "BarPanel.h"

#include "CommandIds.h"
#include "core/Hints.h"
#include "core/Prompt.h"
#include "link/InstrumentLink.h"
#include "link/InstrumentState.h"
#include "remote/RemoteOperation.h"
#include "remote/ModeOptionContext.h"
#include "remote/MrSearch.h"
#include "storing/SetupCommands.h"
#include "ui/remote/MrSearchDialog.h"

#include <QDockWidget>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTreeWidget>

namespace zev {
namespace {

// Lists the instrument's setups and forwards Store, Recall and Delete to SetupCommands through the
// remote operation. The list is rebuilt from the instrument state, and the buttons are
// re-evaluated on every selection change and sequence hint.
class SetupBar : public QWidget {
public:
    SetupBar(RemoteOperation& remote, QWidget* parent) : QWidget(parent), m_remote(remote)
    {
        m_grid = new QTreeWidget(this);
        m_grid->setColumnCount(2);
        m_grid->setHeaderLabels({tr("Setup Name"), tr("Date/Time")});
        m_grid->setRootIsDecorated(false);
        m_grid->setAccessibleName(tr("Setups"));
        // Several setups can be selected for Delete, while Recall acts only when exactly one is
        // selected.
        m_grid->setSelectionMode(QAbstractItemView::ExtendedSelection);
        m_grid->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
        m_name = new QLineEdit(this);
        m_name->setMaxLength(SetupCommands::kMaxNameLength);
        // Typing or pasting a separator is refused, as in the other name fields.
        m_name->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^,;\\r\\n]*")), m_name));
        m_store = new QPushButton(tr("Store"), this);
        m_recall = new QPushButton(tr("Recall"), this);
        m_delete = new QPushButton(tr("Delete"), this);
        auto* layout = new QGridLayout(this);
        layout->setContentsMargins(2, 2, 2, 2);
        layout->addWidget(m_grid, 0, 0, 1, 3);
        auto* nameLabel = new QLabel(tr("New setup name:"), this);
        nameLabel->setBuddy(m_name);
        layout->addWidget(nameLabel, 1, 0);
        layout->addWidget(m_name, 1, 1);
        layout->addWidget(m_store, 1, 2);
        layout->addWidget(m_recall, 2, 1);
        layout->addWidget(m_delete, 2, 2);
        // The name is sent exactly as typed; apart from the length cap, the validator is the only
        // check on it.
        connect(m_store, &QPushButton::clicked, this, [this] { SetupCommands::Store(m_remote, m_name->text()); });
        connect(m_recall, &QPushButton::clicked, this, [this] {
            const std::vector<int> chosen = Chosen();
            // With two or more rows selected the click does nothing; UpdateButtons already keeps
            // the button disabled in that case.
            if (chosen.size() == 1)
                SetupCommands::Recall(m_remote, chosen[0], [this] { StartMrSearch(); });
        });
        // All selected indexes go along, including index 0 when it is selected together with
        // others.
        connect(m_delete, &QPushButton::clicked, this, [this] { SetupCommands::Delete(m_remote, Chosen()); });
        connect(m_grid, &QTreeWidget::itemSelectionChanged, this, [this] { UpdateButtons(); });
        Fill();
    }

    // Connecting, disconnecting or the end of a sequence can change the stored setups, so the list
    // is rebuilt. When a sequence begins only the buttons change, because CanStartSequence no
    // longer holds.
    void OnNotify(int hint)
    {
        switch (hint) {
        case HINT_CONNECTED:
        case HINT_DISCONNECTED:
        case HINT_SEQUENCE_END:
            Fill();
            break;
        case HINT_SEQUENCE_BEGIN:
            UpdateButtons();
            break;
        default:
            break;
        }
    }

    // A recalled setup that asks for it starts the measurement-range search,
    // with its dialog, as the Mode Options bar's "MR Search" does.
    void StartMrSearch()
    {
        // Parented to the bar and deleted through deleteLater when it emits finished.
        auto* search = new MrSearch(MakeModeOptionContext(m_remote), this);
        connect(search, &MrSearch::finished, search, &QObject::deleteLater);
        // If the search does not start it is deleted at once and no dialog is made.
        if (!search->Start()) {
            delete search;
            return;
        }
        new MrSearchDialog(search, this); // shows itself once the instrument searches
    }

private:
    // Returns the setup indexes kept in column 0 under UserRole, not the row positions, in the
    // order selectedItems gives them.
    std::vector<int> Chosen() const
    {
        std::vector<int> indexes;
        for (QTreeWidgetItem* item : m_grid->selectedItems())
            indexes.push_back(item->data(0, Qt::UserRole).toInt());
        return indexes;
    }

    void Fill()
    {
        m_grid->clear();
        // While disconnected the list stays empty, so Chosen is empty and Recall and Delete are
        // disabled.
        if (m_remote.Link().Link().State() == LinkState::Connected) {
            for (const SetupRow& row : SetupRows(m_remote.State())) {
                auto* item = new QTreeWidgetItem(m_grid, {row.name, row.dateTime});
                item->setData(0, Qt::UserRole, row.index);
            }
        }
        // Clearing the list drops the selection, so the buttons have to be re-evaluated.
        UpdateButtons();
    }

    void UpdateButtons()
    {
        const bool free = m_remote.CanStartSequence();
        const std::vector<int> chosen = Chosen();
        const bool factoryChosen = std::find(chosen.begin(), chosen.end(), 0) != chosen.end();
        m_store->setEnabled(free && StoredSetupCount(m_remote.State()) < SetupCommands::kMaxSetups);
        m_recall->setEnabled(free && chosen.size() == 1);
        // Delete is refused only when the selection is index 0 alone. For example {0} disables it,
        // while {0, 3} enables it.
        m_delete->setEnabled(free && !chosen.empty() && !(factoryChosen && chosen.size() == 1));
        m_name->setEnabled(free);
    }

    RemoteOperation& m_remote;
    QTreeWidget* m_grid = nullptr;
    QLineEdit* m_name = nullptr;
    QPushButton* m_store = nullptr;
    QPushButton* m_recall = nullptr;
    QPushButton* m_delete = nullptr;
};

} // namespace

std::unique_ptr<BarPanel> MakeSetupPanel()
{
    return std::make_unique<RemoteBarPanel<SetupBar, cmd_id::BarSetup, CDatabaseView::SetupBar>>();
}

} // namespace zev
