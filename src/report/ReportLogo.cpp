/*
 * Returns logo.svg beside the executable if it exists; otherwise returns the ../share/zevpc path
 * without checking it.
 */
#include "report/ReportLogo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace zev {

QString ProgramLogoPath()
{
    const QDir programDir(QCoreApplication::applicationDirPath());
    const QString beside = programDir.filePath(QStringLiteral("logo.svg"));
    if (QFileInfo::exists(beside))
        return beside;
    return programDir.filePath(QStringLiteral("../share/zevpc/logo.svg"));
}

} // namespace zev
