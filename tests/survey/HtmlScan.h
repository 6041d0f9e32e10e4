#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace zev::test {

// What a test reads from an XHTML page, parsed as XML.
struct HtmlTable {
    QString cssClass;
    std::vector<QStringList> rows; // cell texts, headings included
    std::vector<bool> marked;
};

struct HtmlScan {
    bool wellFormed = false;
    QString error;
    QString title;          // <title>
    QStringList headings;   // h1..h4 texts in order
    std::vector<HtmlTable> tables;
    QString text;           // all character data outside SVG
    int svgCount = 0;
    int scriptCount = 0;
    // Attributes naming anything outside the page (src, href, xlink:href
    // that is no fragment, url( in a style).
    QStringList outsideReferences;
};

HtmlScan ScanHtml(const QString& xhtml);

} // namespace zev::test
