/*
 * Renders a report as one XHTML page that carries its own style. The page holds the cover table,
 * the equipment list, the summary with its threshold table, one section per dataset with
 * measurement tables and SVG charts, and an appendix of datasets that could not be read. Every
 * text passes through Escape; the charts' SVG is inserted as markup. The tables come from the
 * shared table builders, the summary being the same table the CSV writer uses. The page is saved
 * as UTF-8 through SaveSurveyFile.
 */
#include "survey/SurveyText.h"
#include "survey/SurveyWriters.h"

#include "core/UserLanguage.h"
#include "survey/SurveyChart.h"
#include "survey/SurveyFile.h"
#include "survey/XmlCharacters.h"

namespace zev {
namespace {

// Page style; the page names no outside resource.
const char* const kStyle =
    "body{font-family:Arial,Helvetica,sans-serif;font-size:10pt;margin:2em;color:#000}"
    "h1{font-size:18pt}h2{font-size:13pt;margin-top:1.6em;border-bottom:1px solid #888}"
    "h3{font-size:11pt}h4{font-size:10pt}"
    "table{border-collapse:collapse;margin:0.5em 0}td,th{border:1px solid #999;padding:2px 6px;text-align:left}"
    "th{background:#eee}tr.marked td{background:#fde2e2;font-weight:bold}"
    "svg{max-width:100%;height:auto;display:block}";

// Text as XHTML character data: markup characters escaped, characters that
// XML does not allow dropped (a carriage return too: the page's lines end
// in line feeds).
QString Escape(const QString& text)
{
    // Disallowed characters and carriage returns are removed before escaping, and the markup
    // characters are escaped last: "a\r\nb<c" becomes "a\nb&lt;c".
    return XmlCharacters(text).remove(QLatin1Char('\r')).toHtmlEscaped();
}

void Element(QString& out, const char* tag, const QString& text)
{
    // The tag fills both %1 places, the opening and the closing tag. It is not escaped, so callers
    // pass only fixed tag names.
    out += QStringLiteral("<%1>%2</%1>\n").arg(QLatin1String(tag), Escape(text));
}

void Table(QString& out, const SurveyTable& table, const char* cssClass = nullptr)
{
    // An empty table writes nothing, not even its headings. That is why the equipment and appendix
    // sections add their own "No equipment named." and "None." paragraphs.
    if (table.rows.empty())
        return;
    out += cssClass ? QStringLiteral("<table class=\"%1\">\n").arg(QLatin1String(cssClass)) : QStringLiteral("<table>\n");
    if (!table.headings.isEmpty()) {
        out += QStringLiteral("<tr>");
        for (const QString& heading : table.headings)
            out += QStringLiteral("<th>%1</th>").arg(Escape(heading));
        out += QStringLiteral("</tr>\n");
    }
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        // The marked flags may be fewer than the rows; a row without a flag counts as unmarked.
        // Marked rows get the red, bold style from kStyle.
        const bool marked = r < table.marked.size() && table.marked[r];
        out += marked ? QStringLiteral("<tr class=\"marked\">") : QStringLiteral("<tr>");
        for (const QString& cell : table.rows[r])
            out += QStringLiteral("<td>%1</td>").arg(Escape(cell));
        out += QStringLiteral("</tr>\n");
    }
    out += QStringLiteral("</table>\n");
}

} // namespace

QString SurveyHtml(const SurveyReport& survey)
{
    const QString title = SurveyTitle(survey);
    QString out;
    // The page is in the language of the program's texts.
    out += QStringLiteral("<!DOCTYPE html>\n"
                          "<html xmlns=\"http://www.w3.org/1999/xhtml\" lang=\"%1\">\n<head>\n"
                          "<meta charset=\"utf-8\"/>\n")
               .arg(UserLanguage::Code().toHtmlEscaped());
    Element(out, "title", title);
    out += QStringLiteral("<style>%1</style>\n</head>\n<body>\n").arg(QLatin1String(kStyle));
    Element(out, "h1", title);
    Table(out, CoverTable(survey), "cover");

    Element(out, "h2", Survey::tr("1. Equipment"));
    // The %n form chooses the plural by the number of months.
    Element(out, "p", Survey::tr("Calibrations older than %n months at the last measurement are marked EXPIRED.", nullptr,
                                 survey.options.calibrationMonths));
    Table(out, EquipmentTable(survey));
    if (survey.equipment.empty())
        Element(out, "p", Survey::tr("No equipment named."));

    Element(out, "h2", Survey::tr("2. Summary"));
    Table(out, SummaryTable(survey), "summary");
    Element(out, "h3", Survey::tr("Measurements over the threshold"));
    Table(out, ThresholdTable(survey));

    Element(out, "h2", Survey::tr("3. Results"));
    // Dataset sections are numbered from 1 under heading 3: 3.1, 3.2 and so on.
    int section = 0;
    for (const SurveyDataset& dataset : survey.datasets) {
        out += QStringLiteral("<section class=\"dataset\">\n");
        Element(out, "h3", Survey::tr("3.%1 %2").arg(++section).arg(DatasetHeading(dataset)));
        for (const SurveyMeasurement& m : dataset.measurements) {
            Element(out, "h4", Survey::tr("Measurement %1").arg(m.sub));
            Table(out, MeasurementInfoTable(m));
            Table(out, m.table);
            if (m.chart)
                out += SurveyChartSvg(*m.chart) + QLatin1Char('\n');
        }
        out += QStringLiteral("</section>\n");
    }

    Element(out, "h2", Survey::tr("4. Appendix: datasets that could not be read"));
    if (survey.unreadable.empty())
        Element(out, "p", Survey::tr("None."));
    // This writes nothing when the list is empty, which leaves only the "None." paragraph.
    Table(out, UnreadableTable(survey));
    out += QStringLiteral("</body>\n</html>\n");
    return out;
}

QString WriteSurveyHtml(const SurveyReport& survey, const QString& path)
{
    return SaveSurveyFile(path, SurveyHtml(survey).toUtf8());
}

} // namespace zev
