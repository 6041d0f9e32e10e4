#pragma once

#include "data/DatasetExtensions.h"
#include "data/DisplaySettings.h"
#include "data/ParameterMap.h"

#include <QDateTime>
#include <QString>

#include <vector>

namespace zev {

class ArchiveReader;
class ArchiveWriter;
class ObjectRecordReader;

// Dataset date-times are the instrument's wall-clock readings without a time
// zone. They are kept as UTC so that no local-time rule (or its cost) touches
// them.
inline QDateTime MakeDatasetDateTime(const QDate& date, const QTime& time)
{
    return QDateTime(date, time, Qt::UTC);
}

// The date and time of one sub-dataset.
struct SubDateTime {
    enum Status { Valid = 0, Invalid = 1, Null = 2 };
    QDateTime value;
    Status status = Null;

    static SubDateTime From(const QDateTime& dateTime)
    {
        return SubDateTime{dateTime, dateTime.isValid() ? Valid : Invalid};
    }
    bool operator==(const SubDateTime&) const = default;
};

// One dataset as the database lists it, without its content: the five header
// elements (sub-dataset count, type, store mode, date, time), copy number,
// comment, record count of LIST datasets, the per-sub-dataset date-times,
// comments and selection flags, and the display settings.
class CDatasetHeader {
public:
    static constexpr std::uint16_t kSchema = 2;

    CDatasetHeader();

    const ParameterMap& Elements() const { return m_elements; }
    ParameterMap& Elements() { return m_elements; }

    int Type() const;                  // numeric type, 0 when unknown
    QString TypeKeyword() const;
    QString StoreModeKeyword() const;

    int SubCount() const;
    // Resizes the per-sub arrays together; entry 0 of the date-times is the
    // header's own date-time. n is at least 1.
    void SetSubCount(int count);
    // Sub-dataset count above 1; otherwise a LIST dataset's record count; else 1.
    int DisplayedSubCount() const;

    // Elements 342 and 343; a two-digit year counts from 2000.
    QDateTime DateTime() const;
    SubDateTime SubDateTimeAt(int index) const;
    void SetSubDateTime(int index, const SubDateTime& value);
    QString SubComment(int index) const;
    void SetSubComment(int index, const QString& comment);
    bool IsSubSelected(int index) const;
    void SetSubSelected(int index, bool selected);
    void SetAllSubsSelected(bool selected);
    bool AnySubSelected() const;
    bool AllSubsSelected() const;
    bool HasSubDateTimes() const { return !m_subDateTimes.empty(); }

    const QString& Comment() const { return m_comment; }
    void SetComment(const QString& comment) { m_comment = comment; }
    std::int32_t CopyNumber() const { return m_copyNumber; }
    void SetCopyNumber(std::int32_t number) { m_copyNumber = number; }
    std::int32_t RecordCount() const { return m_recordCount; }
    void SetRecordCount(std::int32_t count); // ignored unless the type is LIST

    // "TYPE, STORE MODE, date-time".
    QString SummaryText() const;
    // Day, month, two-digit year, hour, minute, second, two digits each, from
    // the elements ("%d%m%y%H%M%S").
    QString DateTimeDigits() const;
    // Same type, store mode and date and time elements.
    bool SameMoment(const CDatasetHeader& other) const;

    CDisplaySettings& Settings() { return m_settings; }
    const CDisplaySettings& Settings() const { return m_settings; }
    // What the dataset carries beyond the index (kept in its sidecar file).
    DatasetExtensions& Extensions() { return m_extensions; }
    const DatasetExtensions& Extensions() const { return m_extensions; }

    // The header's data in the index file (the object record around it, and
    // the one of the display settings, use the archive's shared counter).
    // The display settings are always written in their table form (schema
    // 1). Reading also takes the schema-2 settings with their extended list
    // that earlier versions of this program wrote, unless only the plain
    // form is accepted.
    void Serialize(ArchiveWriter& archive) const;
    void Serialize(ArchiveReader& archive, ObjectRecordReader& objects, std::uint16_t schema,
                   bool acceptExtendedSettings = true);

private:
    ParameterMap m_elements;
    std::int32_t m_copyNumber = -1;
    QString m_comment;
    std::int32_t m_recordCount = -1;
    std::vector<SubDateTime> m_subDateTimes;
    std::vector<QString> m_subComments;
    std::vector<std::uint8_t> m_subSelected;
    CDisplaySettings m_settings;
    DatasetExtensions m_extensions;
};

// Text form of a date-time for summaries and listings ("DD.MM.YYYY HH:MM:SS").
QString FormatDatasetDateTime(const QDateTime& dateTime);

} // namespace zev
