/*
 * Keeps a dataset's index entry: five header elements in a ParameterMap, the copy number, the
 * comment, the LIST record count, and per-sub-dataset date-times, comments and selection flags,
 * plus the display settings. The constructor creates all five elements, so each accessor
 * dereferences Find without a null test. SetSubCount keeps the three per-sub vectors the same
 * length, and reading rebuilds them from the count it reads. Both Serialize overloads walk one
 * order: elements, copy number, comment, LIST record count, date-times, comments, settings.
 */
#include "data/DatasetHeader.h"

#include "config/ArchiveReader.h"
#include "config/ArchiveWriter.h"
#include "config/DisplayDate.h"
#include "data/DatasetElements.h"
#include "data/DatasetLabels.h"
#include "data/DatasetTypes.h"
#include "data/ObjectRecords.h"
#include "data/RecordStrings.h"

#include <algorithm>

namespace zev {
namespace {

// This order is the archive order. Sub and DatasetType are read before the code that needs the
// sub-dataset count and the type.
constexpr int kHeaderLabels[] = {label::Sub, label::DatasetType, label::StoreMode, label::Date, label::Time};
// A sub-dataset with no valid date-time is written as six parts of this value.
constexpr std::uint32_t kInvalidPart = 0xFFFFFFFFu;
const QByteArray kDisplaySettingsClass = QByteArrayLiteral("CDisplaySettings");

} // namespace

CDatasetHeader::CDatasetHeader()
{
    for (int label : kHeaderLabels)
        m_elements.Ensure(label);
}

int CDatasetHeader::Type() const
{
    return TypeFromKeyword(TypeKeyword());
}

QString CDatasetHeader::TypeKeyword() const
{
    const auto& type = static_cast<const EnumValue&>(*m_elements.Find(label::DatasetType));
    return type.IsValid() ? type.ToText() : QString();
}

QString CDatasetHeader::StoreModeKeyword() const
{
    const auto& mode = static_cast<const EnumValue&>(*m_elements.Find(label::StoreMode));
    return mode.IsValid() ? mode.ToText() : QString();
}

int CDatasetHeader::SubCount() const
{
    return static_cast<const IntegerValue&>(*m_elements.Find(label::Sub)).Value();
}

void CDatasetHeader::SetSubCount(int count)
{
    // The element holds 16 bits: a count of 0 becomes 1 and 40000 becomes 32767.
    count = std::clamp(count, 1, 32767);
    static_cast<IntegerValue&>(*m_elements.Find(label::Sub)).SetValue(std::int16_t(count));
    // Growing keeps the existing entries; new date-times are Null, new comments are empty and new
    // flags are 0. Only the first call fills entry 0 from the header's date-time, so later calls
    // never move it.
    const bool wasEmpty = m_subDateTimes.empty();
    m_subDateTimes.resize(std::size_t(count));
    m_subComments.resize(std::size_t(count));
    m_subSelected.resize(std::size_t(count), 0);
    if (wasEmpty)
        m_subDateTimes[0] = SubDateTime::From(DateTime());
}

int CDatasetHeader::DisplayedSubCount() const
{
    const int subs = SubCount();
    if (subs > 1)
        return subs;
    if (Type() == TypeList)
        return m_recordCount;
    return 1;
}

QDateTime CDatasetHeader::DateTime() const
{
    const auto& date = static_cast<const DateValue&>(*m_elements.Find(label::Date));
    const auto& time = static_cast<const TimeValue&>(*m_elements.Find(label::Time));
    // The Year element is counted from 2000: 24 gives 2024.
    return MakeDatasetDateTime(QDate(2000 + date.Year(), date.Month(), date.Day()),
                               QTime(time.Hours(), time.Minutes(), time.Seconds()));
}

SubDateTime CDatasetHeader::SubDateTimeAt(int index) const
{
    if (index < 0 || std::size_t(index) >= m_subDateTimes.size())
        return SubDateTime{};
    return m_subDateTimes[std::size_t(index)];
}

void CDatasetHeader::SetSubDateTime(int index, const SubDateTime& value)
{
    if (index >= 0 && std::size_t(index) < m_subDateTimes.size())
        m_subDateTimes[std::size_t(index)] = value;
}

QString CDatasetHeader::SubComment(int index) const
{
    if (index < 0 || std::size_t(index) >= m_subComments.size())
        return QString();
    return m_subComments[std::size_t(index)];
}

void CDatasetHeader::SetSubComment(int index, const QString& comment)
{
    if (index >= 0 && std::size_t(index) < m_subComments.size())
        m_subComments[std::size_t(index)] = comment;
}

bool CDatasetHeader::IsSubSelected(int index) const
{
    return index >= 0 && std::size_t(index) < m_subSelected.size() && m_subSelected[std::size_t(index)] == 1;
}

void CDatasetHeader::SetSubSelected(int index, bool selected)
{
    if (index >= 0 && std::size_t(index) < m_subSelected.size())
        m_subSelected[std::size_t(index)] = selected ? 1 : 0;
}

void CDatasetHeader::SetAllSubsSelected(bool selected)
{
    std::fill(m_subSelected.begin(), m_subSelected.end(), selected ? 1 : 0);
}

bool CDatasetHeader::AnySubSelected() const
{
    return std::any_of(m_subSelected.begin(), m_subSelected.end(), [](std::uint8_t f) { return f == 1; });
}

bool CDatasetHeader::AllSubsSelected() const
{
    // With no flags, all_of gives true; the flags stay empty until SetSubCount or a read.
    return std::all_of(m_subSelected.begin(), m_subSelected.end(), [](std::uint8_t f) { return f != 0; });
}

void CDatasetHeader::SetRecordCount(std::int32_t count)
{
    // Type is checked at call time, so the type element must be set before the record count, or
    // the count is dropped.
    if (Type() == TypeList)
        m_recordCount = count;
}

QString CDatasetHeader::SummaryText() const
{
    return QStringLiteral("%1, %2, %3").arg(TypeKeyword(), StoreModeKeyword(), FormatDatasetDateTime(DateTime()));
}

QString CDatasetHeader::DateTimeDigits() const
{
    const auto& date = static_cast<const DateValue&>(*m_elements.Find(label::Date));
    const auto& time = static_cast<const TimeValue&>(*m_elements.Find(label::Time));
    // Taking each field modulo 100 keeps it to two digits, so the text always has the 12
    // characters ParseDatasetFileName requires.
    return QString::asprintf("%02d%02d%02d%02d%02d%02d", date.Day() % 100, date.Month() % 100, date.Year() % 100,
                             time.Hours() % 100, time.Minutes() % 100, time.Seconds() % 100);
}

bool CDatasetHeader::SameMoment(const CDatasetHeader& other) const
{
    // The Sub element is left out, so headers that differ only in their sub-dataset count are the
    // same moment.
    for (int label : {label::DatasetType, label::StoreMode, label::Date, label::Time}) {
        if (!m_elements.Find(label)->IsEqual(*other.m_elements.Find(label)))
            return false;
    }
    return true;
}

void CDatasetHeader::Serialize(ArchiveWriter& archive) const
{
    for (int label : kHeaderLabels)
        m_elements.Find(label)->Serialize(archive);
    archive.WriteInt32(m_copyNumber);
    WriteRecordString(archive, m_comment);
    // The record count is present only for LIST; the reader decides the same way from the type it
    // has just read.
    if (Type() == TypeList)
        archive.WriteInt32(m_recordCount);
    const int subs = SubCount();
    for (int i = 0; i < subs; ++i) {
        const SubDateTime entry = SubDateTimeAt(i);
        // Null entries are written as the marker parts just like Invalid ones, so both read back
        // as Invalid.
        if (entry.status != SubDateTime::Valid || !entry.value.isValid()) {
            for (int part = 0; part < 6; ++part)
                archive.WriteUInt32(kInvalidPart);
            continue;
        }
        const QDate date = entry.value.date();
        const QTime time = entry.value.time();
        for (int part : {date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second()})
            archive.WriteUInt32(std::uint32_t(part));
    }
    std::uint32_t nonEmpty = 0;
    for (int i = 0; i < subs; ++i)
        nonEmpty += SubComment(i).isEmpty() ? 0 : 1;
    archive.WriteUInt32(nonEmpty);
    for (int i = 0; i < subs; ++i) {
        if (SubComment(i).isEmpty())
            continue;
        archive.WriteUInt32(std::uint32_t(i));
        WriteRecordString(archive, SubComment(i));
    }
    archive.WriteObjectHeader(kDisplaySettingsClass, CDisplaySettings::kSchema);
    m_settings.Serialize(archive);
}

void CDatasetHeader::Serialize(ArchiveReader& archive, ObjectRecordReader& objects, std::uint16_t schema,
                               bool acceptExtendedSettings)
{
    for (int label : kHeaderLabels)
        ReadElement(*m_elements.Find(label), archive);
    // SubCount comes from the Sub element just read, and a count under 1 is refused before any
    // vector is sized.
    const int subs = SubCount();
    if (subs < 1)
        throw ArchiveError(ArchiveError::Cause::BadIndex, QStringLiteral("sub-dataset count %1").arg(subs));
    m_copyNumber = archive.ReadInt32();
    m_comment = ReadRecordString(archive);
    // The count is reset first, so a header that is not LIST, read over an old LIST header, keeps
    // no stale count.
    m_recordCount = -1;
    if (Type() == TypeList)
        m_recordCount = archive.ReadInt32();

    // Each sub-dataset takes six 4-byte parts, 24 bytes in all. So 1000 sub-datasets with only
    // 20000 bytes left are refused before anything is allocated.
    if (qsizetype(subs) * 24 > archive.Remaining())
        throw ArchiveError(ArchiveError::Cause::EndOfFile, QStringLiteral("%1 sub-datasets announced").arg(subs));
    m_subDateTimes.assign(std::size_t(subs), SubDateTime{});
    m_subComments.assign(std::size_t(subs), QString());
    m_subSelected.assign(std::size_t(subs), 0);
    for (int i = 0; i < subs; ++i) {
        std::uint32_t parts[6];
        for (std::uint32_t& part : parts)
            part = archive.ReadUInt32();
        SubDateTime& entry = m_subDateTimes[std::size_t(i)];
        // Only six markers together mean Invalid. Other parts go through From, which gives Invalid
        // too when they form no real date or time, such as month 13.
        if (std::all_of(std::begin(parts), std::end(parts), [](std::uint32_t p) { return p == kInvalidPart; })) {
            entry = SubDateTime{QDateTime(), SubDateTime::Invalid};
            continue;
        }
        const QDate date{int(parts[0]), int(parts[1]), int(parts[2])};
        const QTime time{int(parts[3]), int(parts[4]), int(parts[5])};
        entry = SubDateTime::From(date.isValid() && time.isValid() ? MakeDatasetDateTime(date, time) : QDateTime());
    }
    const std::uint32_t comments = archive.ReadUInt32();
    // Each comment takes at least its index and a length byte.
    if (std::uint64_t(comments) * 5 > std::uint64_t(archive.Remaining()))
        throw ArchiveError(ArchiveError::Cause::EndOfFile, QStringLiteral("%1 comments announced").arg(comments));
    for (std::uint32_t c = 0; c < comments; ++c) {
        const std::uint32_t index = archive.ReadUInt32();
        // An index out of range fails the read. A repeated index overwrites, so the last comment
        // read wins.
        if (index >= std::uint32_t(subs))
            throw ArchiveError(ArchiveError::Cause::BadIndex, QStringLiteral("comment of sub-dataset %1").arg(index));
        m_subComments[index] = ReadRecordString(archive);
    }
    // Schemas below 2 carry no display settings, so the defaults are set instead.
    if (schema >= 2) {
        // The list of allowed schemas leaves out the extended form when acceptExtendedSettings is
        // false. The schema returned chooses how the settings are read.
        const std::uint16_t settingsSchema =
            acceptExtendedSettings
                ? objects.ReadNewObject(archive, kDisplaySettingsClass,
                                        {CDisplaySettings::kSchema, CDisplaySettings::kExtendedSchema})
                : objects.ReadNewObject(archive, kDisplaySettingsClass, {CDisplaySettings::kSchema});
        m_settings.Serialize(archive, settingsSchema);
    } else {
        m_settings.ResetToDefaults();
    }
}

QString FormatDatasetDateTime(const QDateTime& dateTime)
{
    return FormatDisplayDateTime(dateTime);
}

} // namespace zev
