#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace zev {

class ListConfigItem;

// The table import of an entry list from a text file: the lines, their
// columns and the tokens the object imports. No widgets: the "Import"
// dialog shows what these give.

// Reads the text lines of `path`: lines of 4096 characters or more are
// skipped; reading stops after `maxLines` lines. `error` receives
// "Unable to read import file \"%s\"." or "Unable to find any text lines in
// \"%s\"." (the name shortened to 30 characters) when there is nothing to import.
QStringList ReadImportLines(const QString& path, int maxLines, QString& error);

enum class ImportSeparator { System = 0, Comma = 1, Semicolon = 2, Tabulator = 3 };
QStringList ImportSeparatorNames(); // "System setting (%s)", "Comma", ...
QString SeparatorText(ImportSeparator separator);
QStringList SplitImportLine(const QString& line, ImportSeparator separator);

// The rows `startRow`..`endRow` (1-based, inclusive) split at `separator`;
// for each row the columns `columns` (1-based, one per entry column, in
// field order) are appended to the token list. A missing column gives an
// empty token, which the object then refuses.
QStringList CollectImportTokens(const QStringList& lines, ImportSeparator separator, int startRow, int endRow,
                                const QList<int>& columns);

// "There was 1 table element imported and added." / "There were %d ...".
QString ImportCountMessage(int count);

} // namespace zev
