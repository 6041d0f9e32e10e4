/*
 * Derives suggested file names from a database path: its complete base name with characters that
 * file systems or shells refuse replaced, joined with further parts by underscores.
 */
#include "core/DefaultFileNames.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

namespace zev {
namespace {

// Characters that some file system or shell refuses become '_'.
QString Safe(const QString& part)
{
    static const QRegularExpression unsafe(QStringLiteral(R"([\\/:*?"<>|\x00-\x1f])"));
    // Each matched character (backslash, slash, colon, wildcards, quote, angle brackets, pipe,
    // control characters) becomes one underscore, and then leading and trailing spaces are
    // trimmed.
    return QString(part).replace(unsafe, QStringLiteral("_")).trimmed();
}

QString BaseName(const QString& databasePath)
{
    // completeBaseName drops only the last suffix, so "site.v2.zvd" gives "site.v2".
    return databasePath.isEmpty() ? QString() : Safe(QFileInfo(databasePath).completeBaseName());
}

} // namespace

QString ReportFileName(const QString& databasePath, const QString& typeKeyword, const QDateTime& dateTime)
{
    QStringList parts;
    // Empty parts are skipped, so no doubled or leading underscores appear.
    for (const QString& part : {BaseName(databasePath), Safe(typeKeyword)}) {
        if (!part.isEmpty())
            parts << part;
    }
    // An invalid date adds nothing; for example, "site.zvd" and "SPEC" with an invalid date give
    // "site_SPEC.pdf".
    if (dateTime.isValid())
        parts << dateTime.toString(QStringLiteral("yyyy-MM-dd_HHmmss"));
    if (parts.isEmpty())
        return QStringLiteral("report.pdf");
    return parts.join(QLatin1Char('_')) + QStringLiteral(".pdf");
}

QString NameAfterDatabase(const QString& databasePath, const QString& tail, const QString& fallback)
{
    const QString base = BaseName(databasePath);
    return base.isEmpty() ? fallback : base + tail;
}

} // namespace zev
