#pragma once

#include <QString>

#include <vector>

namespace zev {

class CDatasetData;
class Database;
class Notifier;
struct DatasetNode;

// What the general bar shows and does, without widgets.
namespace general {

struct Row {
    QString label;
    QString value;
};

// The header listing of a dataset: one row per parameter its type and
// version carry, in the order of the dataset parameter table.
std::vector<Row> HeaderRows(const CDatasetData& dataset);

// Copy To Clipboard: the comment (when not empty) and two line feeds, then
// "label<TAB>value\n" per row.
QString ClipboardText(const QString& comment, const std::vector<Row>& rows);

// The number of the "%d. General" section of the printed report.
int PrintSectionNumber(int type, bool live, bool historyHasEntries);

// Whether "Description:" and "Save Description" may be used: a stored
// dataset needs a valid node, no running sequence and a writable database;
// the live dataset needs that a single record may be stored now.
enum class Shown { Nothing, Stored, Live };
bool DescriptionEnabled(Shown shown, bool nodeValid, bool sequenceRunning, bool readOnly, bool canStoreSingleRecord);

// Saves the trimmed text as the comment of the stored dataset through the
// database store (its dataset file and the index) and broadcasts
// HINT_DESCRIPTION_SAVED; returns the message to show on failure (a text
// longer than a dataset comment, a file error; the dataset keeps its old
// comment), empty on success.
QString SaveDescription(Database& database, DatasetNode& node, const QString& text, Notifier& notifier);

} // namespace general
} // namespace zev
