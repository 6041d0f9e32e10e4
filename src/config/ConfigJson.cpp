/*
 * Converts a whole document to and from its JSON form. Export walks every table in
 * kAllConfigTables order. For each object it writes the head fields as label/value pairs, each
 * entry list as an array of value arrays in EntryFields order, and a setup's setupData. Import
 * empties the document and builds each object with CreateConfigItem. It fills the fields by
 * position, ignoring the labels, and adds the object only when every value was accepted. Numbers
 * keep full precision; all other kinds travel as their instrument text through ToText and
 * SetFromText.
 */
#include "config/ConfigJson.h"

#include "config/ConfigDocument.h"
#include "config/SetupItem.h"

#include <QJsonArray>

#include <cmath>
#include <limits>

namespace zev {
namespace {

QJsonValue FieldToJson(const FieldValue& field)
{
    switch (field.Kind()) {
    // A real is widened from its stored float to double, so it reads back to the same float.
    case FieldKind::Real: return double(static_cast<const RealValue&>(field).Value());
    case FieldKind::Frequency: return static_cast<const FrequencyValue&>(field).Value();
    case FieldKind::Integer: return int(static_cast<const IntegerValue&>(field).Value());
    default: return field.ToText();
    }
}

bool FieldFromJson(const QJsonValue& value, FieldValue& field, QString& error)
{
    // Each check fails with one return that also prefixes the field label, e.g. "Gain: a number is
    // needed".
    const auto fail = [&](const QString& why) {
        error = QStringLiteral("%1: %2").arg(field.Label(), why);
        return false;
    };
    switch (field.Kind()) {
    case FieldKind::Real:
    case FieldKind::Frequency: {
        // Strings, null, missing values and non-finite numbers are refused before any value is
        // stored.
        if (!value.isDouble() || !std::isfinite(value.toDouble()))
            return fail(QStringLiteral("a number is needed"));
        const double number = value.toDouble();
        if (field.Kind() == FieldKind::Frequency) {
            static_cast<FrequencyValue&>(field).SetValue(number);
        } else {
            // Reals are stored as float, so a magnitude above the float maximum, such as 1e39, is
            // refused rather than narrowed.
            if (std::fabs(number) > double(std::numeric_limits<float>::max()))
                return fail(QStringLiteral("out of range"));
            static_cast<RealValue&>(field).SetValue(float(number));
        }
        return true;
    }
    case FieldKind::Integer: {
        // Stored values are taken as they are (a file may hold any 16-bit value).
        const double number = value.toDouble();
        // The value must be a whole number from -32768 to 32767. Both 3.5 and 40000 fail. No other
        // field rule is applied.
        if (!value.isDouble() || number != std::floor(number) || number < -32768.0 || number > 32767.0)
            return fail(QStringLiteral("not a 16-bit integer"));
        static_cast<IntegerValue&>(field).SetValue(std::int16_t(number));
        return true;
    }
    default:
        // Every other kind must be a JSON string that the field's own text rules accept. The
        // message quotes the rejected value.
        if (!value.isString() || !field.SetFromText(value.toString()))
            return fail(QStringLiteral("\"%1\" is not allowed").arg(value.toVariant().toString()));
        return true;
    }
}

QJsonObject ItemToJson(const ConfigItem& item)
{
    QJsonObject json;
    QJsonArray fields;
    for (const FieldValue* field : item.HeadFields())
        fields.append(
            QJsonObject{{QStringLiteral("label"), field->Label()}, {QStringLiteral("value"), FieldToJson(*field)}});
    json.insert(QStringLiteral("fields"), fields);
    // Only list objects get a "lists" key, one array per list. A non-list object's JSON has none.
    if (const auto* listItem = dynamic_cast<const ListConfigItem*>(&item)) {
        QJsonArray lists;
        for (int list = 0; list < listItem->ListCount(); ++list) {
            QJsonArray entries;
            for (int row = 0; row < listItem->EntryCount(list); ++row) {
                QJsonArray entry;
                for (const FieldValue* field : listItem->EntryFields(row, list))
                    entry.append(FieldToJson(*field));
                entries.append(entry);
            }
            lists.append(entries);
        }
        json.insert(QStringLiteral("lists"), lists);
    }
    if (const auto* setup = dynamic_cast<const SetupItem*>(&item))
        json.insert(QStringLiteral("setupData"), setup->SetupData());
    return json;
}

bool ItemFromJson(const QJsonObject& json, ConfigItem& item, QString& error)
{
    const QJsonArray fields = json.value(QStringLiteral("fields")).toArray();
    // Fields are matched by position, not by label, so the count must equal the object's head
    // field count exactly. A non-object element gives an empty object, whose missing "value" then
    // fails the type checks.
    const QList<FieldValue*> head = item.HeadFields();
    if (fields.size() != head.size()) {
        error = QStringLiteral("%1 fields expected, %2 given").arg(head.size()).arg(fields.size());
        return false;
    }
    for (int i = 0; i < head.size(); ++i) {
        if (!FieldFromJson(fields[i].toObject().value(QStringLiteral("value")), *head[i], error))
            return false;
    }
    if (auto* listItem = dynamic_cast<ListConfigItem*>(&item)) {
        const QJsonArray lists = json.value(QStringLiteral("lists")).toArray();
        // The list count must match exactly, because an object's lists cannot be added or removed.
        if (lists.size() != listItem->ListCount()) {
            error = QStringLiteral("%1 lists expected").arg(listItem->ListCount());
            return false;
        }
        for (int list = 0; list < lists.size(); ++list) {
            const QJsonArray entries = lists[list].toArray();
            // The size is checked before any entry is appended, so no list grows past MaxEntries.
            if (entries.size() > listItem->MaxEntries()) {
                error = QStringLiteral("more than %1 entries").arg(listItem->MaxEntries());
                return false;
            }
            for (const QJsonValue& entryValue : entries) {
                const QJsonArray entry = entryValue.toArray();
                // Each entry is appended with default values and then overwritten column by
                // column. On any failure the partly filled object is dropped by the caller.
                const QList<FieldValue*> columns = listItem->EntryFields(listItem->AppendEntry(list), list);
                if (entry.size() != columns.size()) {
                    error = QStringLiteral("%1 values per entry expected").arg(columns.size());
                    return false;
                }
                for (int c = 0; c < columns.size(); ++c) {
                    if (!FieldFromJson(entry[c], *columns[c], error))
                        return false;
                }
            }
        }
    }
    if (auto* setup = dynamic_cast<SetupItem*>(&item))
        setup->SetSetupData(json.value(QStringLiteral("setupData")).toString());
    return true;
}

} // namespace

QJsonObject DocumentToJson(const CAbstractConfigDoc& doc)
{
    QJsonObject tables;
    for (ConfigTableType type : kAllConfigTables) {
        QJsonArray items;
        for (const auto& item : doc.GetTable(type))
            items.append(ItemToJson(*item));
        tables.insert(TableKey(type), items);
    }
    return QJsonObject{
        {QStringLiteral("kind"),
         dynamic_cast<const CLibraryDoc*>(&doc) ? QStringLiteral("library") : QStringLiteral("configuration")},
        {QStringLiteral("version"), QString::number(doc.Version(), 16).toUpper()},
        {QStringLiteral("tables"), tables},
    };
}

bool DocumentFromJson(const QJsonObject& json, CAbstractConfigDoc& doc, QString& error)
{
    // The document is emptied first. A failure part-way leaves the objects already added in place,
    // with no rollback here.
    doc.New();
    const QJsonObject tables = json.value(QStringLiteral("tables")).toObject();
    for (auto it = tables.begin(); it != tables.end(); ++it) {
        ConfigTableType type;
        // An unknown table key fails the whole load, even if the other tables are valid.
        if (!TableFromKey(it.key(), type)) {
            error = QStringLiteral("unknown table \"%1\"").arg(it.key());
            return false;
        }
        const QJsonArray items = it.value().toArray();
        // A negative limit means no limit. Otherwise the table is refused before any of its
        // objects is built.
        if (doc.TableLimit() >= 0 && items.size() > doc.TableLimit()) {
            error = QStringLiteral("%1: more than %2 objects").arg(it.key()).arg(doc.TableLimit());
            return false;
        }
        for (int i = 0; i < items.size(); ++i) {
            auto item = CreateConfigItem(type);
            if (!ItemFromJson(items[i].toObject(), *item, error)) {
                // The reason gains the table key and object index, e.g. "antennas[2]: Gain: a
                // number is needed".
                error = QStringLiteral("%1[%2]: %3").arg(it.key()).arg(i).arg(error);
                return false;
            }
            doc.AddItem(std::move(item));
        }
    }
    // Cleared because the document now matches the JSON it was loaded from.
    doc.SetModified(false);
    return true;
}

} // namespace zev
