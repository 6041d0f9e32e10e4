// Date and time values.
#include "config/FieldValue.h"

#include "config/ArchiveReader.h"
#include "config/ArchiveWriter.h"
#include "config/FieldText.h"

#include <QStringList>

namespace zev {
namespace {

// Written before each date and time in the archive; the readers read it and do not check it.
constexpr std::uint32_t kFieldVersion = 1;

// Splits an 8-character text at `separator` into three numbers within the
// given ranges. A part that reads as zero must be written "00", so letters
// are never taken for a zero.
bool ParseThreeParts(const QString& input, QChar separator, const int (&minimum)[3], const int (&maximum)[3],
                     int (&parts)[3])
{
    // The text must be exactly eight characters after trimming, so "1.1.00" fails.
    // TimeValue::SetFromDisplayText pads its parts to reach this length.
    const QString text = input.trimmed();
    if (text.size() != 8)
        return false;
    const QStringList split = text.split(separator);
    if (split.size() != 3)
        return false;
    int values[3];
    for (int i = 0; i < 3; ++i) {
        std::int32_t value = 0;
        const bool converted = ParseIntegerText(split[i], value);
        // ParseIntegerText ignores trailing text, so "1a" reads as 1 and passes. A zero result,
        // from "0a" for example, is refused unless the part is literally "00".
        if (!converted) {
            if (split[i] != QLatin1String("00"))
                return false;
            value = 0;
        } else if (value == 0 && split[i] != QLatin1String("00")) {
            return false;
        }
        if (value < minimum[i] || value > maximum[i])
            return false;
        values[i] = value;
    }
    // Parts are copied out only after all three have passed, so a failed parse leaves the caller's
    // array, and therefore the value, unchanged.
    for (int i = 0; i < 3; ++i)
        parts[i] = values[i];
    return true;
}

} // namespace

bool DateValue::IsEqual(const FieldValue& other) const
{
    // static_cast assumes other is a DateValue; passing another kind is undefined behaviour.
    const auto& o = static_cast<const DateValue&>(other);
    return m_day == o.m_day && m_month == o.m_month && m_year == o.m_year;
}

std::unique_ptr<FieldValue> DateValue::Clone() const
{
    return std::make_unique<DateValue>(*this);
}

// Stores the numbers without range checks; archive reads and SetDate come through here unchecked.
void DateValue::Set(int day, int month, int year)
{
    m_day = day;
    m_month = month;
    m_year = year;
}

bool DateValue::SetFromText(const QString& text)
{
    int parts[3];
    if (!ParseThreeParts(text, QLatin1Char('.'), {1, 1, 0}, {31, 12, 99}, parts))
        return false;
    Set(parts[0], parts[1], parts[2]);
    return true;
}

bool DateValue::SetFromDisplayText(const QString& text)
{
    // An empty display text resets the date to the default instead of failing.
    if (text.trimmed().isEmpty())
        return SetFromText(QStringLiteral("01.01.00"));
    const QString instrument = DisplayDateToInstrument(text, DisplaySettings().dateFormat);
    // An empty conversion result signals text that does not match the format, and it is checked
    // before parsing.
    return !instrument.isEmpty() && SetFromText(instrument);
}

QString DateValue::ToText() const
{
    return QString::asprintf("%02d.%02d.%02d", m_day, m_month, m_year);
}

QString DateValue::ToDisplayText() const
{
    return InstrumentDateToDisplay(m_day, m_month, m_year, DisplaySettings().dateFormat);
}

void DateValue::Serialize(ArchiveWriter& archive) const
{
    archive.WriteUInt32(kFieldVersion);
    archive.WriteInt32(m_day);
    archive.WriteInt32(m_month);
    archive.WriteInt32(m_year);
}

void DateValue::Serialize(ArchiveReader& archive)
{
    // The version word is read and discarded to stay aligned with the layout the writer produced.
    archive.ReadUInt32();
    const int day = archive.ReadInt32();
    const int month = archive.ReadInt32();
    const int year = archive.ReadInt32();
    Set(day, month, year);
}

bool TimeValue::IsEqual(const FieldValue& other) const
{
    const auto& o = static_cast<const TimeValue&>(other);
    return m_hours == o.m_hours && m_minutes == o.m_minutes && m_seconds == o.m_seconds;
}

std::unique_ptr<FieldValue> TimeValue::Clone() const
{
    return std::make_unique<TimeValue>(*this);
}

void TimeValue::Set(int hours, int minutes, int seconds)
{
    m_hours = hours;
    m_minutes = minutes;
    m_seconds = seconds;
}

bool TimeValue::SetFromText(const QString& text)
{
    int parts[3];
    if (!ParseThreeParts(text, QLatin1Char(':'), {0, 0, 0}, {23, 59, 59}, parts))
        return false;
    Set(parts[0], parts[1], parts[2]);
    return true;
}

bool TimeValue::SetFromDisplayText(const QString& text)
{
    // The display form is hours:minutes:seconds, possibly without leading zeros.
    const QStringList parts = text.trimmed().split(QLatin1Char(':'));
    if (parts.size() != 3)
        return false;
    QStringList padded;
    for (const QString& part : parts) {
        // For example, "7:5:0" becomes "07:05:00". An empty part, as in "7::0", or one longer than
        // two characters is refused before padding.
        if (part.isEmpty() || part.size() > 2)
            return false;
        padded.append(part.rightJustified(2, QLatin1Char('0')));
    }
    return SetFromText(padded.join(QLatin1Char(':')));
}

QString TimeValue::ToText() const
{
    return QString::asprintf("%02d:%02d:%02d", m_hours, m_minutes, m_seconds);
}

void TimeValue::Serialize(ArchiveWriter& archive) const
{
    archive.WriteUInt32(kFieldVersion);
    archive.WriteInt32(m_hours);
    archive.WriteInt32(m_minutes);
    archive.WriteInt32(m_seconds);
}

void TimeValue::Serialize(ArchiveReader& archive)
{
    archive.ReadUInt32();
    // Like the date reader, this skips the version and stores the numbers through Set without
    // range checks.
    const int hours = archive.ReadInt32();
    const int minutes = archive.ReadInt32();
    const int seconds = archive.ReadInt32();
    Set(hours, minutes, seconds);
}

} // namespace zev
