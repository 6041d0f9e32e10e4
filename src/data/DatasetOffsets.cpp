/*
 * Keeps a process-wide cache, keyed by path, of where each sub-dataset of a file starts. An entry
 * is valid only while the file's stamp from stat (size, modification time in nanoseconds, inode)
 * still matches. Every operation takes the one mutex, and Starts hands out a copy. Learn keeps the
 * longest list known for a stamp, and it empties the whole cache when a new path would exceed the
 * cap.
 */
#include "data/DatasetOffsets.h"

#include <QFile>

#include <mutex>
#include <sys/stat.h>
#include <unordered_map>

namespace zev {
namespace {

struct Entry {
    DatasetFileStamp stamp;
    std::vector<std::int64_t> starts;
};

// Enough for every dataset a user browses in a session; a database of more
// files simply learns the offsets of a dropped file again.
constexpr std::size_t kMaxFiles = 512;

std::mutex g_mutex;
std::unordered_map<QString, Entry>& Entries()
{
    static std::unordered_map<QString, Entry> entries;
    return entries;
}

} // namespace

DatasetFileStamp StampOfDatasetFile(const QString& path)
{
    struct stat info {};
    DatasetFileStamp stamp;
    // When stat fails, the stamp keeps size -1, which Learn refuses, so an unreadable file is
    // never cached.
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return stamp;
    stamp.size = std::int64_t(info.st_size);
    // Seconds and nanoseconds are folded into one count: 5 s and 250 ns give 5000000250.
    stamp.modifiedNs = std::int64_t(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    stamp.inode = std::uint64_t(info.st_ino);
    return stamp;
}

DatasetOffsetTable& DatasetOffsetTable::Shared()
{
    static DatasetOffsetTable table;
    return table;
}

std::vector<std::int64_t> DatasetOffsetTable::Starts(const QString& path, const DatasetFileStamp& stamp) const
{
    std::lock_guard lock(g_mutex);
    const auto it = Entries().find(path);
    // A changed stamp reads as unknown; the stale entry stays until Learn replaces it or Forget
    // drops it.
    if (it == Entries().end() || !(it->second.stamp == stamp))
        return {};
    return it->second.starts;
}

void DatasetOffsetTable::Learn(const QString& path, const DatasetFileStamp& stamp, std::vector<std::int64_t> starts)
{
    if (stamp.size < 0 || starts.empty())
        return;
    std::lock_guard lock(g_mutex);
    auto& entries = Entries();
    const auto it = entries.find(path);
    // Same stamp and an existing list of at least that length: keep it. With 10 known starts, a
    // new list of 4 is ignored. A different stamp always replaces.
    if (it != entries.end() && it->second.stamp == stamp && it->second.starts.size() >= starts.size())
        return;
    // Only a new path can grow the map; at the cap everything is dropped rather than one entry
    // evicted.
    if (it == entries.end() && entries.size() >= kMaxFiles)
        entries.clear();
    entries[path] = Entry{stamp, std::move(starts)};
}

void DatasetOffsetTable::Forget(const QString& path)
{
    std::lock_guard lock(g_mutex);
    Entries().erase(path);
}

void DatasetOffsetTable::Clear()
{
    std::lock_guard lock(g_mutex);
    Entries().clear();
}

} // namespace zev
