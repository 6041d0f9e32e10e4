/*
 * Judges a path before a document is loaded and shortens paths for the messages shown. The checks
 * run in a fixed order, and the first one that applies decides whether the document opens, is
 * imported as a ZIP or is refused.
 */
#include "core/DocumentOpenRules.h"

#include "core/WorkingMode.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace zev {

OpenCheck CheckDocumentPath(const QString& path, int templateMode, int workingMode)
{
    OpenCheck check;
    check.workingMode = workingMode;
    // The suffix is matched in any letter case before anything else, so a ZIP path is judged only
    // by the working mode, even when the file does not exist.
    if (path.endsWith(QLatin1String(".zip"), Qt::CaseInsensitive)) {
        if (workingMode == ModeRemote) {
            check.kind = OpenCheck::ZipImport;
        } else {
            check.kind = OpenCheck::Refused;
            check.message = QCoreApplication::translate(
                "zev", "Dataset import from ZIP files is only allowed in remote mode.");
        }
        return check;
    }
    // An empty path passes as Open and leaves the mode unchanged.
    if (path.isEmpty())
        return check;
    // ModeNone means that no mode has been chosen yet, so files of any template may open.
    if (workingMode != ModeNone && workingMode != templateMode) {
        check.kind = OpenCheck::Refused;
        check.message = QCoreApplication::translate("zev", "Unable to open specified file.");
        return check;
    }
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile()) {
        check.kind = OpenCheck::Refused;
        check.message = QCoreApplication::translate("zev", "The file \"%1\" could not be found.")
                            .arg(ShortenedPath(path));
        return check;
    }
    if (info.size() == 0) {
        check.kind = OpenCheck::Refused;
        // An empty file is refused with the information icon instead of the error icon.
        check.icon = PromptIcon::Information;
        check.message = QCoreApplication::translate("zev", "The file \"%1\" does not contain any data.")
                            .arg(ShortenedPath(path));
        return check;
    }
    if (workingMode == ModeNone)
        check.workingMode = templateMode;
    return check;
}

QString ShortenedPath(const QString& path, int maxLength)
{
    const QString native = QDir::toNativeSeparators(path);
    if (native.size() <= maxLength)
        return native;
    const QString name = QFileInfo(path).fileName();
    const QString ellipsis = QStringLiteral("...") + QDir::separator();
    // When even "..." plus a separator and the name does not fit, only the name is shown, which
    // can still be longer than maxLength.
    if (name.size() + ellipsis.size() >= maxLength)
        return name;
    // Keep the root folder when it fits: "/home/.../file.zvd".
    const int firstSeparator = int(native.indexOf(QDir::separator(), 1));
    const QString head = firstSeparator > 0 ? native.left(firstSeparator + 1) : QString();
    if (head.size() + ellipsis.size() + name.size() <= maxLength)
        return head + ellipsis + name;
    // If the root folder does not fit as well, only the ellipsis and the name remain.
    return ellipsis + name;
}

} // namespace zev
