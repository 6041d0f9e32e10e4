#pragma once

#include <QString>

namespace zev {

// `text` without the characters an XML 1.0 document may not hold: the C0
// controls other than tab, line feed and carriage return, unpaired
// surrogates, U+FFFE and U+FFFF. The XHTML page and its SVG charts pass
// every user and instrument text through it, so a comment never breaks them.
QString XmlCharacters(const QString& text);

} // namespace zev
