#pragma once

#include "config/ConfigItem.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace zev {

// The editor's clipboard: one registered format per table; the data is a
// 32-bit object count followed by the objects' file records (no version
// word, no checksum).

QString ClipboardFormatName(ConfigTableType type);
QByteArray MakeClipboardPayload(const std::vector<const ConfigItem*>& items);
// Throws ArchiveError for data that is not a payload of `type`.
ConfigTable ReadClipboardPayload(ConfigTableType type, const QByteArray& payload);

} // namespace zev
