/*
 * Holds the widget-free logic of the general bar: the header rows of a dataset, their clipboard
 * text, the number of the printed "General" section, whether the description may be edited, and
 * saving it. SaveDescription checks the trimmed text against the comment element's maximum length,
 * then writes the comment to the dataset file and, on a persistent database, saves the index. On
 * any exception, Restore puts the previous comment back in the node header, and also in the file
 * once the file had been written, so the caller only sees the returned message.
 */
#include "storing/GeneralBarModel.h"

#include "config/DisplayLabel.h"
#include "core/Hints.h"
#include "core/Notifier.h"
#include "data/Database.h"
#include "data/DatasetArchiveException.h"
#include "data/DatasetData.h"
#include "data/DatasetElements.h"
#include "data/DatasetHeader.h"
#include "data/DatasetLabels.h"
#include "data/DatasetParameterTable.h"
#include "data/DatasetTypes.h"

#include <QCoreApplication>

namespace zev::general {
namespace {

// After a failed save the dataset keeps its old comment, in the file too.
void Restore(Database& database, DatasetNode& node, const QString& previous, bool fileChanged)
{
    // fileChanged is true only after SetDatasetComment succeeded; before that the file still holds
    // the old comment, so only the header needs putting back.
    if (fileChanged) {
        try {
            database.SetDatasetComment(node, previous);
        } catch (...) {
            // The file could be written a moment ago; the failure shown is the first one.
        }
    }
    node.header->SetComment(previous);
}

} // namespace

std::vector<Row> HeaderRows(const CDatasetData& dataset)
{
    std::vector<Row> rows;
    const int type = dataset.TypeMask();
    const QString unit = dataset.Parameters().Text(label::Unit);
    for (const DatasetParameterRow& parameter : DatasetParameterTable()) {
        // The version is raised to at least 1, so a dataset reporting version 0 is filtered by the
        // rows of version 1.
        if (!parameter.Carries(type) || !parameter.InVersion(std::max(dataset.Version(), 1)))
            continue;
        const FieldValue* value = dataset.Parameter(parameter.label);
        if (value == nullptr)
            continue;
        QString label = DisplayLabel(value->Descriptor());
        // Every "%s" in the display label is replaced by the dataset's unit text, so labels that
        // name a unit show the dataset's own one.
        label.replace(QLatin1String("%s"), unit);
        rows.push_back({label, value->ToDisplayText()});
    }
    return rows;
}

QString ClipboardText(const QString& comment, const std::vector<Row>& rows)
{
    QString text;
    // An empty comment adds nothing, so the text then starts directly with the first row.
    if (!comment.isEmpty())
        text = comment + QStringLiteral("\n\n");
    for (const Row& row : rows)
        text += row.label + QLatin1Char('\t') + row.value + QLatin1Char('\n');
    return text;
}

int PrintSectionNumber(int type, bool live, bool historyHasEntries)
{
    switch (type) {
    case TypeSpec: return 3;
    case TypeTab: return 2;
    // For these two types, a live dataset or a history with entries raises the section number by
    // one, e.g. TypeUtab gives 4 instead of 3.
    case TypeUtab: return live || historyHasEntries ? 4 : 3;
    case TypeVal: return live || historyHasEntries ? 3 : 2;
    case TypeList: return 2;
    default: return 1;
    }
}

bool DescriptionEnabled(Shown shown, bool nodeValid, bool sequenceRunning, bool readOnly, bool canStoreSingleRecord)
{
    switch (shown) {
    case Shown::Stored: return nodeValid && !sequenceRunning && !readOnly;
    case Shown::Live: return canStoreSingleRecord;
    default: return false;
    }
}

QString SaveDescription(Database& database, DatasetNode& node, const QString& text, Notifier& notifier)
{
    const QString comment = text.trimmed();
    const FieldDescriptor* element = DatasetElement(label::Comment);
    // A missing comment element or a maxLength of zero or less means no length check; blanks
    // around the text do not count, because the trimmed text is measured.
    if (element != nullptr && element->maxLength > 0 && comment.size() > element->maxLength)
        return QCoreApplication::translate("zev", "The description is too long: a dataset keeps at most %1 characters.")
            .arg(element->maxLength);
    const QString previous = node.header->Comment();
    bool fileChanged = false;
    try {
        // The comment lives in the dataset file (where a rebuilt index and
        // the display read it) and in the index.
        database.SetDatasetComment(node, comment);
        fileChanged = true;
        // A database that is not persistent has no index file to save; the comment then lives only
        // in the dataset file and the header.
        if (database.IsPersistent())
            database.SaveIndex();
    } catch (const CDatasetArchiveException& error) {
        Restore(database, node, previous, fileChanged);
        return error.Text();
    } catch (...) {
        Restore(database, node, previous, fileChanged);
        return QCoreApplication::translate("zev", "Unable to continue current task due to an internal error.");
    }
    // Listeners are told only after every write succeeded; each failure path returns before this.
    notifier.Broadcast(HINT_DESCRIPTION_SAVED, &node);
    notifier.Announce(QCoreApplication::translate("zev", "Description saved"));
    return QString();
}

} // namespace zev::general
