/*
 * Reads a PDF back by running the pdftotext and pdfinfo tools as child processes: page text in
 * layout mode, and the page count taken from pdfinfo's "Pages:" line. A tool that fails, exits
 * nonzero or runs past 30 seconds gives an empty string or -1.
 */
#include "PdfText.h"

#include <QProcess>
#include <QRegularExpression>

namespace zev::test {

QString PdfText(const QString& path, int first, int last)
{
    QStringList arguments{QStringLiteral("-layout")};
    if (first > 0)
        arguments << QStringLiteral("-f") << QString::number(first);
    if (last > 0)
        arguments << QStringLiteral("-l") << QString::number(last);
    // The "-" output name sends the text to standard output, which is read back below.
    arguments << path << QStringLiteral("-");
    QProcess process;
    process.start(QStringLiteral("pdftotext"), arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

int PdfPageCount(const QString& path)
{
    QProcess process;
    process.start(QStringLiteral("pdfinfo"), {path});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return -1;
    const QRegularExpression pages(QStringLiteral("Pages:\\s+(\\d+)"));
    const auto match = pages.match(QString::fromUtf8(process.readAllStandardOutput()));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

} // namespace zev::test
