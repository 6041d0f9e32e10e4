// Feeds arbitrary bytes to the configuration/library file loader and the
// clipboard reader: every input must end in a loaded document or an
// ArchiveError, never in a crash or an allocation the data does not justify.
#include "config/ArchiveError.h"
#include "config/ClipboardFormats.h"
#include "config/ConfigDocument.h"

#include <cstddef>
#include <cstdint>

namespace {

void Exercise(zev::CAbstractConfigDoc& doc, const QByteArray& data)
{
    try {
        doc.LoadFromBytes(data);
    } catch (const zev::ArchiveError&) {
        return;
    }
    // What loads must save and format.
    const QByteArray saved = doc.SaveToBytes();
    for (zev::ConfigTableType type : zev::kAllConfigTables) {
        for (const auto& item : doc.GetTable(type))
            (void)item->FormatText();
    }
    (void)saved;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    const QByteArray data(reinterpret_cast<const char*>(bytes), qsizetype(size));
    zev::CConfigDoc config;
    Exercise(config, data);
    zev::CLibraryDoc library;
    Exercise(library, data);
    if (!data.isEmpty()) {
        const auto type = zev::ConfigTableType(std::uint8_t(data[0]) % zev::kConfigTableCount);
        try {
            (void)zev::ReadClipboardPayload(type, data.mid(1));
        } catch (const zev::ArchiveError&) {
        }
    }
    return 0;
}
