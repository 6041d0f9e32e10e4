/*
 * Shows one configuration document in a pane: a caption, a tab bar for its tables, a list of the
 * active table's objects, a property grid for the current object, and up to two entry grids with
 * New, Import, Edit and Remove buttons. Data flows down: Refresh takes the tab from the document,
 * FillObjects fills the list, and SelectRows sets the selection and then fills the properties and
 * entries. m_filling is set while the code itself changes widgets, so the change handlers do not
 * treat that as user input. Edits go back through ApplyPropertyEdit or the entry dialogs, and
 * Modified marks the document and emits documentChanged.
 */
#include "ConfigPane.h"

#include "ConfigMime.h"
#include "ConfigUiHooks.h"
#include "EntryDialog.h"
#include "ImportDialog.h"
#include "config/ArchiveError.h"
#include "config/CableItem.h"
#include "config/ConfigEditing.h"
#include "config/ConfigTableCommands.h"
#include "config/DisplayDate.h"
#include "config/FieldText.h"
#include "config/TableImportFile.h"
#include "core/Prompt.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDrag>
#include <QDragEnterEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QSplitter>
#include <QTabBar>
#include <QTableWidget>
#include <QUuid>
#include <QVBoxLayout>

namespace zev {
namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("zev", text);
}

// The order must follow ConfigTableType, because a tab's index is cast to the table type. The
// titles are only marked for translation here and are translated when the tabs are added.
const char* const kTabTitles[kConfigTableCount] = {
    QT_TRANSLATE_NOOP("zev", "Antennas"),       QT_TRANSLATE_NOOP("zev", "Cables"),
    QT_TRANSLATE_NOOP("zev", "Standards"),      QT_TRANSLATE_NOOP("zev", "Service Tables"),
    QT_TRANSLATE_NOOP("zev", "Cell Name Tables"), QT_TRANSLATE_NOOP("zev", "Setups")};

// A date cell's editor: the date with a calendar to pick it from. Dates are
// stored with two-digit years of this century.
QDateEdit* MakeDateEditor(const DateValue& value)
{
    auto* edit = new QDateEdit;
    edit->setObjectName(QStringLiteral("calendarDateEdit"));
    edit->setCalendarPopup(true);
    edit->setDateRange(QDate(2000, 1, 1), QDate(2099, 12, 31));
    edit->setDisplayFormat(DisplayDateEditPattern());
    // A stored year of 7 becomes 2007. The date range above keeps the editor within years that fit
    // in two digits.
    edit->setDate(QDate(2000 + value.Year(), value.Month(), value.Day()));
    return edit;
}

} // namespace

// Lets the user drag and drop whole objects. What is dragged and what is accepted come from the
// makeDragData and acceptsDrop callbacks, which the pane sets.
ConfigObjectList::ConfigObjectList(QWidget* parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(true);
    setDragDropMode(QAbstractItemView::DragDrop);
}

void ConfigObjectList::startDrag(Qt::DropActions)
{
    // With no callback set, or with nothing to drag, no drag starts.
    if (!makeDragData)
        return;
    QMimeData* data = makeDragData();
    if (data == nullptr)
        return;
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    // Copy is the default action. dragMovedOut is emitted only when the target took the drop as a
    // move. The QDrag owns the data once it is set.
    if (drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::CopyAction) == Qt::MoveAction)
        emit dragMovedOut();
}

void ConfigObjectList::dragEnterEvent(QDragEnterEvent* event)
{
    // Only the other pane takes the objects; a drop on the own list would
    // duplicate them.
    if (event->source() != this && acceptsDrop && acceptsDrop(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void ConfigObjectList::dragMoveEvent(QDragMoveEvent* event)
{
    // Uses the same test as on entering, so moving over this list, or carrying data of another
    // table, keeps the drop refused.
    if (event->source() != this && acceptsDrop && acceptsDrop(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void ConfigObjectList::dropEvent(QDropEvent* event)
{
    if (event->source() == this || !acceptsDrop || !acceptsDrop(event->mimeData())) {
        event->ignore();
        return;
    }
    // The proposed action decides between copy and move. The action is set back on the event so
    // the drag's source sees the same result, and dropped passes the choice on to the view.
    const bool move = event->dropAction() == Qt::MoveAction;
    event->setDropAction(move ? Qt::MoveAction : Qt::CopyAction);
    event->accept();
    emit dropped(event->mimeData(), move);
}

// The drag token is a new UUID for each pane, so a drop can tell this pane's drags from those of
// any other list.
ConfigPane::ConfigPane(CAbstractConfigDoc& document, const QString& captionFormat, Prompt& prompt,
                       const ConfigUiHooks& hooks, QWidget* parent)
    : QWidget(parent), m_document(document), m_captionFormat(captionFormat), m_prompt(prompt), m_hooks(hooks),
      m_dragToken(QUuid::createUuid().toByteArray())
{
    m_caption = new QLabel;
    m_caption->setStyleSheet(QStringLiteral("font-weight: bold; padding: 3px;"));
    m_tabs = new QTabBar;
    m_tabs->setExpanding(false);
    // Six tabs side by side in a pane of half the window: narrow padding,
    // so the selected tab is drawn raised, in the base colour and with a
    // highlight line on top to tell it apart.
    m_tabs->setStyleSheet(QStringLiteral(
        "QTabBar::tab { padding: 3px 6px; margin: 2px 1px 0 0; border: 1px solid palette(mid);"
        " border-bottom: none; background: palette(button); }"
        "QTabBar::tab:selected { margin-top: 0; padding-bottom: 5px; background: palette(base);"
        " border-top: 3px solid palette(highlight); }"));
    for (const char* title : kTabTitles)
        m_tabs->addTab(Tr(title));
    m_objects = new ConfigObjectList;
    m_objects->setMinimumWidth(150);
    // Two columns: a read-only label and the value, which is edited as text or through a widget in
    // the cell.
    m_properties = new QTableWidget(0, 2);
    m_properties->setHorizontalHeaderLabels({Tr("Property"), Tr("Value")});
    m_properties->horizontalHeader()->setStretchLastSection(true);
    m_properties->verticalHeader()->hide();
    // Rows as high as the choice and date editors need, no higher, so the
    // twelve rows of an antenna fit without scrolling.
    m_properties->verticalHeader()->setDefaultSectionSize(24);
    m_properties->setSelectionMode(QAbstractItemView::SingleSelection);

    auto* entryArea = new QWidget;
    auto* entryLayout = new QVBoxLayout(entryArea);
    entryLayout->setContentsMargins(0, 0, 0, 0);
    // Each text's index is its button's index in m_buttons: 0 New, 1 Import, 2 Edit, 3 Remove.
    // FillEntries enables the buttons by the same indices.
    static const char* const buttonTexts[4] = {"New", "Import", "Edit", "Remove"};
    // Both entry groups are built up front. FillEntries hides any group the current object does
    // not have.
    for (int list = 0; list < 2; ++list) {
        m_groups[std::size_t(list)] = new QGroupBox;
        auto* groupLayout = new QVBoxLayout(m_groups[std::size_t(list)]);
        auto* grid = new QTableWidget;
        grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
        grid->setSelectionBehavior(QAbstractItemView::SelectRows);
        grid->setSelectionMode(QAbstractItemView::ExtendedSelection);
        grid->horizontalHeader()->setStretchLastSection(true);
        grid->verticalHeader()->setDefaultSectionSize(20);
        m_entryGrids[std::size_t(list)] = grid;
        groupLayout->addWidget(grid);
        auto* buttons = new QHBoxLayout;
        for (int b = 0; b < 4; ++b) {
            auto* button = new QPushButton(Tr(buttonTexts[b]));
            m_buttons[std::size_t(list)][std::size_t(b)] = button;
            buttons->addWidget(button);
        }
        buttons->addStretch();
        groupLayout->addLayout(buttons);
        entryLayout->addWidget(m_groups[std::size_t(list)], 1);
        connect(m_buttons[list][0], &QPushButton::clicked, this, [this, list] { NewEntry(list); });
        connect(m_buttons[list][1], &QPushButton::clicked, this, [this, list] { ImportEntries(list); });
        connect(m_buttons[list][2], &QPushButton::clicked, this, [this, list] { EditEntry(list); });
        connect(m_buttons[list][3], &QPushButton::clicked, this, [this, list] { RemoveEntries(list); });
        // A change of selection in a grid refills the entries, which also updates the button
        // states.
        connect(grid, &QTableWidget::itemSelectionChanged, this, [this] { FillEntries(); });
        connect(grid, &QTableWidget::cellDoubleClicked, this, [this, list] { EditEntry(list); });
    }

    auto* details = new QSplitter(Qt::Vertical);
    details->addWidget(m_properties);
    details->addWidget(entryArea);
    details->setStretchFactor(1, 1);
    details->setSizes({330, 400});
    auto* body = new QSplitter(Qt::Horizontal);
    body->addWidget(m_objects);
    body->addWidget(details);
    body->setStretchFactor(1, 2);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(m_caption);
    layout->addWidget(m_tabs);
    layout->addWidget(body, 1);

    // Tab changes made by Refresh are ignored. A user's change is stored in the document, so a
    // later Refresh keeps it, and the list is refilled for the new table.
    connect(m_tabs, &QTabBar::currentChanged, this, [this](int tab) {
        if (m_filling)
            return;
        m_document.SetActiveTab(tab);
        FillObjects();
        emit focused();
    });
    connect(m_objects, &QListWidget::itemSelectionChanged, this, [this] {
        // Ignored while SelectRows or FillObjects change the list; those fill the details once
        // themselves.
        if (m_filling)
            return;
        FillProperties();
        FillEntries();
        emit focused();
    });
    connect(m_properties, &QTableWidget::cellChanged, this, [this](int row, int column) { OnPropertyEdited(row, column); });
    m_objects->makeDragData = [this]() -> QMimeData* {
        // No selection, or objects that cannot be written to the archive, give no drag. The token
        // marks this pane as the source, and release hands the data to startDrag, whose QDrag
        // takes it.
        const QList<int> rows = SelectedRows();
        if (rows.isEmpty())
            return nullptr;
        std::unique_ptr<QMimeData> data;
        try {
            data = MakeConfigMimeData(ActiveType(), SelectedItems(m_document, ActiveType(), rows));
        } catch (const ArchiveError&) {
            return nullptr;
        }
        MarkDragSource(*data, m_dragToken);
        return data.release();
    };
    m_objects->acceptsDrop = [this](const QMimeData* data) {
        // A drop is taken only into a writable document, and only with data for the table now
        // shown.
        return !m_document.IsReadOnly() && data != nullptr && data->hasFormat(ConfigMimeType(ActiveType()));
    };
    connect(m_objects, &ConfigObjectList::dragMovedOut, this, &ConfigPane::dragMovedOut);
    connect(m_objects, &ConfigObjectList::dropped, this, &ConfigPane::dropped);
    // Focus entering any part of the pane reports the pane as focused, so the view's commands
    // follow the user's last click.
    for (QWidget* w : std::initializer_list<QWidget*>{m_objects, m_properties, m_entryGrids[0], m_entryGrids[1], m_tabs})
        w->installEventFilter(this);
    Refresh();
}

bool ConfigPane::StartedDrag(const QMimeData* data) const
{
    return IsFromDragSource(data, m_dragToken);
}

bool ConfigPane::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn)
        emit focused();
    // The event is passed on and never consumed.
    return QWidget::eventFilter(watched, event);
}

ConfigTableType ConfigPane::ActiveType() const
{
    // currentIndex is -1 when no tab is current. The clamp maps that, and any index out of range,
    // into the table range.
    return ConfigTableType(std::clamp(m_tabs->currentIndex(), 0, kConfigTableCount - 1));
}

void ConfigPane::SetActiveType(ConfigTableType type)
{
    m_tabs->setCurrentIndex(int(type));
}

QList<int> ConfigPane::SelectedRows() const
{
    QList<int> rows;
    // The rows come out in ascending order, which CConfigView::CanMove relies on when it takes the
    // first and last row.
    for (int row = 0; row < m_objects->count(); ++row) {
        if (m_objects->item(row)->isSelected())
            rows << row;
    }
    return rows;
}

void ConfigPane::SelectRows(const QList<int>& rows)
{
    // m_filling keeps the list's selection handler from refilling the details once per row; they
    // are filled once at the end instead. Rows past the end of the list are skipped.
    m_filling = true;
    m_objects->clearSelection();
    for (int row : rows) {
        if (QListWidgetItem* item = m_objects->item(row))
            item->setSelected(true);
    }
    if (!rows.isEmpty() && m_objects->item(rows.first()) != nullptr)
        m_objects->setCurrentRow(rows.first(), QItemSelectionModel::NoUpdate);
    m_filling = false;
    FillProperties();
    FillEntries();
}

void ConfigPane::UpdateCaption()
{
    // The format is copied first because replace changes the string in place. For example,
    // "Library (%s)" becomes "Library (", then the document's display name, then ")".
    m_caption->setText(QString(m_captionFormat).replace(QStringLiteral("%s"), m_document.DisplayName()));
}

void ConfigPane::SetGainView(bool gainView)
{
    m_gainView = gainView;
    FillEntries();
}

void ConfigPane::Refresh()
{
    UpdateCaption();
    m_filling = true;
    // m_filling keeps the tab handler from writing the tab back and filling the list a second
    // time. The clamp guards against a stored tab that is out of range.
    m_tabs->setCurrentIndex(std::clamp(m_document.ActiveTab(), 0, kConfigTableCount - 1));
    m_filling = false;
    FillObjects();
}

void ConfigPane::FillObjects()
{
    // Selected rows that still exist are kept. With rows {3, 5} selected and four objects now, row
    // 3 stays; if none are left and the list is not empty, row 0 is selected.
    const QList<int> previous = SelectedRows();
    m_filling = true;
    m_objects->clear();
    for (const auto& item : m_document.GetTable(ActiveType()))
        m_objects->addItem(ObjectListText(*item));
    m_filling = false;
    QList<int> keep;
    for (int row : previous) {
        if (row < m_objects->count())
            keep << row;
    }
    if (keep.isEmpty() && m_objects->count() > 0)
        keep << 0;
    SelectRows(keep);
}

ConfigItem* ConfigPane::CurrentItem() const
{
    const QList<int> rows = SelectedRows();
    // With several rows selected, the current row wins if it is one of them, otherwise the first
    // selected row; with none selected, the result is null. For rows {1, 4} with current row 4,
    // object 4 is shown.
    if (rows.size() != 1)
        return m_objects->currentRow() >= 0 && rows.contains(m_objects->currentRow())
            ? m_document.Item(ActiveType(), m_objects->currentRow())
            : (rows.isEmpty() ? nullptr : m_document.Item(ActiveType(), rows.first()));
    return m_document.Item(ActiveType(), rows.first());
}

ListConfigItem* ConfigPane::CurrentListItem() const
{
    // Null when no object is current or the object is not a list object.
    return dynamic_cast<ListConfigItem*>(CurrentItem());
}

void ConfigPane::FillProperties()
{
    // m_filling holds off OnPropertyEdited while the cells are set.
    m_filling = true;
    m_properties->clearContents();
    m_properties->setRowCount(0);
    ConfigItem* item = CurrentItem();
    if (item != nullptr) {
        const std::vector<PropertyRow> rows = PropertyRows(*item);
        m_properties->setRowCount(int(rows.size()));
        for (int r = 0; r < int(rows.size()); ++r) {
            const PropertyRow& row = rows[std::size_t(r)];
            auto* label = new QTableWidgetItem(row.label);
            label->setFlags(Qt::ItemIsEnabled);
            m_properties->setItem(r, 0, label);
            // A read-only document makes every row read-only, whatever its cell kind.
            const bool readOnly = m_document.IsReadOnly() || row.cell == PropertyRow::Cell::ReadOnly;
            if (row.cell == PropertyRow::Cell::Choice && !readOnly) {
                auto* box = new QComboBox;
                box->addItems(row.choices);
                // A Choice row's value is read as an EnumValue, whose index picks the entry shown.
                box->setCurrentIndex(static_cast<EnumValue*>(row.value)->Index());
                connect(box, &QComboBox::currentIndexChanged, this, [this, r, box] {
                    // The chosen text goes into the cell item under the box. Its cellChanged
                    // signal runs OnPropertyEdited, just as typed text does.
                    m_properties->item(r, 1)->setText(box->currentText());
                });
                m_properties->setCellWidget(r, 1, box);
            } else if (row.cell == PropertyRow::Cell::Date && !readOnly) {
                QDateEdit* edit = MakeDateEditor(*static_cast<DateValue*>(row.value));
                // The chosen date goes through the cell's text like a typed one.
                auto apply = [this, r, edit] {
                    const QDate date = edit->date();
                    // The year is cut to two digits, so 2024 becomes 24, and the date is written
                    // in the user's display date format.
                    const QString text = InstrumentDateToDisplay(date.day(), date.month(), date.year() % 100,
                                                                 DisplaySettings().dateFormat);
                    if (QTableWidgetItem* cell = m_properties->item(r, 1))
                        cell->setText(text);
                };
                // A date picked in the calendar popup applies at once; a typed date applies when
                // editing ends.
                connect(edit, &QDateEdit::editingFinished, this, apply);
                connect(edit->calendarWidget(), &QCalendarWidget::clicked, this, apply);
                m_properties->setCellWidget(r, 1, edit);
            }
            // Every row gets a text item, even rows with an editor widget, because
            // OnPropertyEdited reads the value from this item's text.
            QString text = row.value->ToDisplayText();
            auto* value = new QTableWidgetItem(text);
            value->setFlags(readOnly ? Qt::ItemIsEnabled : Qt::ItemIsEnabled | Qt::ItemIsEditable | Qt::ItemIsSelectable);
            m_properties->setItem(r, 1, value);
            // The unit appears as the value's tooltip.
            if (!row.unit.isEmpty())
                value->setToolTip(row.unit);
        }
        m_properties->resizeColumnToContents(0);
    }
    m_filling = false;
}

void ConfigPane::OnPropertyEdited(int row, int column)
{
    // Changes made while filling, and changes in the label column, are not edits.
    if (m_filling || column != 1)
        return;
    ConfigItem* item = CurrentItem();
    if (item == nullptr)
        return;
    std::vector<PropertyRow> rows = PropertyRows(*item);
    if (row < 0 || row >= int(rows.size()))
        return;
    // The object's position in the active table is found by pointer. ApplyPropertyEdit and the
    // list item are both addressed by that position.
    const int index = int(std::find_if(m_document.GetTable(ActiveType()).begin(), m_document.GetTable(ActiveType()).end(),
                                       [item](const auto& p) { return p.get() == item; })
                          - m_document.GetTable(ActiveType()).begin());
    const PropertyEditResult result =
        ApplyPropertyEdit(m_document, ActiveType(), index, rows[std::size_t(row)], m_properties->item(row, 1)->text());
    if (!result.message.isEmpty())
        m_prompt.Ask(result.message, PromptIcon::Error, PromptButtons::Ok);
    // Refused values go back to the stored one; accepted ones show in
    // display form.
    QMetaObject::invokeMethod(this, [this, index, result] {
        // This body runs queued. The table, and any combo box or date editor whose signal led
        // here, are rebuilt only after that signal has returned.
        if (result.accepted) {
            if (QListWidgetItem* listItem = m_objects->item(index))
                listItem->setText(ObjectListText(*m_document.Item(ActiveType(), index)));
            Modified();
        }
        FillProperties();
    }, Qt::QueuedConnection);
}

void ConfigPane::FillEntries()
{
    // Skipped while filling; SelectRows calls it again once the selection is set.
    if (m_filling)
        return;
    ListConfigItem* item = CurrentListItem();
    for (int list = 0; list < 2; ++list) {
        QGroupBox* group = m_groups[std::size_t(list)];
        QTableWidget* grid = m_entryGrids[std::size_t(list)];
        // A group is shown only for a list object that has that list. An object with a ListCount
        // of 1 shows the first group and hides the second.
        const bool shown = item != nullptr && list < item->ListCount();
        group->setVisible(shown);
        if (!shown)
            continue;
        group->setTitle(EntryGroupTitle(*item, list));
        // The grid's selection is saved before clearing, so the same row numbers can be selected
        // again after the rebuild.
        const QList<int> selected = [grid] {
            QList<int> rows;
            for (const QModelIndex& index : grid->selectionModel()->selectedRows())
                rows << index.row();
            return rows;
        }();
        // Signals are blocked while rebuilding, so clearing and reselecting do not run FillEntries
        // again through the grid's selection handler.
        const QSignalBlocker blocker(grid);
        // The columns depend on the gain view, so they are rebuilt on every fill.
        const QStringList columns = EntryGridColumns(*item, list, m_gainView);
        grid->clear();
        grid->setColumnCount(int(columns.size()));
        grid->setHorizontalHeaderLabels(columns);
        grid->setRowCount(item->EntryCount(list));
        for (int r = 0; r < item->EntryCount(list); ++r) {
            for (int c = 0; c < columns.size(); ++c)
                grid->setItem(r, c, new QTableWidgetItem(EntryGridCell(*item, list, r, c, m_gainView)));
        }
        // Long headings ("Lower Frequency [Hz]") are shown whole.
        grid->resizeColumnsToContents();
        for (int r : selected) {
            if (r < grid->rowCount())
                grid->selectRow(r);
        }
        const bool writable = !m_document.IsReadOnly();
        // New and Import need room below MaxEntries: with 100 entries allowed and 100 present,
        // both are off. Edit needs exactly one selected row, and Remove needs at least one.
        const bool room = item->EntryCount(list) < item->MaxEntries();
        const int selectedCount = int(grid->selectionModel()->selectedRows().size());
        m_buttons[list][0]->setEnabled(writable && room);
        m_buttons[list][1]->setEnabled(writable && room);
        m_buttons[list][2]->setEnabled(writable && selectedCount == 1);
        m_buttons[list][3]->setEnabled(writable && selectedCount > 0);
    }
}

void ConfigPane::SelectEntry(int list, int row)
{
    // The first fill shows the changed entries; the second sets the button states for the new
    // selection.
    FillEntries();
    QTableWidget* grid = m_entryGrids[std::size_t(list)];
    grid->clearSelection();
    if (row >= 0 && row < grid->rowCount())
        grid->selectRow(row);
    FillEntries();
}

void ConfigPane::Modified()
{
    // Marks the document, refreshes the caption from its display name and tells the view.
    m_document.SetModified(true);
    UpdateCaption();
    emit documentChanged();
}

void ConfigPane::NewEntry(int list)
{
    ListConfigItem* item = CurrentListItem();
    if (item == nullptr || m_document.IsReadOnly() || item->EntryCount(list) >= item->MaxEntries())
        return;
    // Row -1 opens the dialog for a new entry. The tests above repeat the New button's rules for
    // direct calls.
    EntryDialog dialog(*item, list, -1, m_gainView, m_prompt, this);
    m_hooks.Run(dialog);
    if (dialog.Changed()) {
        // The properties are refilled from the changed object, and the changed row is selected.
        FillProperties();
        SelectEntry(list, dialog.ChangedRow());
        Modified();
    }
}

void ConfigPane::EditEntry(int list)
{
    ListConfigItem* item = CurrentListItem();
    QTableWidget* grid = m_entryGrids[std::size_t(list)];
    const QModelIndexList selected = grid->selectionModel()->selectedRows();
    if (item == nullptr || m_document.IsReadOnly() || selected.size() != 1)
        return;
    // Only a single selected row can be edited; its index is passed to the dialog.
    EntryDialog dialog(*item, list, selected.first().row(), m_gainView, m_prompt, this);
    m_hooks.Run(dialog);
    if (dialog.Changed()) {
        FillProperties();
        SelectEntry(list, dialog.ChangedRow());
        Modified();
    }
}

void ConfigPane::RemoveEntries(int list)
{
    ListConfigItem* item = CurrentListItem();
    QTableWidget* grid = m_entryGrids[std::size_t(list)];
    QList<int> rows;
    for (const QModelIndex& index : grid->selectionModel()->selectedRows())
        rows << index.row();
    if (item == nullptr || m_document.IsReadOnly() || rows.isEmpty())
        return;
    item->DeleteEntries(rows, list);
    // Only cables update their frequency range after entries are removed.
    if (auto* cable = dynamic_cast<CableItem*>(item))
        cable->UpdateFrequencyRange();
    // Cleared first because FillEntries reselects the old row numbers, which would now name other
    // entries.
    grid->clearSelection();
    FillProperties();
    FillEntries();
    Modified();
}

void ConfigPane::ImportEntries(int list)
{
    ListConfigItem* item = CurrentListItem();
    if (item == nullptr || m_document.IsReadOnly() || item->EntryCount(list) >= item->MaxEntries())
        return;
    // An empty path ends the command.
    const QString path = m_hooks.FileName(this, Tr("All Files (*.*)"), false);
    if (!path.isEmpty())
        ImportEntriesFrom(list, path);
}

void ConfigPane::ImportEntriesFrom(int list, const QString& path)
{
    ListConfigItem* item = CurrentListItem();
    if (item == nullptr || m_document.IsReadOnly() || item->EntryCount(list) >= item->MaxEntries())
        return;
    QString error;
    // The reader is given MaxEntries as its limit. Any error text is shown, and nothing is
    // imported.
    const QStringList lines = ReadImportLines(path, item->MaxEntries(), error);
    if (!error.isEmpty()) {
        m_prompt.Ask(error, PromptIcon::Error, PromptButtons::Ok);
        return;
    }
    // The dialog shows the lines against the grid's columns; only an accepted dialog leads to an
    // import.
    ImportDialog dialog(lines, EntryGridColumns(*item, list, m_gainView), this);
    if (m_hooks.Run(dialog) != QDialog::Accepted)
        return;
    // The count actually taken is reported, even when it is zero. The grids and the document
    // change only when something was added.
    const int added = item->ImportEntries(dialog.Tokens(), list);
    if (added > 0) {
        FillProperties();
        FillEntries();
        Modified();
    }
    m_prompt.Ask(ImportCountMessage(added), PromptIcon::Information, PromptButtons::Ok);
}

} // namespace zev
