// Property rows, property edits and entry grid texts of the configuration editor.
#include "config/ConfigEditing.h"

#include "config/AntennaItem.h"
#include "config/NameRules.h"
#include "config/SetupItem.h"
#include "config/StandardItem.h"

#include <QCoreApplication>

namespace zev {
namespace {

// The row keeps a pointer to the field, so it is valid only while the item is alive.
PropertyRow Row(const QString& label, PropertyRow::Cell cell, FieldValue& value)
{
    PropertyRow row;
    row.label = label;
    row.cell = cell;
    row.value = &value;
    return row;
}

PropertyRow ChoiceRow(const QString& label, EnumValue& value)
{
    PropertyRow row = Row(label, PropertyRow::Cell::Choice, value);
    // The choices are the display names from the enum's descriptor, in descriptor order.
    row.choices = value.Descriptor().displayNames;
    return row;
}

} // namespace

std::vector<PropertyRow> PropertyRows(ConfigItem& item)
{
    using Cell = PropertyRow::Cell;
    std::vector<PropertyRow> rows;
    // A setup gets exactly three rows and returns early. An object that is neither a setup nor a
    // list object gets no rows.
    if (auto* setup = dynamic_cast<SetupItem*>(&item)) {
        rows.push_back(Row(QStringLiteral("Name"), Cell::Name, setup->Name()));
        rows.push_back(Row(QStringLiteral("Date"), Cell::Date, setup->Date()));
        rows.push_back(Row(QStringLiteral("Time"), Cell::Time, setup->Time()));
        return rows;
    }
    auto* listItem = dynamic_cast<ListConfigItem*>(&item);
    if (listItem == nullptr)
        return rows;
    rows.push_back(Row(QStringLiteral("Short Name"), Cell::Name, listItem->ShortName()));
    rows.push_back(Row(QStringLiteral("Long Name"), Cell::LongName, listItem->LongName()));
    if (auto* cable = dynamic_cast<CableItem*>(&item)) {
        rows.push_back(Row(QStringLiteral("Manufacturer"), Cell::Text, cable->Manufacturer()));
        rows.push_back(Row(QStringLiteral("Device Name"), Cell::Text, cable->DeviceName()));
        rows.push_back(Row(QStringLiteral("Type No."), Cell::Text, cable->TypeNo()));
        rows.push_back(Row(QStringLiteral("Serial No."), Cell::Text, cable->SerialNo()));
        rows.push_back(Row(QStringLiteral("Calibration Date"), Cell::Date, cable->CalibrationDate()));
        // The frequency range rows are read-only because UpdateFrequencyRange derives them from
        // the points.
        rows.push_back(Row(QStringLiteral("Fmin"), Cell::ReadOnly, cable->LowerFrequency()));
        rows.push_back(Row(QStringLiteral("Fmax"), Cell::ReadOnly, cable->UpperFrequency()));
    }
    // This check is separate from the cable check, so an object matching both types gets both sets
    // of rows.
    if (auto* antenna = dynamic_cast<AntennaItem*>(&item)) {
        rows.push_back(ChoiceRow(QStringLiteral("Property"), antenna->Property()));
        PropertyRow mnol = Row(QStringLiteral("MNOL"), Cell::Number, antenna->Mnol());
        mnol.unit = QStringLiteral("dBm");
        rows.push_back(mnol);
        rows.push_back(ChoiceRow(QStringLiteral("Channels"), antenna->Channels()));
    }
    return rows;
}

PropertyEditResult ApplyPropertyEdit(CAbstractConfigDoc& document, ConfigTableType type, int index,
                                     const PropertyRow& row, const QString& text)
{
    PropertyEditResult result;
    // The default result is not accepted with no message, and it is returned for every rejected or
    // unchanged edit.
    if (document.IsReadOnly() || row.cell == PropertyRow::Cell::ReadOnly || row.value == nullptr)
        return result;
    ConfigItem* item = document.Item(type, index);
    if (item == nullptr)
        return result;
    // Uniqueness is checked only when the row edits the field the object returns from UniqueName.
    const bool uniqueName = &item->UniqueName() == row.value;
    if (row.cell == PropertyRow::Cell::Name || row.cell == PropertyRow::Cell::LongName) {
        QString name;
        // The text is refused if it has disallowed characters or cannot be normalized to the
        // descriptor's maxLength.
        if (!IsAllowedNameText(text) || !NormalizeName(text, row.value->Descriptor().maxLength, name))
            return result;
        if (uniqueName && !document.IsUniqueName(type, index, name)) {
            result.message = DuplicateLongNameMessage();
            return result;
        }
        // A name that normalizes to the current text changes nothing and is not accepted.
        if (name == row.value->ToText())
            return result;
        row.value->SetFromText(name);
    } else {
        const QString previous = row.value->ToText();
        // A rejected display text may have changed the field partway, so the previous text is
        // restored.
        if (!row.value->SetFromDisplayText(text)) {
            row.value->SetFromText(previous);
            return result;
        }
        if (row.value->ToText() == previous)
            return result;
    }
    // The document is marked modified only when a value really changed.
    document.SetModified(true);
    result.accepted = true;
    return result;
}

bool IsGainView(int antennaViewingType)
{
    // Only the value 1 selects the gain view.
    return antennaViewingType == 1;
}

QString EntryGroupTitle(const ListConfigItem& item, int list)
{
    switch (item.TableType()) {
    case ConfigTableType::Antennas:
    case ConfigTableType::Cables:
        return QCoreApplication::translate("zev", "Calibration Points");
    case ConfigTableType::Standards:
        return list == StandardItem::kHFieldList ? QCoreApplication::translate("zev", "H-Field")
                                                 : QCoreApplication::translate("zev", "E-Field");
    case ConfigTableType::ServiceTables:
        return QCoreApplication::translate("zev", "Service Table");
    case ConfigTableType::CellNameTables:
        return QCoreApplication::translate("zev", "Cell Name Table");
    case ConfigTableType::Setups:
        // Setups have no entry lists, so they get an empty title.
        break;
    }
    return QString();
}

QStringList EntryGridColumns(const ListConfigItem& item, int list, bool gainView)
{
    QStringList columns = item.EntryColumnLabels(list);
    // Only an antenna with exactly two columns gets a new second label, chosen from its property
    // kind and the gain view.
    if (const auto* antenna = dynamic_cast<const AntennaItem*>(&item); antenna != nullptr && columns.size() == 2) {
        if (antenna->PropertyKind() == AntennaProperty::Current)
            columns[1] = QStringLiteral("Conversion Factor");
        else if (gainView)
            columns[1] = QStringLiteral("Gain (Ref. To Isotropic)");
        else
            columns[1] = QStringLiteral("Electric Antenna Factor");
    }
    return columns;
}

QString EntryGridCell(const ListConfigItem& item, int list, int row, int column, bool gainView)
{
    const QList<const FieldValue*> fields = item.EntryFields(row, list);
    // The column is checked against the row's fields, but for cables the row is used directly as a
    // point index.
    if (column < 0 || column >= fields.size())
        return QString();
    if (const auto* cable = dynamic_cast<const CableItem*>(&item); cable != nullptr && column == 1) {
        const CalibrationPoint& point = cable->Points().Entries()[std::size_t(row)];
        double value = point.factor.Value();
        QString unit = QStringLiteral("dB");
        if (const auto* antenna = dynamic_cast<const AntennaItem*>(&item)) {
            unit = QString();
            if (gainView && antenna->PropertyKind() != AntennaProperty::Current) {
                value = ConvertFactorGain(point.frequency.Value(), value, antenna->PropertyKind());
                unit = QStringLiteral("dBi");
            } else if (antenna->PropertyKind() != AntennaProperty::Current) {
                unit = QStringLiteral("dB(1/m)");
            } else {
                unit = QStringLiteral("dB");
            }
        }
        // Example: a plain cable with factor 3.456 shows "3.46 dB". An antenna in gain view with a
        // non-current property converts the factor at the point's frequency and shows dBi.
        return QString::asprintf("%.2f ", value) + unit;
    }
    return fields[column]->ToDisplayText();
}

QString ObjectListText(const ConfigItem& item)
{
    if (const auto* setup = dynamic_cast<const SetupItem*>(&item)) {
        // The const_cast is needed because the Date and Time accessors are non-const; they are
        // only read here.
        auto& mutableSetup = const_cast<SetupItem&>(*setup);
        return setup->Name().ToText() + QLatin1Char(' ') + mutableSetup.Date().ToDisplayText() + QLatin1Char(' ')
            + mutableSetup.Time().ToDisplayText();
    }
    return item.UniqueName().ToText();
}

} // namespace zev
