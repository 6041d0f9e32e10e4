/*
 * Holds the file rules of the import and export wizards for each ExchangeFile kind: the file
 * dialog filter, whether it saves or opens, whether several names are allowed, which last-used
 * folder to start in, and how typed names are split, joined and checked. JoinFileNames writes the
 * quoted, space-separated form that SplitFileNames reads for CsvImport. FilePageCanContinue and
 * CheckFileNames both work on split names.
 */
#include "database/ExchangeFileRules.h"

#include "data/exchange/ExchangeMessages.h"
#include "data/exchange/ExportChoices.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <initializer_list>

namespace zev {
namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("zev", text);
}

// "Name (*.a)|*.a|Other (*.b)|*.b||" as "Name (*.a);;Other (*.b)".
QString QtFilter(std::initializer_list<const char*> filters)
{
    QStringList names;
    for (const char* filter : filters) {
        // Each filter string alternates description and pattern between bars; e.g. "A (*.a)|*.a|B
        // (*.b)|*.b||" splits into A (*.a), *.a, B (*.b), *.b and two empty parts, and the step of
        // two visits A (*.a), B (*.b) and one empty part.
        const QStringList parts = QString::fromLatin1(filter).split(QLatin1Char('|'));
        // i + 1 < size stops before a trailing description with no pattern after it.
        for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
            // The empty part left by a closing "||" is dropped; only descriptions are kept, since
            // a Qt filter reads its patterns from the parentheses.
            if (!parts[i].isEmpty())
                names << Tr(parts[i].toLatin1().constData());
        }
    }
    return names.join(QStringLiteral(";;"));
}

constexpr const char* kDatabaseFilter = "Database Files (*.zvd)|*.zvd";

} // namespace

QString FileDialogFilter(ExchangeFile kind)
{
    switch (kind) {
    case ExchangeFile::DatabaseImport:
        return QtFilter({kDatabaseFilter});
    case ExchangeFile::ZipImport:
    case ExchangeFile::ZipExport:
        return QtFilter({xtext::ZipFilter, xtext::AllFilesFilter});
    case ExchangeFile::CsvImport:
    case ExchangeFile::TextExport:
        return QtFilter({xtext::CsvFilter, xtext::TxtFilter, xtext::AllFilesFilter});
    case ExchangeFile::SheetExport:
        return QtFilter({xtext::SheetFilter, xtext::AllFilesFilter});
    }
    // Reached only for a value outside the enum.
    return QString();
}

bool IsSaveFile(ExchangeFile kind)
{
    return kind == ExchangeFile::TextExport || kind == ExchangeFile::SheetExport || kind == ExchangeFile::ZipExport;
}

bool AllowsSeveralFiles(ExchangeFile kind)
{
    return kind == ExchangeFile::CsvImport;
}

FileKind FolderKind(ExchangeFile kind)
{
    switch (kind) {
    case ExchangeFile::DatabaseImport:
        return FileKind::Database;
    case ExchangeFile::ZipImport:
    case ExchangeFile::ZipExport:
        return FileKind::Archive;
    case ExchangeFile::CsvImport:
    case ExchangeFile::TextExport:
        return FileKind::DatasetText;
    case ExchangeFile::SheetExport:
        return FileKind::Spreadsheet;
    }
    return FileKind::DatasetText;
}

QStringList SplitFileNames(const QString& text, ExchangeFile kind)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return {};
    // For kinds that take one file, or text not starting with a quote, the trimmed text is the one
    // name, quotes and all.
    if (!AllowsSeveralFiles(kind) || !trimmed.startsWith(QLatin1Char('"')))
        return {trimmed};
    QStringList names;
    // Each double-quoted run is one name and text outside quotes is ignored; e.g. "a.csv" x
    // "b.csv" gives a.csv and b.csv, and empty quotes give nothing.
    static const QRegularExpression quoted(QStringLiteral("\"([^\"]*)\""));
    for (auto it = quoted.globalMatch(trimmed); it.hasNext();) {
        const QString name = it.next().captured(1).trimmed();
        if (!name.isEmpty())
            names << name;
    }
    return names;
}

QString JoinFileNames(const QStringList& names)
{
    // A single name is written without quotes; an empty list gives an empty string.
    if (names.size() == 1)
        return names.front();
    QStringList quoted;
    for (const QString& name : names)
        quoted << QLatin1Char('"') + name + QLatin1Char('"');
    return quoted.join(QLatin1Char(' '));
}

bool FilePageCanContinue(const QString& text, ExchangeFile kind)
{
    return !SplitFileNames(text, kind).isEmpty();
}

QString CheckFileNames(const QStringList& names, ExchangeFile kind)
{
    // The first name that breaks the kind's rule decides the message; an empty list passes.
    for (const QString& name : names) {
        switch (kind) {
        case ExchangeFile::DatabaseImport:
            // The extension test ignores case, so ".ZVD" passes too.
            if (!name.endsWith(QLatin1String(".zvd"), Qt::CaseInsensitive))
                return Tr("Only file names ending with \".zvd\" are allowed.");
            break;
        case ExchangeFile::ZipImport:
        case ExchangeFile::ZipExport:
            if (!IsZipName(name))
                return Tr(xtext::ZipExtensionRule);
            break;
        case ExchangeFile::TextExport:
            if (!IsTextExportName(name))
                return Tr(xtext::TextExtensionRule);
            break;
        case ExchangeFile::SheetExport:
            if (!IsSheetExportName(name))
                return Tr(xtext::SheetExtensionRule);
            break;
        case ExchangeFile::CsvImport:
            break; // any text file; the import says what it cannot read
        }
    }
    return QString();
}

} // namespace zev
