#pragma once

#include "core/LastFolders.h"

#include <QString>
#include <QStringList>

namespace zev {

// The files the import and export wizards ask for.
enum class ExchangeFile {
    DatabaseImport, // one ".zvd" to read
    ZipImport,      // one ".zip" to read
    CsvImport,      // one or more text files to read
    TextExport,     // the ".csv" or ".txt" to write
    SheetExport,    // the spreadsheet to write
    ZipExport,      // the ".zip" to write
};

// The file dialog's filter in Qt's form ("Name (*.ext);;...").
QString FileDialogFilter(ExchangeFile kind);
bool IsSaveFile(ExchangeFile kind);
bool AllowsSeveralFiles(ExchangeFile kind);
// The kind whose last folder the file dialog starts in.
FileKind FolderKind(ExchangeFile kind);

// The names typed on a file page: one name as it is, several as the file
// dialog writes them, each in double quotes, separated by spaces.
QStringList SplitFileNames(const QString& text, ExchangeFile kind);
QString JoinFileNames(const QStringList& names);

// Next on a file page needs a name.
bool FilePageCanContinue(const QString& text, ExchangeFile kind);
// The refusal of names with the wrong extension (20, 22, 13, 26); empty
// when the names may be used.
QString CheckFileNames(const QStringList& names, ExchangeFile kind);

} // namespace zev
