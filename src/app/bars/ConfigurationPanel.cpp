// The "Configuration" bar: device information, the instrument's selections
// and clock, and the five mode configuration pages, over the configuration
// rows and commands of the remote operation.
#include "BarPanel.h"

#include "CommandIds.h"
#include "config/ConfigItem.h"
#include "config/DisplayDate.h"
#include "config/FieldValue.h"
#include "core/Hints.h"
#include "core/Prompt.h"
#include "link/InstrumentLink.h"
#include "link/InstrumentState.h"
#include "remote/ConfigurationCommands.h"
#include "remote/ConfigurationRows.h"
#include "remote/RemoteOperation.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDockWidget>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolBox>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace zev {
namespace {

using configuration::Selection;

// Builds the two-column parameter/value tree used by the Device Information page and each mode
// page. The header is hidden, so the labels only name the columns. The first column sizes to its
// text and the value column takes the remaining width.
QTreeWidget* MakeGrid(QWidget* parent)
{
    auto* grid = new QTreeWidget(parent);
    grid->setColumnCount(2);
    grid->setHeaderHidden(true);
    grid->setHeaderLabels({QObject::tr("Parameter"), QObject::tr("Value")});
    grid->setRootIsDecorated(false);
    grid->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    grid->header()->setStretchLastSection(true);
    return grid;
}

// The stored object of a list shown by a selection row.
QString ObjectText(const ConfigItem* item)
{
    // A null item gives empty text; otherwise the item's short name.
    return item ? item->ShortName().Text() : QString();
}

// A read-only grid of a table object shown by "Show Service Table" and
// "Show Cell Name Table".
void ShowTableDialog(QWidget* parent, const ConfigItem& table, bool serviceTable)
{
    QDialog dialog(parent);
    // The table arrives as a const ConfigItem. Only a list item has entries, so any other kind
    // returns without showing the dialog.
    auto* list = dynamic_cast<ListConfigItem*>(const_cast<ConfigItem*>(&table));
    if (list == nullptr)
        return;
    dialog.setWindowTitle(list->LongName().Text());
    auto* grid = new QTableWidget(&dialog);
    grid->setAccessibleName(dialog.windowTitle());
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QStringList headers = serviceTable ? QStringList{QObject::tr("Name"), QObject::tr("Lower Frequency"), QObject::tr("Upper Frequency")}
                                       : QStringList{QObject::tr("Name"), QObject::tr("Scrambling Code")};
    grid->setColumnCount(int(headers.size()));
    grid->setHorizontalHeaderLabels(headers);
    // Entry fields: service tables lower, upper, name; cell-name tables code, name.
    ListConfigItem& item = *list;
    const int count = item.EntryCount();
    grid->setRowCount(count);
    for (int row = 0; row < count; ++row) {
        const QList<FieldValue*> fields = item.EntryFields(row);
        // An entry with fewer fields than its table type needs leaves its grid row empty.
        if (serviceTable && fields.size() >= 3) {
            // Frequencies are held in hertz: 935200000 shows as "935.200 MHz". A field that is not
            // a FrequencyValue shows as 0.000 MHz.
            auto mhz = [](const FieldValue* f) {
                const auto* frequency = dynamic_cast<const FrequencyValue*>(f);
                return QStringLiteral("%1 %2").arg(frequency ? frequency->Value() / 1e6 : 0.0, 0, 'f', 3).arg(QStringLiteral("MHz"));
            };
            // The name column comes first in the grid, so the fields are placed out of their
            // stored order.
            grid->setItem(row, 0, new QTableWidgetItem(fields[2]->ToDisplayText()));
            grid->setItem(row, 1, new QTableWidgetItem(mhz(fields[0])));
            grid->setItem(row, 2, new QTableWidgetItem(mhz(fields[1])));
        } else if (!serviceTable && fields.size() >= 2) {
            grid->setItem(row, 0, new QTableWidgetItem(fields[1]->ToDisplayText()));
            grid->setItem(row, 1, new QTableWidgetItem(fields[0]->ToDisplayText()));
        }
    }
    grid->resizeColumnsToContents();
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(grid);
    layout->addWidget(buttons);
    dialog.resize(480, 360);
    // exec blocks until OK or close. The dialog and its child widgets are destroyed when the
    // function returns.
    dialog.exec();
}

// The widget inside the Configuration bar: a tool box holding the Device Information grid, the
// Parameters page and one grid per configuration page. Every page is refilled from the remote
// operation's state when notifications arrive. User choices go straight to the configuration
// commands.
class ConfigurationBar : public QWidget {
public:
    // Pages are added in a fixed order: information, parameters, then kPageCount mode pages.
    // RefreshAll runs last because the fill methods use every member pointer created here.
    ConfigurationBar(RemoteOperation& remote, QWidget* parent) : QWidget(parent), m_remote(remote)
    {
        m_pages = new QToolBox(this);
        m_info = MakeGrid(this);
        m_pages->addItem(m_info, tr("Device Information"));
        m_info->setAccessibleName(tr("Device Information"));
        m_pages->addItem(BuildParameters(), tr("Parameters"));
        for (int page = 0; page < configuration::kPageCount; ++page) {
            m_modeGrids[page] = MakeGrid(this);
            m_pages->addItem(m_modeGrids[page], configuration::PageTitle(page));
            m_modeGrids[page]->setAccessibleName(configuration::PageTitle(page));
        }
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(2, 2, 2, 2);
        layout->addWidget(m_pages);
        RefreshAll();
    }

    // Connection, sequence and selection changes can alter every page, so all pages are rebuilt.
    // Battery and memory readings appear only on the information grid, so only it is refilled. Any
    // other hint is ignored.
    void OnNotify(int hint)
    {
        switch (hint) {
        case HINT_CONNECTED:
        case HINT_DISCONNECTED:
        case HINT_SEQUENCE_END:
        case HINT_SEQUENCE_BEGIN:
        case HINT_ANTENNA_CHANGED:
        case HINT_CABLE_CHANGED:
        case HINT_SERVICE_TABLE_CHANGED:
        case HINT_CELL_NAME_TABLE_CHANGED:
            RefreshAll();
            break;
        case HINT_BATTERY:
        case HINT_MEMORY:
            FillInfo();
            break;
        default:
            break;
        }
    }

private:
    // True only while the instrument link reports Connected; it is checked anew on every call.
    bool Connected() const { return m_remote.Link().Link().State() == LinkState::Connected; }

    // Builds the Parameters page: a label and drop-down per selection list, the two Show buttons
    // under their table lists, and the date and time buttons for the instrument clock.
    QWidget* BuildParameters()
    {
        auto* page = new QWidget(this);
        auto* grid = new QGridLayout(page);
        // label and none are untranslated source texts, translated with tr when the widgets are
        // made. A null none means the list offers no empty choice, as for Standard.
        struct ListRow {
            const char* label;
            const char* none;
            Selection selection;
        };
        const ListRow rows[] = {
            {QT_TRANSLATE_NOOP("zev::ConfigurationBar", "Antenna/Sensor"),
             QT_TRANSLATE_NOOP("zev::ConfigurationBar", "No Antenna/Sensor"), Selection::Antenna},
            {QT_TRANSLATE_NOOP("zev::ConfigurationBar", "Cable"),
             QT_TRANSLATE_NOOP("zev::ConfigurationBar", "No Cable"), Selection::Cable},
            {QT_TRANSLATE_NOOP("zev::ConfigurationBar", "Standard"),
             nullptr, Selection::Standard},
            {QT_TRANSLATE_NOOP("zev::ConfigurationBar", "Service Table"),
             QT_TRANSLATE_NOOP("zev::ConfigurationBar", "No Service Table"), Selection::ServiceTable},
            {QT_TRANSLATE_NOOP("zev::ConfigurationBar", "Cell Name Table"),
             QT_TRANSLATE_NOOP("zev::ConfigurationBar", "No Cell Name Table"), Selection::CellNameTable},
        };
        // One column of values, so the page fits the bar's usual width: the
        // Show buttons go under their drop-downs.
        m_showService = new QPushButton(tr("Show Service Table"), page);
        m_showCells = new QPushButton(tr("Show Cell Name Table"), page);
        // The current grid row, advanced once per list and once more after each table list for its
        // Show button.
        int r = 0;
        for (const ListRow& row : rows) {
            auto* label = new QLabel(tr(row.label), page);
            grid->addWidget(label, r, 0);
            auto* box = new QComboBox(page);
            label->setBuddy(box);
            box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
            box->setMinimumContentsLength(8);
            // Boxes and none texts are stored by Selection value, which FillParameters later reads
            // as list index 0 to 4.
            m_lists[int(row.selection)] = box;
            m_noneTexts[int(row.selection)] = row.none ? tr(row.none) : QString();
            grid->addWidget(box, r, 1);
            const Selection selection = row.selection;
            // Each item's data is its selection number: 0 for the none entry, and i + 1 for stored
            // slot i. The number, not the box row, is what gets sent.
            connect(box, &QComboBox::activated, this, [this, box, selection](int i) {
                configuration::Select(m_remote, selection, box->itemData(i).toInt());
            });
            ++r;
            if (row.selection == Selection::ServiceTable)
                grid->addWidget(m_showService, r++, 1);
            else if (row.selection == Selection::CellNameTable)
                grid->addWidget(m_showCells, r++, 1);
        }
        grid->setColumnStretch(1, 1);
        // The table is fetched through the remote operation, and the dialog is opened from the
        // callback it is given with the table object.
        connect(m_showService, &QPushButton::clicked, this, [this] {
            configuration::ShowServiceTable(m_remote, [this](const ConfigItem& t) { ShowTableDialog(this, t, true); });
        });
        connect(m_showCells, &QPushButton::clicked, this, [this] {
            configuration::ShowCellNameTable(m_remote, [this](const ConfigItem& t) { ShowTableDialog(this, t, false); });
        });
        // The clock's two buttons take the rows after the last list. The stretch below them keeps
        // the page's rows packed at the top.
        grid->addWidget(new QLabel(tr("Clock"), page), r, 0);
        m_date = new QPushButton(page);
        m_time = new QPushButton(page);
        // Named by what they set; their text is the instrument's clock.
        m_date->setAccessibleName(tr("Date"));
        m_time->setAccessibleName(tr("Time"));
        grid->addWidget(m_date, r, 1);
        grid->addWidget(m_time, r + 1, 1);
        grid->setRowStretch(r + 2, 1);
        connect(m_date, &QPushButton::clicked, this, [this] { EditDate(); });
        connect(m_time, &QPushButton::clicked, this, [this] { EditTime(); });
        return page;
    }

    // Opens a modal calendar, preset to the instrument's date when that date is valid. Only OK
    // sends the chosen date; Cancel sends nothing.
    void EditDate()
    {
        QDialog dialog(this);
        dialog.setWindowTitle(tr("Select Date"));
        auto* calendar = new QCalendarWidget(&dialog);
        if (m_remote.State().instrumentDate.isValid())
            calendar->setSelectedDate(m_remote.State().instrumentDate);
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
        connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
        auto* layout = new QVBoxLayout(&dialog);
        layout->addWidget(calendar);
        layout->addWidget(buttons);
        if (dialog.exec() == QDialog::Accepted)
            configuration::SetDate(m_remote, calendar->selectedDate());
    }

    // Shows three spin boxes for hours, minutes and seconds. They are preset from the instrument's
    // clock, or from the computer's clock when the instrument time is invalid.
    void EditTime()
    {
        QDialog dialog(this);
        dialog.setWindowTitle(tr("Select Time"));
        const QTime current = m_remote.State().instrumentTime.isValid() ? m_remote.State().instrumentTime : QTime::currentTime();
        QSpinBox* fields[3];
        const int values[3] = {current.hour(), current.minute(), current.second()};
        auto* row = new QHBoxLayout;
        for (int i = 0; i < 3; ++i) {
            fields[i] = new QSpinBox(&dialog);
            // The range is wider than a clock's, so out-of-range values are caught by the check on
            // OK.
            fields[i]->setRange(0, 99);
            fields[i]->setValue(values[i]);
            row->addWidget(fields[i]);
        }
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
        // OK is checked before the dialog closes. With 24 in the hour box, the error is shown and
        // the dialog stays open. Capturing by reference holds because exec runs inside this
        // function.
        connect(buttons, &QDialogButtonBox::accepted, &dialog, [&] {
            if (fields[0]->value() > 23 || fields[1]->value() > 59 || fields[2]->value() > 59) {
                m_remote.Ask().ShowError(tr("Invalid Input: Legal values range from 00:00:00 to 23:59:59."));
                return;
            }
            dialog.accept();
        });
        connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
        auto* layout = new QVBoxLayout(&dialog);
        layout->addLayout(row);
        layout->addWidget(buttons);
        // The QTime is built only after OK, from values already checked to lie within 23:59:59.
        if (dialog.exec() == QDialog::Accepted)
            configuration::SetTime(m_remote, QTime(fields[0]->value(), fields[1]->value(), fields[2]->value()));
    }

    // Rebuilds the information grid from the label/value pairs that DeviceInformationRows yields
    // for the current state and connection.
    void FillInfo()
    {
        m_info->clear();
        for (const auto& [label, value] : configuration::DeviceInformationRows(m_remote.State(), Connected()))
            new QTreeWidgetItem(m_info, {label, value});
    }

    // idle means connected and free to start a sequence. The lists, Show buttons and clock buttons
    // accept input only then.
    void FillParameters()
    {
        const InstrumentState& state = m_remote.State();
        const bool idle = Connected() && m_remote.CanStartSequence();
        // Ordered as list index 0 to 4 (antenna, cable, service table, cell name table, standard).
        // This order must match the Selection values the boxes were stored under.
        const int selections[5] = {state.antennaSelection, state.cableSelection, state.serviceTableSelection,
                                   state.cellNameTableSelection, state.standardSelection};
        for (int list = 0; list < 5; ++list) {
            QComboBox* box = m_lists[list];
            box->clear();
            // While disconnected, every box stays empty.
            if (!Connected())
                continue;
            if (!m_noneTexts[list].isEmpty())
                box->addItem(m_noneTexts[list], 0);
            // Stored slots 0 to ListSize-1 appear as selection numbers 1 to ListSize. Empty slots
            // are skipped, so box rows and numbers can differ, which is why findData is used
            // below.
            for (int i = 0; i < InstrumentState::ListSize; ++i) {
                if (const ConfigItem* item = state.StoredObject(list, i))
                    box->addItem(ObjectText(item), i + 1);
            }
            // A selection number with no matching item gives index -1, leaving the box with
            // nothing selected.
            box->setCurrentIndex(box->findData(selections[list]));
            // An antenna or cable selection of 21 keeps its box disabled even when idle.
            const bool carried = (list == 0 && state.antennaSelection == 21) || (list == 1 && state.cableSelection == 21);
            box->setEnabled(idle && !carried);
        }
        // The Show buttons need a selected stored table, numbered 1 to 20; 0 is the none choice.
        m_showService->setEnabled(idle && state.serviceTableSelection >= 1 && state.serviceTableSelection <= 20);
        m_showCells->setEnabled(idle && state.cellNameTableSelection >= 1 && state.cellNameTableSelection <= 20);
        // Without a connection or a valid reading, the buttons show their plain names.
        m_date->setText(Connected() && state.instrumentDate.isValid() ? FormatDisplayDate(state.instrumentDate) : tr("Date"));
        m_time->setText(Connected() && state.instrumentTime.isValid() ? state.instrumentTime.toString(QStringLiteral("HH:mm:ss")) : tr("Time"));
        m_date->setEnabled(idle);
        m_time->setEnabled(idle);
    }

    // Rebuilds each mode page with a label and drop-down for every row from PageRows. Items and
    // the current index are set only while connected; the enabled state always comes from the row.
    void FillModePages()
    {
        const bool idle = Connected() && m_remote.CanStartSequence();
        for (int page = 0; page < configuration::kPageCount; ++page) {
            QTreeWidget* grid = m_modeGrids[page];
            grid->clear();
            for (const configuration::PageRow& row : configuration::PageRows(m_remote.State(), page, idle)) {
                auto* item = new QTreeWidgetItem(grid, {row.label});
                auto* box = new QComboBox(grid);
                box->setAccessibleName(row.label);
                if (Connected()) {
                    box->addItems(row.texts);
                    box->setCurrentIndex(row.current);
                }
                box->setEnabled(row.enabled);
                const char* command = row.command;
                // command and keywords are copied into the handler because the row objects do not
                // outlive this loop. The chosen index picks the keyword sent, and an index past
                // the list sends an empty string.
                const QStringList keywords = row.keywords;
                connect(box, &QComboBox::activated, this, [this, command, keywords](int i) {
                    configuration::SetModeValue(m_remote, command, keywords.value(i));
                });
                grid->setItemWidget(item, 1, box);
            }
        }
    }

    void RefreshAll()
    {
        FillInfo();
        FillParameters();
        FillModePages();
    }

    RemoteOperation& m_remote;
    QToolBox* m_pages = nullptr;
    QTreeWidget* m_info = nullptr;
    // Indexed by int(Selection); filled in BuildParameters.
    QComboBox* m_lists[5] = {};
    // Text of each list's none entry, empty for a list that has none.
    QString m_noneTexts[5];
    QPushButton* m_showService = nullptr;
    QPushButton* m_showCells = nullptr;
    QPushButton* m_date = nullptr;
    QPushButton* m_time = nullptr;
    QTreeWidget* m_modeGrids[configuration::kPageCount] = {};
};

} // namespace

// Uses the generic RemoteBarPanel, so notifications reach ConfigurationBar::OnNotify only while
// the widget exists.
std::unique_ptr<BarPanel> MakeConfigurationPanel()
{
    return std::make_unique<RemoteBarPanel<ConfigurationBar, cmd_id::BarConfiguration, CDatabaseView::ConfigurationBar>>();
}

} // namespace zev
