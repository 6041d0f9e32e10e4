#include "data/FieldCursor.h"

#include "config/FieldDescriptor.h"
#include "config/FieldValue.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace zev {
namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Length of the longest prefix [sign]digits[.digits][e[sign]digits] with at
// least one digit in the mantissa; 0 when there is none.
std::size_t NumberPrefixLength(const char* s, std::size_t n)
{
    std::size_t i = 0;
    if (i < n && (s[i] == '+' || s[i] == '-'))
        ++i;
    std::size_t digits = 0;
    while (i < n && IsDigit(s[i])) {
        ++i;
        ++digits;
    }
    if (i < n && s[i] == '.') {
        ++i;
        while (i < n && IsDigit(s[i])) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0)
        return 0;
    if (i < n && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < n && (s[j] == '+' || s[j] == '-'))
            ++j;
        if (j < n && IsDigit(s[j])) {
            while (j < n && IsDigit(s[j]))
                ++j;
            i = j;
        }
    }
    return i;
}

// A zero result counts only when the text writes a zero: after an optional
// sign only "0" and "." up to the end or up to an exponent or sign character.
bool IsWrittenZero(const char* s, std::size_t n)
{
    if (n == 0)
        return false;
    std::size_t i = (s[0] == '+' || s[0] == '-') ? 1 : 0;
    for (; i < n; ++i) {
        const char c = s[i];
        if (c == 'd' || c == 'D' || c == 'e' || c == 'E' || c == '+' || c == '-')
            return true;
        if (c != '0' && c != '.')
            return false;
    }
    return true;
}

QStringView Trimmed(QStringView field)
{
    return field.trimmed();
}

// White space as QChar::isSpace() sees it within ASCII.
bool IsAsciiSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

void TrimAscii(const char*& begin, const char*& end)
{
    while (begin < end && IsAsciiSpace(*begin))
        ++begin;
    while (end > begin && IsAsciiSpace(end[-1]))
        --end;
}

// The number rule on a trimmed field whose commas are already points and
// whose characters beyond ASCII are bytes that cannot be part of a number.
bool ParseNumberBytes(const char* s, std::size_t n, double& value)
{
    const std::size_t length = NumberPrefixLength(s, n);
    double converted = 0.0;
    if (length != 0) {
        const char* begin = s[0] == '+' ? s + 1 : s;
        const auto result = std::from_chars(begin, s + length, converted);
        if (result.ec == std::errc::result_out_of_range || !std::isfinite(converted))
            return false;
    }
    if (converted == 0.0 && !IsWrittenZero(s, n))
        return false;
    value = converted;
    return true;
}

bool FloatInRange(double value)
{
    return std::fabs(value) <= double(std::numeric_limits<float>::max());
}

// The count rule on a trimmed ASCII field.
bool ParseCountBytes(const char* s, std::size_t n, std::int64_t& value)
{
    if (n == 0)
        return false;
    std::int64_t result = 0;
    std::size_t i = 0;
    for (; i < n && IsDigit(s[i]); ++i) {
        // Counts beyond this cannot be satisfied by any text or file.
        if (result < (std::int64_t(1) << 40))
            result = result * 10 + (s[i] - '0');
    }
    if (i == 0)
        return false; // no digits (a sign is not allowed in a count)
    if (result == 0 && std::any_of(s, s + n, [](char c) { return c != '0'; }))
        return false;
    value = result;
    return true;
}

} // namespace

bool ParseNumberField(QStringView field, double& value)
{
    const QStringView text = Trimmed(field);
    // Non-ASCII characters cannot be part of a number; '?' stops the scan there.
    char local[64];
    std::string heap;
    char* buffer = local;
    if (text.size() > qsizetype(sizeof local)) {
        heap.resize(std::size_t(text.size()));
        buffer = heap.data();
    }
    const std::size_t n = std::size_t(text.size());
    for (std::size_t i = 0; i < n; ++i) {
        const char16_t c = text[qsizetype(i)].unicode();
        buffer[i] = c == u',' ? '.' : (c < 0x80 ? char(c) : '?');
    }
    return ParseNumberBytes(buffer, n, value);
}

bool ParseFloatField(QStringView field, float& value)
{
    double converted = 0.0;
    if (!ParseNumberField(field, converted) || !FloatInRange(converted))
        return false;
    value = float(converted);
    return true;
}

bool ParseCountField(QStringView field, std::int64_t& value)
{
    const QStringView text = Trimmed(field);
    if (text.isEmpty())
        return false;
    std::int64_t result = 0;
    qsizetype i = 0;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            break;
        // Counts beyond this cannot be satisfied by any text or file.
        if (result < (std::int64_t(1) << 40))
            result = result * 10 + (c - u'0');
    }
    if (i == 0)
        return false; // no digits (a sign is not allowed in a count)
    if (result == 0) {
        for (QChar c : text) {
            if (c != QLatin1Char('0'))
                return false;
        }
    }
    value = result;
    return true;
}

FieldCursor::FieldCursor(const QString& text) : m_text(text)
{
    if (m_text.isEmpty())
        return;
    const char16_t* chars = reinterpret_cast<const char16_t*>(m_text.constData());
    const std::size_t n = std::size_t(m_text.size());
    m_bytes.resize(n);
    char16_t all = 0;
    qsizetype separators = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const char16_t c = chars[i];
        all |= c;
        m_bytes[i] = c < 0x80 ? char(c) : char(0x80);
        separators += (c == u',') | (c == u'\r');
    }
    m_ascii = all < 0x80;
    m_count = separators + 1;
}

bool FieldCursor::NextRange(qsizetype& begin, qsizetype& end)
{
    if (m_next >= m_count)
        return false;
    const char* bytes = m_bytes.data();
    const qsizetype size = qsizetype(m_bytes.size());
    qsizetype i = m_position;
    while (i < size && bytes[i] != ',' && bytes[i] != '\r')
        ++i;
    begin = m_position;
    end = i;
    m_position = i + 1;
    ++m_next;
    return true;
}

bool FieldCursor::NextAscii(const char*& begin, const char*& end)
{
    qsizetype first = 0;
    qsizetype last = 0;
    if (!NextRange(first, last))
        return false;
    begin = m_bytes.data() + first;
    end = m_bytes.data() + last;
    TrimAscii(begin, end);
    return true;
}

bool FieldCursor::Next(QStringView& field)
{
    qsizetype begin = 0;
    qsizetype end = 0;
    if (!NextRange(begin, end))
        return false;
    field = QStringView(m_text).sliced(begin, end - begin);
    return true;
}

bool FieldCursor::Skip(qsizetype count)
{
    if (count < 0 || count > Remaining())
        return false;
    qsizetype begin = 0;
    qsizetype end = 0;
    for (qsizetype i = 0; i < count; ++i)
        NextRange(begin, end);
    return true;
}

bool FieldCursor::NextText(QString& text)
{
    QStringView field;
    if (!Next(field))
        return false;
    text = field.toString();
    return true;
}

bool FieldCursor::NextNumber(double& value)
{
    if (!m_ascii) {
        QStringView field;
        return Next(field) && ParseNumberField(field, value);
    }
    const char* begin = nullptr;
    const char* end = nullptr;
    // A field holds no comma, so there is none to read as a point.
    return NextAscii(begin, end) && ParseNumberBytes(begin, std::size_t(end - begin), value);
}

bool FieldCursor::NextFloat(float& value)
{
    double converted = 0.0;
    if (!NextNumber(converted) || !FloatInRange(converted))
        return false;
    value = float(converted);
    return true;
}

bool FieldCursor::NextCount(std::int64_t& value)
{
    if (!m_ascii) {
        QStringView field;
        return Next(field) && ParseCountField(field, value);
    }
    const char* begin = nullptr;
    const char* end = nullptr;
    return NextAscii(begin, end) && ParseCountBytes(begin, std::size_t(end - begin), value);
}

bool FieldCursor::NextKeyword(const FieldDescriptor& element, int& index)
{
    QStringView field;
    if (!Next(field))
        return false;
    const QStringView wanted = field.trimmed();
    for (int i = 0; i < element.keywords.size(); ++i) {
        if (wanted.compare(element.keywords[i], Qt::CaseInsensitive) == 0) {
            index = i;
            return true;
        }
    }
    return false;
}

bool FieldCursor::NextInto(FieldValue& value)
{
    QStringView field;
    return Next(field) && value.SetFromText(field.toString());
}

} // namespace zev
