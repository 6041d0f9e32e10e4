#include "data/FieldCursor.h"

#include "config/FieldDescriptor.h"
#include "config/FieldValue.h"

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
    const std::size_t length = NumberPrefixLength(buffer, n);
    double converted = 0.0;
    if (length != 0) {
        const char* begin = buffer[0] == '+' ? buffer + 1 : buffer;
        const auto result = std::from_chars(begin, buffer + length, converted);
        if (result.ec == std::errc::result_out_of_range || !std::isfinite(converted))
            return false;
    }
    if (converted == 0.0 && !IsWrittenZero(buffer, n))
        return false;
    value = converted;
    return true;
}

bool ParseFloatField(QStringView field, float& value)
{
    double converted = 0.0;
    if (!ParseNumberField(field, converted) || std::fabs(converted) > double(std::numeric_limits<float>::max()))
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
    const QStringView all(m_text);
    qsizetype start = 0;
    for (qsizetype i = 0; i < all.size(); ++i) {
        const QChar c = all[i];
        if (c == QLatin1Char(',') || c == QLatin1Char('\r')) {
            m_fields.push_back(all.mid(start, i - start));
            start = i + 1;
        }
    }
    m_fields.push_back(all.mid(start));
}

bool FieldCursor::Next(QStringView& field)
{
    if (m_next >= qsizetype(m_fields.size()))
        return false;
    field = m_fields[std::size_t(m_next++)];
    return true;
}

bool FieldCursor::Skip(qsizetype count)
{
    if (count < 0 || count > Remaining())
        return false;
    m_next += count;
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
    QStringView field;
    return Next(field) && ParseNumberField(field, value);
}

bool FieldCursor::NextFloat(float& value)
{
    QStringView field;
    return Next(field) && ParseFloatField(field, value);
}

bool FieldCursor::NextCount(std::int64_t& value)
{
    QStringView field;
    return Next(field) && ParseCountField(field, value);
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
