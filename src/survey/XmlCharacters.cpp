/*
 * Copies the text one UTF-16 unit at a time, skipping each unit that may not appear.
 */
#include "survey/XmlCharacters.h"

namespace zev {

QString XmlCharacters(const QString& text)
{
    QString clean;
    clean.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A valid pair is copied whole and `i` steps past its low half. A high surrogate at the
        // end, or before a non-low unit, falls through and is dropped.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            clean += c;
            clean += text.at(++i);
            continue;
        }
        if (c.isSurrogate())
            continue;
        const char16_t u = c.unicode();
        if (u < 0x20 && u != u'\t' && u != u'\n' && u != u'\r')
            continue;
        if (u == 0xFFFE || u == 0xFFFF)
            continue;
        clean += c;
    }
    return clean;
}

} // namespace zev
