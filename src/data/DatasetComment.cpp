// Changing the comment of a stored dataset in its file and its header.
#include "data/Database.h"

#include "config/ArchiveWriter.h"
#include "config/FieldValue.h"
#include "data/DatasetArchiveException.h"
#include "data/DatasetData.h"
#include "data/DatasetFile.h"
#include "data/DatasetHeader.h"
#include "data/DatasetLabels.h"
#include "data/DatasetOffsets.h"
#include "data/SafeFileWrite.h"

#include <algorithm>

namespace zev {

void Database::SetDatasetComment(DatasetNode& node, const QString& comment)
{
    // Every sub-dataset carries the dataset's comment, as the instrument
    // sends it with each; the file is rewritten whole beside the old one and
    // renamed over it, so a failure leaves the old file and header as they
    // were.
    EnsureExtracted(node);
    const int type = node.header->Type();
    const int subCount = std::max(1, node.header->SubCount());
    DatasetFileReader reader(node.filePath, type);
    ArchiveWriter archive;
    for (int sub = 0; sub < subCount; ++sub) {
        std::unique_ptr<CDatasetData> content = reader.Read(sub);
        FieldValue* value = content ? content->Parameter(label::Comment) : nullptr;
        if (value == nullptr || !value->SetFromText(comment))
            throw CDatasetArchiveException(dbmsg::WriteDataset, node.filePath);
        content->Serialize(archive);
    }
    ReplaceFileContent(node.filePath, archive.Data(), dbmsg::WriteDataset, dbmsg::WriteDataset,
                       dbmsg::WriteDataset);
    // The sub-datasets start elsewhere now.
    DatasetOffsetTable::Shared().Forget(node.filePath);
    node.header->SetComment(comment);
    m_modified = true;
}

} // namespace zev
