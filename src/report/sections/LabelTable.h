#pragma once

#include <QString>

#include <vector>

namespace zev {

class CEasyReport;

// A page's information text: its label and its value.
struct LabelValue {
    QString label;
    QString value;
};

// Label/value pairs `pairsPerRow` to a row in an unframed table without
// headings (three pairs: a six-column table). Nothing for no pairs.
void AddLabelTable(CEasyReport& report, const std::vector<LabelValue>& pairs, int pairsPerRow = 3);

} // namespace zev
