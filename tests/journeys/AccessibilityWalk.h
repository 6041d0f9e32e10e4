#pragma once

#include <QStringList>

class QWidget;

namespace zev::test {

// Walks the accessibility tree a screen reader reads, from `window` down,
// and lists each control whose name fails the naming rules
// (AccessibleNameRules.h) as "path [role] 'name': why". Controls are what a
// user reaches or is told about: everything that takes the focus, every
// button, box, field, grid, progress bar and picture, each item of the
// window's menus (open or not), and the column titles of the grids; a row of
// a grid whose first cell, its label, is empty while the row shows a value
// is a fault too. Each page of a tabbed pane or tool box is turned to and
// walked; hidden controls are left out.
QStringList AccessibilityFaults(QWidget& window);

} // namespace zev::test
