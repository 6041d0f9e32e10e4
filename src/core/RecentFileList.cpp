/*
 * Keeps one flat list of recent paths, newest first, in numbered settings values, and filters it
 * by working mode through WorkingModeForPath. Every change reads the whole list with Load,
 * rebuilds it, and writes it back with Save. Paths are compared after being made absolute and
 * cleaned.
 */
#include "core/RecentFileList.h"

#include "core/WorkingMode.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace zev {

namespace {

QString Key(int number)
{
    return QLatin1String(settings::RecentFileSection) + QLatin1Char('/')
        + QString::fromLatin1(settings::RecentFileFormat).arg(number);
}

// Two spellings of one file count as the same entry.
QString Normalised(const QString& path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

} // namespace

RecentFileList::RecentFileList(QSettings& store)
    : m_store(store)
{
}

QStringList RecentFileList::Load() const
{
    QStringList paths;
    // Reading stops at the first missing or empty number, so entries after a gap are lost; Save
    // always writes without gaps.
    for (int number = 1;; ++number) {
        const QString path = m_store.value(Key(number)).toString();
        if (path.isEmpty())
            break;
        paths << path;
    }
    return paths;
}

void RecentFileList::Save(const QStringList& paths)
{
    // Clearing the section first drops stale numbers: going from five entries to four removes
    // File5.
    m_store.remove(QLatin1String(settings::RecentFileSection));
    for (int i = 0; i < paths.size(); ++i)
        m_store.setValue(Key(i + 1), paths[i]);
    // Writes at once, so the other running instance reads the new list.
    m_store.sync();
}

QStringList RecentFileList::ForMode(int mode) const
{
    QStringList result;
    for (const QString& path : Load()) {
        if (WorkingModeForPath(path) == mode && result.size() < MaxPerMode)
            result << path;
    }
    return result;
}

void RecentFileList::Add(const QString& path)
{
    const int mode = WorkingModeForPath(path);
    if (path.isEmpty() || mode == ModeNone)
        return;
    const QString added = Normalised(path);
    QStringList paths{added};
    // The new path counts as the first of its mode. With four older files of that mode, the fourth
    // one reaches 5 and is left out. Files of other modes are always kept.
    int ofMode = 1;
    for (const QString& old : Load()) {
        if (Normalised(old) == added)
            continue;
        if (WorkingModeForPath(old) == mode && ++ofMode > MaxPerMode)
            continue;
        paths << old;
    }
    Save(paths);
}

void RecentFileList::Remove(const QString& path)
{
    const QString removed = Normalised(path);
    QStringList paths = Load();
    paths.removeIf([&](const QString& old) { return Normalised(old) == removed; });
    Save(paths);
}

QString RecentFileMenuText(int number, const QString& path)
{
    const QFileInfo info(path);
    QString name = info.fileName();
    // Doubling '&' stops the menu from reading it as a shortcut marker; only the leading "&number"
    // makes one.
    name.replace(QLatin1Char('&'), QLatin1String("&&"));
    QString folder = QDir::toNativeSeparators(info.absolutePath());
    folder.replace(QLatin1Char('&'), QLatin1String("&&"));
    return QStringLiteral("&%1 %2  (%3)").arg(number).arg(name, folder);
}

} // namespace zev
