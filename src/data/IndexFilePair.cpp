#include "data/IndexFilePair.h"

#include "data/IndexFile.h"
#include "data/SafeFileWrite.h"

#include <QFile>

namespace zev {

IndexPairSave SaveIndexPair(const QString& indexPath, DatabaseTree& tree, const SidecarGeneration& onDisk,
                            bool sidecarDamaged)
{
    const QByteArray index = WriteIndex(tree);
    IndexPairSave result;
    result.onDisk = CollectExtensions(tree, index);
    const QString sidecarPath = SidecarPathOf(indexPath);
    if (sidecarDamaged && QFile::exists(sidecarPath)) {
        // Kept for whoever wants to look at it; the last damaged one wins.
        const QString aside = DamagedSidecarPathOf(sidecarPath);
        QFile::remove(aside);
        QFile::rename(sidecarPath, aside);
    }
    const bool writeSidecar = !result.onDisk.Empty() || !onDisk.Empty();
    if (writeSidecar) {
        std::vector<SidecarGeneration> generations{result.onDisk};
        if (!onDisk.Empty() && onDisk.indexDigest != result.onDisk.indexDigest)
            generations.push_back(onDisk);
        try {
            ReplaceFileContent(sidecarPath, WriteSidecar(generations), dbmsg::WriteExtensions,
                               dbmsg::WriteExtensions, dbmsg::WriteExtensions);
        } catch (const CDatasetArchiveException&) {
            result.sidecarError = CDatasetArchiveException(dbmsg::WriteExtensions, sidecarPath);
        }
    }
    ReplaceFileContent(indexPath, index, dbmsg::OpenTemporary, dbmsg::WriteTemporary, dbmsg::OverwriteIndex);
    // Nothing to keep: a sidecar left from before would only hold datasets
    // that are gone.
    if (!writeSidecar && QFile::exists(sidecarPath))
        QFile::remove(sidecarPath);
    return result;
}

IndexPairLoad LoadSidecarFor(const QString& indexPath, const QByteArray& indexBytes, DatabaseTree& tree)
{
    IndexPairLoad result;
    const SidecarFile file = LoadSidecarFile(SidecarPathOf(indexPath));
    result.sidecarDamaged = file.damaged;
    if (const SidecarGeneration* generation = GenerationFor(file.generations, indexBytes)) {
        ApplyExtensions(*generation, tree);
        // Only the generation that belongs to this index is kept on the next
        // save; one that belongs to another index is applied, not kept.
        if (generation->indexDigest == IndexDigest(indexBytes))
            result.onDisk = *generation;
    }
    return result;
}

} // namespace zev
