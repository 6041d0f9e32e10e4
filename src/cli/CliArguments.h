#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace zev {
class Database;
}

namespace zev::cli {

// Argument handling shared by the database commands that write datasets
// out (export, report, survey-report).

// Takes "--name VALUE" out of the arguments: nullopt when absent, an empty
// text when the value is missing.
std::optional<QString> TakeValue(QStringList& arguments, const QString& name);
// Takes every "--flag" out; true when there was one.
bool TakeFlag(QStringList& arguments, const QString& flag);
// Takes "--index N..." with every number that follows; `bad` when none follows.
std::optional<QList<int>> TakeIndexes(QStringList& arguments, bool& bad);

// The rows to write (as `db list` counts them, from 1): the given ones, or
// every row without --index. A usage error "no dataset in row N" and
// nullopt for a row outside the database.
std::optional<QList<int>> ChosenRows(const Database& database, const std::optional<QList<int>>& rows);
// The usage error of an --index without row numbers.
int IndexUsageError();

// Opens the database at path; prints the file layer's message and gives
// false when it cannot be read.
bool OpenDatabaseArgument(Database& database, const QString& path);

} // namespace zev::cli
