#pragma once

#include "remote/DisplayRows.h"

#include <QTableWidget>

namespace zev {

// A read-only table of display rows: one line of text per row, columns as
// wide as their contents, bold rows in bold type.
class ReadOnlyGrid : public QTableWidget {
    Q_OBJECT
public:
    explicit ReadOnlyGrid(QWidget* parent = nullptr);

    // Recreates the rows and fills them; numbers in the given columns are
    // aligned to the right.
    void Fill(const QStringList& headers, const std::vector<DisplayRow>& rows, const QList<int>& rightAligned = {});
    void Empty();
    QString CellText(int row, int column) const;
};

} // namespace zev
