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
// schema 2, "CDisplaySettings" schema 1, or 2 when some dataset has extended
// display settings, in one shared index counter).
constexpr std::uint32_t kIndexSignature = 0x92FD7A00u;
constexpr std::uint32_t kIndexFormatVersion = 1;

QByteArray WriteIndex(DatabaseTree& tree);
// Reads an index into an empty tree; throws ArchiveError when the bytes are
// no index or do not hold what they announce.
void ReadIndex(const QByteArray& data, DatabaseTree& tree);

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
void ReadZipIndex(const QByteArray& data, DatabaseTree& tree);

} // namespace zev
