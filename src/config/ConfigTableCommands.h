#pragma once

#include "config/ConfigDocument.h"

#include <QList>
#include <QString>

#include <functional>
#include <vector>

namespace zev {

// The object commands of the configuration editor on one table of a
// document: what the view's New Item, Move Up/Down, Delete, Copy To and
// Paste do, without widgets.

// "New Item": not on Setups, not for a read-only document, not when the
// table already holds as many objects as the document allows.
bool CanAddNewItem(const CAbstractConfigDoc& document, ConfigTableType type);
// Appends an object with its defaults (name rules applied); returns its row.
int AddNewItem(CAbstractConfigDoc& document, ConfigTableType type);

// Moves the selected rows as one block, in their order, to one row above
// (up) or below (down) the first selected row of the list without them.
// The moved objects are clones, so they have no device position. Returns
// the rows of the block afterwards; `rows` unchanged when the first row
// (up) or the last row (down) is selected.
QList<int> MoveBlock(CAbstractConfigDoc& document, ConfigTableType type, QList<int> rows, bool up);

// Deletes the rows (any order).
void DeleteRows(CAbstractConfigDoc& document, ConfigTableType type, QList<int> rows);

// Appends clones of `items` to `type`'s table of `document` with the name
// rules while the table limit allows. `limitReached` when some did not fit.
struct AppendResult {
    int added = 0;
    bool limitReached = false;
};
AppendResult AppendClones(CAbstractConfigDoc& document, ConfigTableType type,
                          const std::vector<const ConfigItem*>& items);
// "Unable to insert all items.\nThe maximum limit was reached (%d)."
QString LimitReachedMessage(int limit);

// A drag with the move effect put `taken` of the dragged `rows` into the
// other document. The target takes the objects in row order and stops at its
// limit, so the first `taken` rows are the ones it holds now: only those
// leave the source. A read-only source keeps everything. Returns the number
// of rows removed.
int RemoveMovedRows(CAbstractConfigDoc& source, ConfigTableType type, QList<int> rows, int taken);

// "Cut": `copy` places the objects of the rows (on the clipboard); only when
// it reports success do they leave the document, and never a read-only one.
// A copy that throws ArchiveError or runs out of memory counts as failed.
// Returns whether the rows were removed.
using CopyObjects = std::function<bool(const std::vector<const ConfigItem*>& items)>;
bool CutRows(CAbstractConfigDoc& document, ConfigTableType type, const QList<int>& rows, const CopyObjects& copy);

std::vector<const ConfigItem*> SelectedItems(const CAbstractConfigDoc& document, ConfigTableType type,
                                             const QList<int>& rows);

inline constexpr const char* kDeleteSelectionQuestion =
    QT_TRANSLATE_NOOP("zev", "Are you sure you want to delete the current selection?    ");
inline constexpr const char* kInternalErrorMessage =
    QT_TRANSLATE_NOOP("zev", "Unable to continue current task due to an internal error.");

// Import Standards: reads `path` into a temporary document (a library for
// the library extension, else a configuration), appends clones of its
// standards to `library` and returns their number. Throws like
// CAbstractConfigDoc::Load when the file does not load; `library` is then
// unchanged.
int ImportStandards(CAbstractConfigDoc& library, const QString& path);
QString ImportStandardsMessage(int count);

} // namespace zev
