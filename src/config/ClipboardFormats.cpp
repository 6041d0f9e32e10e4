/*
 * Builds the clipboard formats: one format name per table type, and conversion of objects to and
 * from the table-record layout of config files. Pasted data is read with no table limit.
 */
#include "config/ClipboardFormats.h"

#include "config/ArchiveReader.h"
#include "config/ArchiveWriter.h"
#include "config/ConfigFileFormat.h"

namespace zev {

QString ClipboardFormatName(ConfigTableType type)
{
    static const char* const names[kConfigTableCount] = {
        "{BBADD54E-93CC-49d7-9909-0317AEB3AE37}", "{A41FFD86-7FC6-4651-BF06-DC3EBB441DAE}",
        "{6BF13AB1-2E46-4c90-B218-1AA31ACBBD80}", "{D0469C30-1DF1-4e91-8572-280A1257BD56}",
        "{AE1FE380-6F6D-4f93-BD1A-5F3D08323C3F}", "{13350AE6-85B9-4a2c-90C5-DC15461B8D6B}",
    };
    // Uses the enum value as the index, so it must be below kConfigTableCount.
    return QString::fromLatin1(names[int(type)]);
}

QByteArray MakeClipboardPayload(const std::vector<const ConfigItem*>& items)
{
    ArchiveWriter archive;
    WriteTableRecords(archive, items);
    return archive.TakeData();
}

ConfigTable ReadClipboardPayload(ConfigTableType type, const QByteArray& payload)
{
    ArchiveReader archive(payload);
    // kUnlimitedTable lets a paste of any size be read; table limits are applied elsewhere.
    return ReadTableRecords(archive, type, kUnlimitedTable);
}

} // namespace zev
