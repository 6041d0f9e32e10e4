#include "survey/SurveyFile.h"
#include "survey/SurveyWriters.h"

#include <QRegularExpression>

namespace zev {
namespace {

// A number as the report writes one ("-12.5", "3e-05"): a spreadsheet reads
// it as a number, and it stays as it is.
bool IsPlainNumber(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("^[-+]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][-+]?[0-9]+)?$"));
    return number.match(text).hasMatch();
}

// A spreadsheet opening the file takes a cell that starts with one of these
// as a formula; comments and names are the user's text, never formulas.
bool StartsLikeAFormula(const QString& text)
{
    if (text.isEmpty() || IsPlainNumber(text) || text == QLatin1String("-"))
        return false;
    return QStringLiteral("=+-@\t\r").contains(text.front());
}

QString CsvField(const QString& text)
{
    const bool formula = StartsLikeAFormula(text);
    if (!formula && !text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"'))
        && !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))
        return text;
    QString quoted = QString(text).replace(QLatin1Char('"'), QLatin1String("\"\""));
    // The usual mark of a text cell: a leading single quote.
    if (formula)
        quoted.prepend(QLatin1Char('\''));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

} // namespace

QString SurveyCsv(const SurveyReport& survey)
{
    const auto field = [](const QString& text) { return CsvField(text); };
    const SurveyTable table = SummaryTable(survey);
    QString out;
    QStringList line;
    for (const QString& heading : table.headings)
        line << field(heading);
    out += line.join(QLatin1Char(',')) + QLatin1Char('\n');
    for (const QStringList& row : table.rows) {
        line.clear();
        for (const QString& cell : row)
            line << field(cell);
        out += line.join(QLatin1Char(',')) + QLatin1Char('\n');
    }
    return out;
}

QString WriteSurveyCsv(const SurveyReport& survey, const QString& path)
{
    return SaveSurveyFile(path, SurveyCsv(survey).toUtf8());
}

} // namespace zev
