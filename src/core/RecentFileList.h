#pragma once

#include <QStringList>

class QSettings;

namespace zev {

// Names of the recent-file list in the user's settings: section
// "Recent File List" with the values "File1", "File2", ... newest first.
namespace settings {
inline constexpr const char* RecentFileSection = "Recent File List";
inline constexpr const char* RecentFileFormat = "File%1";
} // namespace settings

// The files opened last, kept in the settings so the list survives a restart.
// Each working mode shows its own files (decided by the extension), at most
// `MaxPerMode` of them; both instances of the program share one list.
class RecentFileList {
public:
    static constexpr int MaxPerMode = 4;

    explicit RecentFileList(QSettings& store);

    // The files of `mode`, newest first, as stored (absolute paths).
    QStringList ForMode(int mode) const;
    // Puts `path` first; the oldest file of its mode beyond the limit drops
    // out. Paths of no working mode are ignored.
    void Add(const QString& path);
    void Remove(const QString& path);

private:
    QStringList Load() const;
    void Save(const QStringList& paths);

    QSettings& m_store;
};

// The text of a recent-file menu entry: "&1 name  (folder)".
QString RecentFileMenuText(int number, const QString& path);

} // namespace zev
