/*
 * Each Take call consumes its token even when the field or the count rejects it. After a failure
 * the reader has moved on, so callers stop at the first false.
 */
#include "config/TokenReader.h"

#include "config/FieldText.h"
#include "config/FieldValue.h"

namespace zev {

bool TokenReader::TakeField(FieldValue& field)
{
    if (Remaining() < 1)
        return false;
    return field.SetFromText(m_tokens[m_next++]);
}

bool TokenReader::TakeCount(int& count)
{
    if (Remaining() < 1)
        return false;
    std::int32_t value = 0;
    // A count such as "-1" fails, while "0" passes and gives an empty list.
    if (!ParseIntegerText(m_tokens[m_next++], value) || value < 0)
        return false;
    count = value;
    return true;
}

bool TokenReader::TakeText(QString& text)
{
    if (Remaining() < 1)
        return false;
    text = m_tokens[m_next++];
    return true;
}

} // namespace zev
