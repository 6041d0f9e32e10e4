#pragma once

#include <QString>

class QSettings;

namespace zev {

class CAbstractConfigDoc;

// The remembered document files of the "Device Configuration" mode.

// "Last Opened Configuration File" or "Last Opened Library File".
const char* LastOpenedKey(const CAbstractConfigDoc& doc);
// What is remembered when the document closes: its full path when that file
// exists, otherwise an empty text.
QString LastOpenedValue(const CAbstractConfigDoc& doc);
// Writes it under "General Settings" of the user's store.
void RememberLastOpened(QSettings& userStore, const CAbstractConfigDoc& doc);

} // namespace zev
