/*
 * Parses an XHTML page with QXmlStreamReader and records what the survey tests check: the page
 * title, the headings, each table's rows with a per-row marked flag, the text outside SVG, how
 * many svg and script elements there are, and attribute values that point outside the page. Local
 * flags carry state from start events through character events to end events: svgDepth, inTitle,
 * the collecting pointer and inCell. Characters are gathered only while no svg element is open. A
 * parse error ends the loop without throwing; the scan returns what it gathered so far, with
 * wellFormed false and the reader's error string.
 */
#include "HtmlScan.h"

#include <QXmlStreamReader>

namespace zev::test {

HtmlScan ScanHtml(const QString& xhtml)
{
    HtmlScan scan;
    QXmlStreamReader xml(xhtml);
    // Counts how many svg elements are open, so text and titles nested at any depth inside a chart
    // are left out.
    int svgDepth = 0;
    QString* collecting = nullptr;
    QString heading;
    QString cell;
    bool inCell = false;
    QString titleText;
    bool inTitle = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const QString name = xml.name().toString();
            for (const QXmlStreamAttribute& attribute : xml.attributes()) {
                const QString key = attribute.qualifiedName().toString();
                const QString value = attribute.value().toString();
                // Any attribute whose name ends in ":href" counts, whatever its prefix; a value
                // starting with "#" is a fragment inside the page and is not counted.
                if ((key == QLatin1String("src") || key == QLatin1String("href") || key.endsWith(QLatin1String(":href")))
                    && !value.startsWith(QLatin1Char('#')))
                    scan.outsideReferences << value;
                // This catches url( in any attribute, such as a style, while url(# points to an
                // element of the same page.
                if (value.contains(QLatin1String("url(")) && !value.contains(QLatin1String("url(#")))
                    scan.outsideReferences << value;
            }
            if (name == QLatin1String("svg")) {
                ++svgDepth;
                ++scan.svgCount;
            } else if (name == QLatin1String("script")) {
                ++scan.scriptCount;
            } else if (name == QLatin1String("title") && svgDepth == 0) {
                inTitle = true;
            } else if (name.size() == 2 && name[0] == QLatin1Char('h') && name[1].isDigit()) {
                heading.clear();
                collecting = &heading;
            } else if (name == QLatin1String("table")) {
                // Rows and cells always go to the table started most recently in document order.
                scan.tables.push_back({xml.attributes().value(QLatin1String("class")).toString(), {}, {}});
            } else if (name == QLatin1String("tr") && !scan.tables.empty()) {
                scan.tables.back().rows.emplace_back();
                // The marked flags stay parallel to rows, one entry per tr, so rows[i] and
                // marked[i] describe the same row.
                scan.tables.back().marked.push_back(xml.attributes().value(QLatin1String("class"))
                                                    == QLatin1String("marked"));
            } else if (name == QLatin1String("td") || name == QLatin1String("th")) {
                cell.clear();
                inCell = true;
            }
        } else if (xml.isEndElement()) {
            const QString name = xml.name().toString();
            if (name == QLatin1String("svg")) {
                --svgDepth;
            } else if (name == QLatin1String("title") && inTitle) {
                inTitle = false;
                scan.title = titleText;
            } else if (collecting && name.size() == 2 && name[0] == QLatin1Char('h')) {
                scan.headings << heading;
                collecting = nullptr;
            } else if ((name == QLatin1String("td") || name == QLatin1String("th")) && !scan.tables.empty()
                       && !scan.tables.back().rows.empty()) {
                scan.tables.back().rows.back() << cell;
                inCell = false;
            }
        } else if (xml.isCharacters() && svgDepth == 0) {
            const QString text = xml.text().toString();
            scan.text += text;
            if (inTitle)
                titleText += text;
            if (collecting)
                *collecting += text;
            if (inCell)
                cell += text;
        }
    }
    // Checked after the loop, because atEnd also becomes true when the reader stops on an error.
    scan.wellFormed = !xml.hasError();
    scan.error = xml.errorString();
    return scan;
}

} // namespace zev::test
