#pragma once

#include "config/ConfigItem.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <vector>

class QMimeData;

namespace zev {

// The clipboard and drag format of configuration objects: one MIME type per
// table, carrying the archive bytes of the objects.
QString ConfigMimeType(ConfigTableType type);
std::unique_ptr<QMimeData> MakeConfigMimeData(ConfigTableType type, const std::vector<const ConfigItem*>& items);
// Whether `data` carries objects of `type` at all.
bool HasConfigMimeData(const QMimeData* data, ConfigTableType type);
// The objects of `type` in `data`; false for foreign or damaged data.
bool ReadConfigMimeData(const QMimeData* data, ConfigTableType type, ConfigTable& items);

// A drag names the list it started in by a token unique to that list, so a
// drop knows whether the objects came from the other pane of this window
// (and may be moved out of it) or from anywhere else.
void MarkDragSource(QMimeData& data, const QByteArray& token);
bool IsFromDragSource(const QMimeData* data, const QByteArray& token);

} // namespace zev
