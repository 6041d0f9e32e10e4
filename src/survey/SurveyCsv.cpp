#include "survey/SurveyFile.h"
#include "survey/SurveyWriters.h"

namespace zev {

QString SurveyCsv(const SurveyReport& survey)
{
    const auto field = [](const QString& text) {
        if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n')))
            return text;
        return QLatin1Char('"') + QString(text).replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
    };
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
