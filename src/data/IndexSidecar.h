#pragma once

#include "data/DatasetExtensions.h"

#include <QByteArray>
#include <QString>

#include <compare>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace zev {

class CDatasetHeader;
class DatabaseTree;

// The sidecar file keeps what datasets carry beyond the index layout (the
// extended display settings and the values of DatasetExtensions) beside the
// index, under the index's base name with the extension ".zvx", so that the
// index itself stays readable by every reader of its layout, which never
// looks at the sidecar. It is a small JSON document:
//
//   {"format": "ZEV-PC index extensions", "version": 1,
//    "generations": [{"index": "<SHA-1 of the index bytes>",
//                     "datasets": [{"device": "A-1", "type": "SPEC",
//                                   "storeMode": "MAN", "moment": "020203040506",
//                                   "copy": 0,
//                                   "values": {"display.1001": "100000000"},
//                                   "subs": {"0": {"key": "text"}}}]}]}
//
// A dataset is named by what names its dataset file (device, type, store
// mode, date-time digits, copy number), which no renumbering, deletion or
// Save As changes. The newest generation comes first; the one before it
// belongs to the index that was on disk when the newest was written, so a
// save cut off between the two files still finds the pair that belongs
// together (see SaveIndexPair).
extern const QString kSidecarExtension;
// The sidecar of an index file: same directory and base name, ".zvx".
QString SidecarPathOf(const QString& indexPath);

struct DatasetKey {
    QString device;
    QString type;
    QString storeMode;
    QString moment; // day, month, two-digit year, hour, minute, second
    std::int32_t copy = -1;

    std::weak_ordering operator<=>(const DatasetKey&) const = default;
    bool operator==(const DatasetKey&) const = default;
};
DatasetKey KeyOf(const QString& serialNumber, const CDatasetHeader& header);

// The key of an extended display setting among a dataset's values.
QString DisplaySettingKey(int label);

// The extensions that belong to one index.
struct SidecarGeneration {
    QByteArray indexDigest; // hex SHA-1 of the index bytes; empty when unknown
    std::map<DatasetKey, DatasetExtensions> datasets;

    bool Empty() const { return datasets.empty(); }
};

QByteArray IndexDigest(const QByteArray& indexBytes);

// Every dataset of the tree (only the selected ones when asked) that has
// extended display settings or extension values.
SidecarGeneration CollectExtensions(const DatabaseTree& tree, const QByteArray& indexBytes,
                                    bool selectedOnly = false);
// Gives the datasets of the tree their values, found by key. A dataset that
// already has extended display settings (from an index of schema 2) keeps
// them, and values it already has win.
void ApplyExtensions(const SidecarGeneration& generation, DatabaseTree& tree);
// The generation that belongs to these index bytes; without one, the newest
// (an index saved since by a program that knows no sidecar). Null when there
// are no generations.
const SidecarGeneration* GenerationFor(const std::vector<SidecarGeneration>& generations,
                                       const QByteArray& indexBytes);

// The file form, newest generation first.
QByteArray WriteSidecar(const std::vector<SidecarGeneration>& generations);
// Nullopt when the bytes are not a sidecar this program can read.
std::optional<std::vector<SidecarGeneration>> ReadSidecar(const QByteArray& bytes);

// A sidecar file as found beside an index.
struct SidecarFile {
    std::vector<SidecarGeneration> generations;
    bool damaged = false; // present but unreadable
};
// A missing file is an empty, undamaged sidecar.
SidecarFile LoadSidecarFile(const QString& path);
// The text shown when a sidecar is damaged.
QString DamagedSidecarMessage(const QString& path);
// Where a damaged sidecar is set aside before a new one replaces it.
QString DamagedSidecarPathOf(const QString& sidecarPath);

} // namespace zev
