#pragma once

#include <QByteArray>
#include <QString>

namespace zev {

// The instrument and the program's files use the Windows-1252 code page for
// 8-bit text. Characters without a Windows-1252 byte become '?'.
QByteArray ToWindows1252(const QString& text);
QString FromWindows1252(const QByteArray& bytes);
QString FromWindows1252(const char* data, qsizetype size);

} // namespace zev
