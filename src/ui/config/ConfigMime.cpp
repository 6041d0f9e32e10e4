/*
 * Packs configuration objects into QMimeData under a type named for each table, and reads them
 * back for the same table only. Drags are also tagged with a token from the list they started in.
 */
#include "ConfigMime.h"

#include "config/ArchiveError.h"
#include "config/ClipboardFormats.h"

#include <QMimeData>

namespace zev {

QString ConfigMimeType(ConfigTableType type)
{
    return QStringLiteral("application/x-zevpc-config-") + TableKey(type);
}

std::unique_ptr<QMimeData> MakeConfigMimeData(ConfigTableType type, const std::vector<const ConfigItem*>& items)
{
    auto data = std::make_unique<QMimeData>();
    data->setData(ConfigMimeType(type), MakeClipboardPayload(items));
    return data;
}

bool HasConfigMimeData(const QMimeData* data, ConfigTableType type)
{
    // Because the type names the table, objects of one table are never offered to another.
    return data != nullptr && data->hasFormat(ConfigMimeType(type));
}

bool ReadConfigMimeData(const QMimeData* data, ConfigTableType type, ConfigTable& items)
{
    if (!HasConfigMimeData(data, type))
        return false;
    try {
        items = ReadClipboardPayload(type, data->data(ConfigMimeType(type)));
    } catch (const ArchiveError&) {
        // Cleared so that on damaged data the caller never sees a partial table.
        items.clear();
        return false;
    }
    return true;
}

namespace {
const QString kDragSourceType = QStringLiteral("application/x-zevpc-config-drag-source");
} // namespace

void MarkDragSource(QMimeData& data, const QByteArray& token)
{
    data.setData(kDragSourceType, token);
}

bool IsFromDragSource(const QMimeData* data, const QByteArray& token)
{
    // An empty token matches nothing, and data without the source format counts as coming from
    // elsewhere.
    return data != nullptr && !token.isEmpty() && data->hasFormat(kDragSourceType) && data->data(kDragSourceType) == token;
}

} // namespace zev
