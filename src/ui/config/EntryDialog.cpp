/*
 * A dialog that adds or edits one entry of list `m_list` of a ListConfigItem. The constructor
 * builds one grid row per field for the item's table type, and FillFromEntry loads an existing row
 * into it. Add and Edit both go through Store, which parses the fields with the Validate*
 * functions and writes the result with PutEntry. After each successful store, the stored row
 * becomes the edited row, so a later Edit replaces it, and m_changedRow and m_changed record what
 * happened. Close accepts the dialog without storing anything.
 */
#include "EntryDialog.h"

#include "config/EntryValidation.h"
#include "core/Prompt.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace zev {
namespace {

QString Tr(const char* text)
{
    // All texts are translated under the single context "zev".
    return QCoreApplication::translate("zev", text);
}

QString Number(double value)
{
    // Uses up to ten significant digits with no trailing zeros, so 1.5e6 shows as "1500000" and
    // 0.25 as "0.25".
    return QString::number(value, 'g', 10);
}

FrequencyUnit UnitOf(const QComboBox* box)
{
    // The combo index is cast straight to FrequencyUnit, so the item order kHz, MHz, GHz in
    // AddFrequencyEdit must match the enum order.
    return FrequencyUnit(box->currentIndex());
}

QString FrequencyIn(double hertz, QComboBox* unitBox)
{
    // The unit is chosen from the value itself and also set on the combo, so text and unit stay
    // consistent. For example, with a multiplier of 1e6, 2.4e9 Hz shows as "2400".
    const FrequencyUnit unit = FrequencyUnitFor(hertz);
    unitBox->setCurrentIndex(int(unit));
    return Number(hertz / FrequencyUnitMultiplier(unit));
}

// Appends `entry` (`edited` < 0) or replaces entry `edited` of `list`, then
// lets the object re-sort its list; returns the entry's row afterwards.
template <typename List, typename Entry, typename Resort>
int PutEntry(List& list, const Entry& entry, int edited, Resort resort)
{
    // `resort` gets the row where the entry was put and returns its row after re-sorting.
    // Appending to a list of 3 puts the entry at row 3 before the resort moves it.
    int row = edited;
    if (edited < 0) {
        list.Append(entry);
        row = list.Count() - 1;
    } else {
        list[edited] = entry;
    }
    return resort(row);
}

} // namespace

EntryDialog::EntryDialog(ListConfigItem& item, int list, int editedRow, bool gainView, Prompt& prompt,
                         QWidget* parent)
    : QDialog(parent), m_item(item), m_list(list), m_editedRow(editedRow), m_prompt(prompt)
{
    auto* grid = new QGridLayout;
    switch (item.TableType()) {
    case ConfigTableType::Cables:
    case ConfigTableType::Antennas: {
        setWindowTitle(Tr("Edit Calibration Point"));
        AddFrequencyEdit(grid, 0, Tr("&Frequency:"));
        // Only antennas get the input-type combo; for cables m_inputType stays null and Store
        // treats the input as an antenna factor.
        if (auto* antenna = dynamic_cast<AntennaItem*>(&item)) {
            m_inputType = new QComboBox;
            m_inputType->addItems({Tr("Electric Antenna Factor"), Tr("Gain (Ref. To Isotropic)")});
            // For a current antenna the combo is locked on index 0. Otherwise gain view preselects
            // the gain input.
            const bool current = antenna->PropertyKind() == AntennaProperty::Current;
            m_inputType->setCurrentIndex(gainView && !current ? 1 : 0);
            m_inputType->setEnabled(!current);
            auto* typeLabel = new QLabel(Tr("&Input type:"));
            typeLabel->setBuddy(m_inputType);
            grid->addWidget(typeLabel, 1, 0);
            grid->addWidget(m_inputType, 1, 1, 1, 2);
            connect(m_inputType, &QComboBox::currentIndexChanged, this, [this] { UpdateFactorLabel(); });
        }
        m_edits[1] = AddEdit(grid, 2, Tr("A&ttenuation factor:"), nullptr, QStringLiteral("dB"));
        // AddEdit placed the caption label in column 0 and the fixed unit label in column 2. They
        // are kept here so UpdateFactorLabel can retitle them when the input type changes.
        m_factorLabel = qobject_cast<QLabel*>(grid->itemAtPosition(2, 0)->widget());
        m_factorUnit = qobject_cast<QLabel*>(grid->itemAtPosition(2, 2)->widget());
        UpdateFactorLabel();
        break;
    }
    case ConfigTableType::Standards:
        setWindowTitle(Tr("Edit Field"));
        AddFrequencyEdit(grid, 0, Tr("&Frequency:"));
        m_units[1] = new QComboBox;
        m_units[1]->addItems(StandardValueUnits());
        // FillFromEntry resets this combo to the same index 3 before showing a stored value.
        m_units[1]->setCurrentIndex(3);
        m_edits[1] = AddEdit(grid, 1, Tr("&Value:"), m_units[1], QString());
        m_edits[2] = AddEdit(grid, 2, Tr("&Steepness:"), nullptr, QString());
        break;
    case ConfigTableType::ServiceTables: {
        setWindowTitle(Tr("Edit Service"));
        AddFrequencyEdit(grid, 0, Tr("&Lower frequency:"));
        AddFrequencyEdit(grid, 1, Tr("&Upper frequency:"));
        m_edits[2] = AddEdit(grid, 2, Tr("&Service name:"), nullptr, QString());
        // The channel field is not one of m_edits. It is only an input for Assign, which fills
        // rows 0 to 2.
        m_channel = AddEdit(grid, 3, Tr("Cha&nnel:"), nullptr, QString());
        m_assign = new QPushButton(Tr("^ Assi&gn"));
        grid->addWidget(m_assign, 3, 2);
        connect(m_assign, &QPushButton::clicked, this, [this] { AssignChannel(); });
        break;
    }
    case ConfigTableType::CellNameTables:
        setWindowTitle(Tr("Edit Cell"));
        m_edits[0] = AddEdit(grid, 0, Tr("&Scrambling code:"), nullptr, QString());
        // Accepts digits only; an empty field also passes.
        m_edits[0]->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this));
        m_edits[1] = AddEdit(grid, 1, Tr("Cell &name:"), nullptr, QString());
        break;
    case ConfigTableType::Setups:
        // Setups have no entry lists, so the dialog shows only its buttons, and Store refuses to
        // store.
        break;
    }
    grid->setColumnStretch(1, 1);

    m_add = new QPushButton(Tr("&Add"));
    m_edit = new QPushButton(Tr("&Edit"));
    auto* close = new QPushButton(Tr("&Close"));
    // Edit needs an existing row; it becomes enabled after the first successful Add.
    m_edit->setEnabled(editedRow >= 0);
    connect(m_add, &QPushButton::clicked, this, [this] { Store(true); });
    connect(m_edit, &QPushButton::clicked, this, [this] { Store(false); });
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_add);
    buttons->addWidget(m_edit);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    // Filling has to come after all widgets exist, because FillFromEntry reads the input-type
    // combo to decide whether to convert the factor.
    if (editedRow >= 0)
        FillFromEntry(editedRow);
}

// `index` is both the grid row and the slot in m_units and m_edits.
void EntryDialog::AddFrequencyEdit(QGridLayout* grid, int index, const QString& label)
{
    auto* units = new QComboBox;
    units->addItems({QStringLiteral("kHz"), QStringLiteral("MHz"), QStringLiteral("GHz")});
    units->setCurrentIndex(1);
    m_units[index] = units;
    m_edits[index] = AddEdit(grid, index, label, units, QString());
}

QLineEdit* EntryDialog::AddEdit(QGridLayout* grid, int row, const QString& label, QComboBox* unit,
                                const QString& fixedUnit)
{
    auto* edit = new QLineEdit;
    auto* text = new QLabel(label);
    text->setBuddy(edit);
    grid->addWidget(text, row, 0);
    grid->addWidget(edit, row, 1);
    // Column 2 holds either the unit combo or a label with the fixed unit text, which may be
    // empty.
    if (unit != nullptr)
        grid->addWidget(unit, row, 2);
    else
        grid->addWidget(new QLabel(fixedUnit), row, 2);
    return edit;
}

void EntryDialog::UpdateFactorLabel()
{
    // Runs at construction and on every input-type change; it does nothing for cables.
    auto* antenna = dynamic_cast<AntennaItem*>(&m_item);
    if (antenna == nullptr || m_factorLabel == nullptr)
        return;
    if (antenna->PropertyKind() == AntennaProperty::Current) {
        m_factorLabel->setText(Tr("Co&nversion factor:"));
        m_factorUnit->setText(QStringLiteral("dB"));
    } else if (m_inputType->currentIndex() == 1) {
        m_factorLabel->setText(Tr("Gai&n (ref. to isotropic):"));
        m_factorUnit->setText(QStringLiteral("dBi"));
    } else {
        m_factorLabel->setText(Tr("Electric a&ntenna factor:"));
        m_factorUnit->setText(QStringLiteral("dB(1/m)"));
    }
}

void EntryDialog::FillFromEntry(int row)
{
    switch (m_item.TableType()) {
    case ConfigTableType::Cables:
    case ConfigTableType::Antennas: {
        // Cables and antennas are both read through CableItem's points.
        const auto& point = static_cast<CableItem&>(m_item).Points()[row];
        m_edits[0]->setText(FrequencyIn(point.frequency.Value(), m_units[0]));
        double factor = point.factor.Value();
        auto* antenna = dynamic_cast<AntennaItem*>(&m_item);
        // The stored factor is shown as gain only while the gain input is selected. It is shown
        // with two decimals.
        if (antenna != nullptr && m_inputType->currentIndex() == 1)
            factor = ConvertFactorGain(point.frequency.Value(), factor, antenna->PropertyKind());
        m_edits[1]->setText(QString::number(factor, 'f', 2));
        break;
    }
    case ConfigTableType::Standards: {
        const auto& point = static_cast<StandardItem&>(m_item).Curve(m_list)[row];
        m_edits[0]->setText(FrequencyIn(point.frequency.Value(), m_units[0]));
        m_units[1]->setCurrentIndex(3);
        m_edits[1]->setText(Number(point.value.Value()));
        m_edits[2]->setText(Number(point.steepness.Value()));
        break;
    }
    case ConfigTableType::ServiceTables: {
        const auto& entry = static_cast<ServiceTableItem&>(m_item).Entries()[row];
        m_edits[0]->setText(FrequencyIn(entry.lowerFrequency.Value(), m_units[0]));
        m_edits[1]->setText(FrequencyIn(entry.upperFrequency.Value(), m_units[1]));
        m_edits[2]->setText(entry.serviceName.ToText());
        break;
    }
    case ConfigTableType::CellNameTables: {
        const auto& entry = static_cast<CellNameTableItem&>(m_item).Entries()[row];
        m_edits[0]->setText(entry.scramblingCode.ToText());
        m_edits[1]->setText(entry.cellName.ToText());
        break;
    }
    case ConfigTableType::Setups:
        break;
    }
}

void EntryDialog::AssignChannel()
{
    ServiceEntry entry;
    // On failure the message is shown and the fields are left as they were.
    const QString message = AssignGsmChannel(m_channel->text(), entry);
    if (!message.isEmpty()) {
        m_prompt.Ask(message, PromptIcon::Error, PromptButtons::Ok);
        return;
    }
    m_edits[0]->setText(FrequencyIn(entry.lowerFrequency.Value(), m_units[0]));
    m_edits[1]->setText(FrequencyIn(entry.upperFrequency.Value(), m_units[1]));
    m_edits[2]->setText(entry.serviceName.ToText());
}

bool EntryDialog::Store(bool asNew)
{
    // Edit without an edited row does nothing. Add on a list already at MaxEntries is refused
    // without any message.
    if (!asNew && m_editedRow < 0)
        return false;
    if (asNew && m_item.EntryCount(m_list) >= m_item.MaxEntries())
        return false;
    // -1 makes PutEntry append; otherwise the entry replaces the edited row.
    const int edited = asNew ? -1 : m_editedRow;
    QString message;
    int row = -1;
    switch (m_item.TableType()) {
    case ConfigTableType::Cables:
    case ConfigTableType::Antennas: {
        auto& cable = static_cast<CableItem&>(m_item);
        CalibrationPoint point;
        const FactorInput input =
            m_inputType != nullptr && m_inputType->currentIndex() == 1 ? FactorInput::Gain : FactorInput::AntennaFactor;
        message = ValidateCalibrationPoint(cable, edited, m_edits[0]->text(), UnitOf(m_units[0]), m_edits[1]->text(),
                                           input, point);
        if (!message.isEmpty())
            break;
        // EntryChanged re-sorts the list and gives the entry's new row.
        row = PutEntry(cable.Points(), point, edited, [&cable](int r) { return cable.EntryChanged(r); });
        break;
    }
    case ConfigTableType::Standards: {
        auto& standard = static_cast<StandardItem&>(m_item);
        StandardPoint point;
        message = ValidateStandardPoint(standard, m_list, edited, m_edits[0]->text(), UnitOf(m_units[0]),
                                        m_edits[1]->text(), m_units[1]->currentIndex(), m_edits[2]->text(), point);
        if (!message.isEmpty())
            break;
        // Standards keep several curves, so both the insert and the re-sort use curve `m_list`.
        row = PutEntry(standard.Curve(m_list), point, edited,
                       [this, &standard](int r) { return standard.EntryChanged(r, m_list); });
        break;
    }
    case ConfigTableType::ServiceTables: {
        auto& table = static_cast<ServiceTableItem&>(m_item);
        ServiceEntry entry;
        message = ValidateServiceEntry(table, edited, m_edits[0]->text(), UnitOf(m_units[0]), m_edits[1]->text(),
                                       UnitOf(m_units[1]), m_edits[2]->text(), entry);
        if (!message.isEmpty())
            break;
        row = PutEntry(table.Entries(), entry, edited, [&table](int r) { return table.EntryChanged(r); });
        break;
    }
    case ConfigTableType::CellNameTables: {
        auto& table = static_cast<CellNameTableItem&>(m_item);
        CellEntry entry;
        message = ValidateCellEntry(table, edited, m_edits[0]->text(), m_edits[1]->text(), entry);
        if (!message.isEmpty())
            break;
        row = PutEntry(table.Entries(), entry, edited, [&table](int r) { return table.EntryChanged(r); });
        break;
    }
    case ConfigTableType::Setups:
        return false;
    }
    // A validation message aborts the store before any entry is written, and the dialog stays
    // open.
    if (!message.isEmpty()) {
        m_prompt.Ask(message, PromptIcon::Error, PromptButtons::Ok);
        return false;
    }
    // Tracking the re-sorted row lets a following Edit replace the same entry even after it has
    // moved in the list.
    m_changedRow = row;
    m_editedRow = row;
    m_changed = true;
    m_edit->setEnabled(true);
    return true;
}

} // namespace zev
