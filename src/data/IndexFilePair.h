#pragma once

#include "data/DatasetArchiveException.h"
#include "data/IndexSidecar.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace zev {

class DatabaseTree;

// The index file and its sidecar, written and read as a pair.
//
// Saving writes the sidecar first, with the new generation and the one that
// belongs to the index still on disk, and then the index; each file is
// written beside its old version and renamed over it. A crash before the
// second rename leaves the old index with a sidecar that still holds the old
// generation, after it the new pair: either way an index and the extensions
// that belong to it. Without any extensions (and none on disk) no sidecar is
// written and a stale one is removed.

struct IndexPairSave {
    // The generation that belongs to the index now on disk.
    SidecarGeneration onDisk;
    // The sidecar could not be written (the index was written all the same).
    std::optional<CDatasetArchiveException> sidecarError;
};

// `onDisk` is the generation of the index at path before the save (empty for
// a new place). A damaged sidecar is first set aside, not overwritten. Throws
// the index's own errors; a sidecar failure is returned instead, so a caller
// can finish what the written index started before reporting it.
IndexPairSave SaveIndexPair(const QString& indexPath, DatabaseTree& tree, const SidecarGeneration& onDisk,
                            bool sidecarDamaged);

// Gives the freshly read tree of the index at path the values of its
// sidecar. Returns the generation that belongs to the index and whether the
// sidecar was damaged; neither a missing nor a damaged sidecar stops the
// database from opening.
struct IndexPairLoad {
    SidecarGeneration onDisk;
    bool sidecarDamaged = false;
};
IndexPairLoad LoadSidecarFor(const QString& indexPath, const QByteArray& indexBytes, DatabaseTree& tree);

} // namespace zev
