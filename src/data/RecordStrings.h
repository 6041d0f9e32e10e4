#pragma once

#include "config/ArchiveReader.h"
#include "config/ArchiveWriter.h"

namespace zev {

// Names inside dataset records and header comments are plain framework
// strings, written in the wide form and read in either form.
inline void WriteRecordString(ArchiveWriter& archive, const QString& text)
{
    archive.WriteWideString(text);
}

inline QString ReadRecordString(ArchiveReader& archive)
{
    return archive.ReadString();
}

} // namespace zev
