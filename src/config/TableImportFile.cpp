// Reading and splitting the text file of an entry list import.
#include "config/TableImportFile.h"

#include "core/DocumentOpenRules.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QTextStream>

namespace zev {
namespace {

// Lines of this length or more are dropped whole rather than cut.
constexpr int kMaximumLineLength = 4096;

// The user's list separator: ";" where the decimal point is a comma.
QString ListSeparator()
{
    // Follows the system locale. A decimal comma, as in "3,5", makes ";" the separator; any other
    // decimal point gives ",".
    return QLocale::system().decimalPoint() == QLatin1String(",") ? QStringLiteral(";") : QStringLiteral(",");
}

} // namespace

QStringList ReadImportLines(const QString& path, int maxLines, QString& error)
{
    error.clear();
    QStringList lines;
    QFile file(path);
    // Text mode turns CRLF line ends into LF while reading, so readLine gives the lines without a
    // trailing CR.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        error = QCoreApplication::translate("zev", "Unable to read import file \"%1\".").arg(ShortenedPath(path));
        return lines;
    }
    QTextStream stream(&file);
    // Skipped long lines do not count towards maxLines. With maxLines 0 nothing is read and the
    // "no text lines" error is set.
    while (!stream.atEnd() && lines.size() < maxLines) {
        const QString line = stream.readLine();
        if (line.size() >= kMaximumLineLength)
            continue;
        lines << line;
    }
    // This error is also set when every line of the file was too long.
    if (lines.isEmpty())
        error = QCoreApplication::translate("zev", "Unable to find any text lines in \"%1\".").arg(ShortenedPath(path));
    return lines;
}

QStringList ImportSeparatorNames()
{
    // The order matches the ImportSeparator values 0..3, so a combo index converts straight to the
    // enum.
    return {QCoreApplication::translate("zev", "System setting (%1)").arg(ListSeparator()),
            QCoreApplication::translate("zev", "Comma"), QCoreApplication::translate("zev", "Semicolon"),
            QCoreApplication::translate("zev", "Tabulator")};
}

QString SeparatorText(ImportSeparator separator)
{
    switch (separator) {
    case ImportSeparator::System:
        return ListSeparator();
    case ImportSeparator::Comma:
        return QStringLiteral(",");
    case ImportSeparator::Semicolon:
        return QStringLiteral(";");
    case ImportSeparator::Tabulator:
        return QStringLiteral("\t");
    }
    // This return is reached only for a value outside the four enumerators.
    return QStringLiteral(",");
}

QStringList SplitImportLine(const QString& line, ImportSeparator separator)
{
    const QString text = SeparatorText(separator);
    // The split does not handle quotes: a separator inside quotes still splits the cell.
    return text.isEmpty() ? QStringList{line} : line.split(text);
}

QStringList CollectImportTokens(const QStringList& lines, ImportSeparator separator, int startRow, int endRow,
                                const QList<int>& columns)
{
    QStringList tokens;
    // The rows are clamped to the lines present. For example, rows 0..100 on a 40-line file read
    // rows 1..40, and a startRow past the end reads nothing.
    const int first = std::max(startRow, 1);
    const int last = std::min(endRow, int(lines.size()));
    for (int row = first; row <= last; ++row) {
        const QStringList cells = SplitImportLine(lines[row - 1], separator);
        for (int column : columns)
            tokens << cells.value(column - 1).trimmed();
    }
    return tokens;
}

QString ImportCountMessage(int count)
{
    // A count of 1 gets its own singular sentence; every other count, including 0, uses the plural
    // form.
    if (count == 1)
        return QCoreApplication::translate("zev", "There was 1 table element imported and added.");
    return QCoreApplication::translate("zev", "There were %1 table elements imported and added.").arg(count);
}

} // namespace zev
