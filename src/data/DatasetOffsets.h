#pragma once

#include <QString>

#include <cstdint>
#include <vector>

namespace zev {

// The state of a dataset file that offsets learned from it depend on: any
// rewrite, append or replacement changes at least one of these.
struct DatasetFileStamp {
    std::int64_t size = -1;
    std::int64_t modifiedNs = 0;
    std::uint64_t inode = 0;

    bool operator==(const DatasetFileStamp&) const = default;
};

// The stamp of `path`; size -1 when the file cannot be examined.
DatasetFileStamp StampOfDatasetFile(const QString& path);

// Where each sub-dataset of a dataset file starts, learned while its
// sub-datasets are read and kept per file for as long as the file stays as it
// was, so showing sub-dataset k reads that one content instead of the k
// before it. Shared by every thread that reads dataset files.
class DatasetOffsetTable {
public:
    static DatasetOffsetTable& Shared();

    // The known start offsets (the first is 0) of the file in that state;
    // empty when nothing is known about it.
    std::vector<std::int64_t> Starts(const QString& path, const DatasetFileStamp& stamp) const;
    // Records the start offsets learned about the file in that state; a
    // shorter list never replaces a longer one of the same state.
    void Learn(const QString& path, const DatasetFileStamp& stamp, std::vector<std::int64_t> starts);
    void Forget(const QString& path);
    void Clear();
};

} // namespace zev
