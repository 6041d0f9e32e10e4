#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <utility>
#include <vector>

namespace zev {

class DatabaseTree;
struct DatasetNode;

// The index file: signature, format version, devices with their dataset
// headers as framework object records ("CDevice" schema 1, "CDatasetHeader"
// schema 2, "CDisplaySettings" schema 1, in one shared index counter). What
// a dataset carries beyond that goes to the sidecar file (IndexSidecar.h),
// so every reader of this layout reads every index this program writes.
constexpr std::uint32_t kIndexSignature = 0x92FD7A00u;
constexpr std::uint32_t kIndexFormatVersion = 1;

// Which display settings records a reader takes: the plain table only, as
// every reader of the index layout does, or also the schema-2 records with
// extended settings that earlier versions of this program wrote.
enum class IndexLayout { Plain, WithEarlierExtendedSettings };

QByteArray WriteIndex(DatabaseTree& tree);
// Reads an index into an empty tree; throws ArchiveError when the bytes are
// no index or do not hold what they announce.
void ReadIndex(const QByteArray& data, DatabaseTree& tree,
               IndexLayout layout = IndexLayout::WithEarlierExtendedSettings);

// The index inside a ZIP: signature, then only the selected datasets (and
// the devices that have some), each header followed by the name of its file
// inside the ZIP. Returns the index and the (file path, entry name) pairs of
// the datasets it lists.
struct ZipIndex {
    QByteArray bytes;
    std::vector<std::pair<QString, QString>> files;
};
ZipIndex WriteZipIndex(DatabaseTree& tree, const std::function<QString(const DatasetNode&)>& entryName);
// Reads a ZIP index; every dataset node gets its entry name.
void ReadZipIndex(const QByteArray& data, DatabaseTree& tree,
                  IndexLayout layout = IndexLayout::WithEarlierExtendedSettings);

} // namespace zev
