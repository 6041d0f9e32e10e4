/*
 * Converts the two older archive layouts into current configuration items. ReadLegacyTables walks
 * a fixed list order; for each list it reads a count, then object headers whose class must match
 * the list, then hands the object to a per-class reader. Each reader consumes elements in the
 * exact file order through helpers that check the element's class tag, so the archive position is
 * the only shared state and every element must be read even when its value is discarded. Any value
 * that the current model cannot hold is rejected by throwing ArchiveError, so a file converts
 * whole or not at all.
 */
#include "config/LegacyFormat.h"

#include "core/Windows1252.h"
#include "config/AntennaItem.h"
#include "config/ArchiveReader.h"
#include "config/CellNameTableItem.h"
#include "config/FieldText.h"
#include "config/ServiceTableItem.h"
#include "config/SetupItem.h"
#include "config/StandardItem.h"

#include <QDate>

#include <cmath>
#include <limits>

namespace zev {
namespace {

// Every list record occupies 44 bytes on disk, however many of them the reader actually uses.
constexpr qsizetype kRecordSize = 44;
// Date and time elements carry one of these status words. Any status other than these two is
// treated as unconvertible.
constexpr std::int32_t kDateTimeValid = 0;
constexpr std::int32_t kDateTimeNull = 2;

// Every conversion failure is reported with the BadIndex cause plus a text naming the offending
// value.
[[noreturn]] void Unconvertible(const QString& why)
{
    throw ArchiveError(ArchiveError::Cause::BadIndex, why);
}

// The defaults describe an unset date, so a default-constructed value is ignored by SetDate and
// SetTime.
struct LegacyDateTime {
    std::int32_t status = kDateTimeNull;
    double date = 0.0;
};

// What an element holds after its name; the element classes that hold it.
enum class ElementKind { Plain, String, Date, Time, Enum, Double, List };

struct ElementClass {
    const char* name;
    ElementKind kind;
};

constexpr ElementClass kElementClasses[] = {
    {"CZEVObjectElement", ElementKind::Plain},
    {"CZEVObjectStringElement", ElementKind::String},
    {"CZEVObjectDateElement", ElementKind::Date},
    {"CZEVObjectTimeElement", ElementKind::Time},
    {"CZEVObjectEnumElement", ElementKind::Enum},
    {"CZEVObjectDoubleElement", ElementKind::Double},
    {"CZEVObjectListElement", ElementKind::List},
    {"CZEVObjectServiceListElement", ElementKind::List},
    {"CZEVObjectCellNameListElement", ElementKind::List},
};

// An unknown class name maps to Plain. No reader asks for Plain, so such an element always fails
// the kind check in ReadElementStart.
ElementKind KindOfElementClass(const QByteArray& name)
{
    for (const ElementClass& c : kElementClasses) {
        if (name == c.name)
            return c.kind;
    }
    return ElementKind::Plain;
}

// An element starts with its name string, preceded by the element's class
// tag where the object stored the element as an object record (a new-class
// tag the first time, a reference to the class after that).
void ReadElementStart(ArchiveReader& archive, ElementKind kind)
{
    // The tag is optional: an element stored in place begins directly with its name.
    if (archive.NextIsClassTag(LegacyElementClasses())) {
        const ArchiveReader::ObjectHeader header = archive.ReadObjectHeader(LegacyElementClasses());
        // Only a fresh object header whose class is of the requested kind is accepted; any other
        // header, such as a back-reference to an earlier object, is refused.
        if (header.kind != ArchiveReader::ObjectHeader::Kind::NewObject || KindOfElementClass(header.className) != kind)
            Unconvertible(
                QStringLiteral("element %1 in place of another kind").arg(QString::fromLatin1(header.className)));
    }
    // The name is consumed only to advance the reader and is never checked against the expected
    // field.
    archive.ReadString(); // element name
}

QString ReadStringElement(ArchiveReader& archive)
{
    ReadElementStart(archive, ElementKind::String);
    const QString value = archive.ReadString();
    // The trailing word belongs to the element's layout and must be consumed to reach the next
    // element.
    archive.ReadUInt32();
    return value.trimmed();
}

LegacyDateTime ReadDateTimeElement(ArchiveReader& archive, ElementKind kind)
{
    ReadElementStart(archive, kind);
    LegacyDateTime value;
    // The status is returned raw; SetDate and SetTime decide what it means.
    value.status = archive.ReadInt32();
    value.date = archive.ReadDouble();
    return value;
}

std::int32_t ReadEnumElement(ArchiveReader& archive)
{
    ReadElementStart(archive, ElementKind::Enum);
    return archive.ReadInt32();
}

double ReadDoubleElement(ArchiveReader& archive)
{
    ReadElementStart(archive, ElementKind::Double);
    const double value = archive.ReadDouble();
    // The two further doubles and the string complete the element's layout. Only the first double
    // is the value.
    archive.ReadDouble();
    archive.ReadDouble();
    archive.ReadString();
    return value;
}

// The records in use of a list element.
std::vector<QByteArray> ReadListElement(ArchiveReader& archive, int maxEntries)
{
    ReadElementStart(archive, ElementKind::List);
    // The header is four words: record count, an ignored word, records in use, and another ignored
    // word.
    const std::uint32_t count = archive.ReadUInt32();
    archive.ReadUInt32();
    const std::uint32_t inUse = archive.ReadUInt32();
    archive.ReadUInt32();
    // The size check runs in 64 bits before any read. For example, a corrupt count of 4000000000
    // needs 176 GB and is refused up front, instead of failing deep in the loop.
    if (std::uint64_t(count) * kRecordSize > std::uint64_t(archive.Remaining()))
        throw ArchiveError(ArchiveError::Cause::EndOfFile, QStringLiteral("list of %1 records").arg(count));
    // The in-use count may not exceed the stored records or the item's entry limit.
    if (inUse > count || inUse > std::uint32_t(maxEntries))
        Unconvertible(QStringLiteral("list with %1 records in use").arg(inUse));
    std::vector<QByteArray> records;
    // All count records are read so that the archive lands after the list; only the first inUse
    // are kept. For example, count 10 with inUse 3 consumes 440 bytes and returns 3 records.
    for (std::uint32_t i = 0; i < count; ++i) {
        QByteArray record = archive.ReadBytes(kRecordSize);
        if (i < inUse)
            records.push_back(std::move(record));
    }
    return records;
}

double DoubleAt(const QByteArray& record, qsizetype offset)
{
    // A separate reader over the record lets fields be decoded at fixed offsets inside the 44
    // bytes.
    ArchiveReader reader(record, offset);
    return reader.ReadDouble();
}

QString TextAt(const QByteArray& record, qsizetype offset)
{
    // Text in a record runs to its first NUL byte, or to the record's end if there is none, and is
    // decoded as Windows-1252.
    const QByteArray bytes = record.mid(offset);
    const qsizetype end = bytes.indexOf('\0');
    return FromWindows1252(end < 0 ? bytes : bytes.left(end));
}

void SetText(FieldValue& field, const QString& text)
{
    // This goes through the field's own validation, so a text too long for the current model
    // aborts the conversion instead of being cut.
    if (!field.SetFromText(text))
        Unconvertible(QStringLiteral("%1 \"%2\"").arg(field.Label(), text));
}

void SetEnum(EnumValue& field, std::int32_t index)
{
    // The index is checked against the current keyword list before it is stored.
    if (index < 0 || index >= field.Descriptor().keywords.size())
        Unconvertible(QStringLiteral("%1 index %2").arg(field.Label()).arg(index));
    field.SetIndex(index);
}

float ToFloat(double value)
{
    // This rejects NaN, infinity and anything beyond float range, all of which a legacy double
    // could hold.
    if (!std::isfinite(value) || std::fabs(value) > double(std::numeric_limits<float>::max()))
        Unconvertible(QStringLiteral("number %1").arg(value));
    return float(value);
}

void SetDate(DateValue& field, const LegacyDateTime& value)
{
    if (value.status == kDateTimeNull)
        return; // an unset date keeps the default
    int year, month, day, hours, minutes, seconds;
    // The status has already been checked against the null case, so here only a valid status with
    // a convertible date passes.
    if (value.status != kDateTimeValid || !OleDateToParts(value.date, year, month, day, hours, minutes, seconds))
        Unconvertible(QStringLiteral("date"));
    // Only the last two digits of the year are stored; a year ending in 07 becomes 7.
    field.Set(day, month, year % 100);
}

void SetTime(TimeValue& field, const LegacyDateTime& value)
{
    if (value.status == kDateTimeNull)
        return;
    int year, month, day, hours, minutes, seconds;
    if (value.status != kDateTimeValid || !OleDateToParts(value.date, year, month, day, hours, minutes, seconds))
        Unconvertible(QStringLiteral("time"));
    // The date part is ignored; only the time of day is kept.
    field.Set(hours, minutes, seconds);
}

void ReadNames(ArchiveReader& archive, ListConfigItem& item)
{
    SetText(item.ShortName(), ReadStringElement(archive));
    SetText(item.LongName(), ReadStringElement(archive));
}

// The receiver base shared by cables and sensors.
void ReadReceiver(ArchiveReader& archive, CableItem& item)
{
    ReadNames(archive, item);
    SetText(item.Manufacturer(), ReadStringElement(archive));
    SetText(item.DeviceName(), ReadStringElement(archive));
    SetText(item.TypeNo(), ReadStringElement(archive));
    SetText(item.SerialNo(), ReadStringElement(archive));
    SetDate(item.CalibrationDate(), ReadDateTimeElement(archive, ElementKind::Date));
    // These strings must still be read to keep the archive position in step.
    ReadStringElement(archive); // two strings without meaning for the PC
    ReadStringElement(archive);
    // Each record holds a frequency double at offset 0 and a level double at offset 8, which is
    // narrowed to float.
    const std::vector<QByteArray> records = ReadListElement(archive, item.MaxEntries());
    for (const QByteArray& record : records)
        item.Points().Append(CalibrationPoint(DoubleAt(record, 0), ToFloat(DoubleAt(record, 8))));
    if (!records.empty()) {
        // The range texts come from the first and last records as stored in the file, before the
        // points are sorted.
        item.LowerFrequency().SetText(FormatHertzDisplay(DoubleAt(records.front(), 0)));
        item.UpperFrequency().SetText(FormatHertzDisplay(DoubleAt(records.back(), 0)));
    }
    // The points are sorted after the range texts have been set.
    item.Points().Sort();
}

std::unique_ptr<ConfigItem> ReadCable(ArchiveReader& archive)
{
    auto item = std::make_unique<CableItem>();
    ReadReceiver(archive, *item);
    return item;
}

std::unique_ptr<ConfigItem> ReadSensor(ArchiveReader& archive)
{
    auto item = std::make_unique<AntennaItem>();
    ReadReceiver(archive, *item);
    SetEnum(item->Property(), ReadEnumElement(archive));
    item->Mnol().SetValue(ToFloat(ReadDoubleElement(archive)));
    SetEnum(item->Channels(), ReadEnumElement(archive));
    return item;
}

std::unique_ptr<ConfigItem> ReadStandard(ArchiveReader& archive)
{
    auto item = std::make_unique<StandardItem>();
    ReadNames(archive, *item);
    // A standard holds two lists of the same record shape: frequency at offset 0 and two float
    // values at offsets 8 and 16.
    for (int list = 0; list < 2; ++list) {
        for (const QByteArray& record : ReadListElement(archive, item->MaxEntries()))
            item->Curve(list).Append(
                StandardPoint(DoubleAt(record, 0), ToFloat(DoubleAt(record, 8)), ToFloat(DoubleAt(record, 16))));
        item->Curve(list).Sort();
    }
    return item;
}

std::unique_ptr<ConfigItem> ReadServiceTable(ArchiveReader& archive)
{
    auto item = std::make_unique<ServiceTableItem>();
    ReadNames(archive, *item);
    for (const QByteArray& record : ReadListElement(archive, item->MaxEntries())) {
        // Each service record holds two doubles at offsets 0 and 8, followed by its name text from
        // offset 16.
        ServiceEntry& entry = item->Entries().Append(ServiceEntry(DoubleAt(record, 0), DoubleAt(record, 8), QString()));
        SetText(entry.serviceName, TextAt(record, 16));
    }
    return item;
}

std::unique_ptr<ConfigItem> ReadCellNameTable(ArchiveReader& archive)
{
    auto item = std::make_unique<CellNameTableItem>();
    ReadNames(archive, *item);
    for (const QByteArray& record : ReadListElement(archive, item->MaxEntries())) {
        const double code = DoubleAt(record, 0);
        // A scrambling code is stored as a double but kept as int16, so any code that is
        // non-finite or outside -32768 to 32767 is refused.
        if (!std::isfinite(code) || code < -32768.0 || code > 32767.0)
            Unconvertible(QStringLiteral("scrambling code %1").arg(code));
        CellEntry& entry = item->Entries().Append(CellEntry(std::int16_t(code), QString()));
        SetText(entry.cellName, TextAt(record, 8));
    }
    // Cell entries are sorted after all records are in; service entries keep file order.
    item->Entries().Sort();
    return item;
}

std::unique_ptr<ConfigItem> ReadSetup(ArchiveReader& archive)
{
    auto item = std::make_unique<SetupItem>();
    SetText(item->Name(), ReadStringElement(archive));
    SetDate(item->Date(), ReadDateTimeElement(archive, ElementKind::Date));
    SetTime(item->Time(), ReadDateTimeElement(archive, ElementKind::Time));
    // The setup data is taken as read, trimmed only by ReadStringElement, with no field
    // validation.
    item->SetSetupData(ReadStringElement(archive));
    return item;
}

// Ties each legacy list to its target table, the class name its objects must carry, and the reader
// that converts one object.
struct LegacyList {
    ConfigTableType type;
    const char* className;
    std::unique_ptr<ConfigItem> (*read)(ArchiveReader&);
};

// The file order of the legacy lists.
constexpr LegacyList kLegacyLists[] = {
    {ConfigTableType::Antennas, "CZEVSensorObject", ReadSensor},
    {ConfigTableType::Cables, "CZEVCable", ReadCable},
    {ConfigTableType::ServiceTables, "CZEVServiceTable", ReadServiceTable},
    {ConfigTableType::Standards, "CZEVStandard", ReadStandard},
    {ConfigTableType::CellNameTables, "CZEVCellName", ReadCellNameTable},
    {ConfigTableType::Setups, "CZEVSetup", ReadSetup},
};

void ReadLegacyList(ArchiveReader& archive, const LegacyList& list, int tableLimit, ConfigTable& table)
{
    // A negative tableLimit disables the per-table object limit.
    const std::uint64_t count = archive.ReadCount();
    if (tableLimit >= 0 && count > std::uint64_t(tableLimit))
        Unconvertible(QStringLiteral("list of %1 objects").arg(count));
    for (std::uint64_t i = 0; i < count; ++i) {
        // Each object must be a new object record of exactly the list's class; anything else stops
        // the conversion.
        const ArchiveReader::ObjectHeader header = archive.ReadObjectHeader(LegacyObjectClasses());
        if (header.kind != ArchiveReader::ObjectHeader::Kind::NewObject || header.className != list.className)
            Unconvertible(QStringLiteral("object %1 in the list of %2").arg(QString::fromLatin1(header.className),
                                                                            QString::fromLatin1(list.className)));
        // This word is read before the class reader runs, so the class readers start at the first
        // element.
        archive.ReadUInt32(); // leading word of every legacy object
        table.push_back(list.read(archive));
    }
}

} // namespace

// Every legacy object class is registered with the same schema number, 1.
const QHash<QByteArray, std::uint16_t>& LegacyObjectClasses()
{
    static const QHash<QByteArray, std::uint16_t> classes = {
        {"CZEVSensorObject", 1}, {"CZEVCable", 1},    {"CZEVServiceTable", 1},
        {"CZEVStandard", 1},     {"CZEVCellName", 1}, {"CZEVSetup", 1},
    };
    return classes;
}

const QHash<QByteArray, std::uint16_t>& LegacyElementClasses()
{
    // This is built from kElementClasses so the two lists cannot disagree about class names.
    static const QHash<QByteArray, std::uint16_t> classes = [] {
        QHash<QByteArray, std::uint16_t> all;
        for (const ElementClass& c : kElementClasses)
            all.insert(c.name, 1);
        return all;
    }();
    return classes;
}

void ReadLegacyTables(ArchiveReader& archive, std::uint32_t version, int tableLimit, ConfigTables& tables)
{
    for (const LegacyList& list : kLegacyLists) {
        // The lists are read strictly in table order. Skipping the cell-name list for the other
        // layout keeps the following setups list aligned.
        if (list.type == ConfigTableType::CellNameTables && version != 0x92FD7A03u)
            continue; // the oldest files have no cell-name tables
        ReadLegacyList(archive, list, tableLimit, tables[std::size_t(list.type)]);
    }
}

bool OleDateToParts(double date, int& year, int& month, int& day, int& hours, int& minutes, int& seconds)
{
    // Years 100 to 9999, the range of the automation date type.
    constexpr double kMinDate = -657434.0;
    constexpr double kMaxDate = 2958465.999999;
    // Non-finite and out-of-range inputs return false before any output is written.
    if (!std::isfinite(date) || date < kMinDate || date > kMaxDate)
        return false;
    // Round to the nearest second; the fraction counts forward from midnight
    // even for dates before 1899.
    const double halfSecond = 1.0 / 172800.0;
    // Rounding away from zero moves to the nearest second for both signs, since the fraction is
    // read from the magnitude.
    const double rounded = date + (date > 0.0 ? halfSecond : -halfSecond);
    // Truncation toward zero gives the day count. For example, -1.25 gives day -1 and 1.5 gives
    // day 1.
    const auto days = std::int64_t(rounded);
    const double magnitude = std::fabs(rounded);
    // The fraction is taken from the magnitude. For example, 1.5 becomes 43200 s, which is
    // 12:00:00, and -1.25 becomes 21600 s, which is 06:00:00.
    const auto secondsInDay = std::int64_t((magnitude - std::floor(magnitude)) * 86400.0);
    // The base day is day 0 of the automation date scale.
    const QDate calendar = QDate(1899, 12, 30).addDays(days);
    if (!calendar.isValid())
        return false;
    year = calendar.year();
    month = calendar.month();
    day = calendar.day();
    // This splits the seconds into hours, minutes and seconds; for 43200, that is 12, 0 and 0.
    hours = int(secondsInDay / 3600);
    minutes = int(secondsInDay / 60 % 60);
    seconds = int(secondsInDay % 60);
    return true;
}

} // namespace zev
