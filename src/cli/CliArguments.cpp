/*
 * Helpers that take options out of a command's argument list in place, leaving the positionals,
 * and that check chosen rows against the database's 1-based dataset rows.
 */
#include "CliArguments.h"

#include "CliCommand.h"

#include "data/Database.h"
#include "data/DatasetArchiveException.h"

namespace zev::cli {

std::optional<QString> TakeValue(QStringList& arguments, const QString& name)
{
    const qsizetype at = arguments.indexOf(name);
    if (at < 0)
        return std::nullopt;
    const QString value = at + 1 < arguments.size() ? arguments[at + 1] : QString();
    // Removes the name and its value, or only the name when it comes last. For example, {"--out"}
    // becomes empty and gives an empty text.
    arguments.remove(at, at + 1 < arguments.size() ? 2 : 1);
    return value;
}

bool TakeFlag(QStringList& arguments, const QString& flag)
{
    return arguments.removeAll(flag) > 0;
}

std::optional<QList<int>> TakeIndexes(QStringList& arguments, bool& bad)
{
    const qsizetype at = arguments.indexOf(QStringLiteral("--index"));
    if (at < 0)
        return std::nullopt;
    QList<int> rows;
    qsizetype end = at + 1;
    // Collects integers up to the first argument that is not a number. For example, "--index 2 5
    // db.zvd" takes 2 and 5 and leaves db.zvd.
    for (; end < arguments.size(); ++end) {
        bool ok = false;
        const int row = arguments[end].toInt(&ok);
        if (!ok)
            break;
        rows << row;
    }
    // Removes "--index" together with the numbers it took.
    arguments.remove(at, end - at);
    bad = rows.isEmpty();
    return rows;
}

std::optional<QList<int>> ChosenRows(const Database& database, const std::optional<QList<int>>& rows)
{
    const int count = database.Tree().DatasetCount();
    QList<int> chosen;
    if (!rows) {
        for (int row = 1; row <= count; ++row)
            chosen << row;
        return chosen;
    }
    for (int row : *rows) {
        // The first row outside 1..count reports the usage error and stops.
        if (row < 1 || row > count) {
            UsageError(QStringLiteral("no dataset in row %1").arg(row));
            return std::nullopt;
        }
        chosen << row;
    }
    return chosen;
}

int IndexUsageError()
{
    return UsageError(QStringLiteral("--index needs row numbers"));
}

bool OpenDatabaseArgument(Database& database, const QString& path)
{
    try {
        database.OpenDatabase(path);
        if (!database.ExtensionsMessage().isEmpty())
            PrintError(database.ExtensionsMessage()); // a warning: the command goes on
        return true;
    } catch (const CDatasetArchiveException& e) {
        PrintError(e.Text());
        return false;
    }
}

} // namespace zev::cli
