/*
 * Maps a working mode number to its display name and window title, reads the stored default mode,
 * and tells the mode from a document's extension.
 */
#include "core/WorkingMode.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace zev {

QString WorkingModeName(int mode)
{
    switch (mode) {
    case ModeConfiguration:
        return QCoreApplication::translate("zev", "Device Configuration");
    case ModeRemote:
        return QCoreApplication::translate("zev", "Remote & Data Analysis");
    default:
        return QString();
    }
}

QString MainWindowTitle(int mode)
{
    const QString program = QStringLiteral("ZEV-PC");
    const QString name = WorkingModeName(mode);
    return name.isEmpty() ? program : program + QLatin1Char(' ') + name;
}

int SanitizedDefaultMode(int stored)
{
    return stored >= ModeNone && stored <= ModeRemote ? stored : ModeNone;
}

int ModeFromDefaults(int defaultMode, int defaultModeSelected)
{
    // Only the exact value 1 counts as selected; any other value gives ModeNone.
    return defaultModeSelected == 1 ? SanitizedDefaultMode(defaultMode) : ModeNone;
}

int WorkingModeForPath(const QString& path)
{
    // suffix() is the text after the last dot, lowered so that "DATA.ZVD" matches.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("zvc") || suffix == QLatin1String("zvl"))
        return ModeConfiguration;
    if (suffix == QLatin1String("zvd"))
        return ModeRemote;
    return ModeNone;
}

int PartnerMode(int mode)
{
    // Both ModeNone and ModeRemote give ModeConfiguration.
    return mode == ModeConfiguration ? ModeRemote : ModeConfiguration;
}

} // namespace zev
