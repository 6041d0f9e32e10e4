#include "storing/GeneralBarModel.h"

#include "core/Hints.h"
#include "core/Notifier.h"
#include "data/Database.h"
#include "data/DatasetArchiveException.h"
#include "data/DatasetData.h"
#include "data/DatasetLabels.h"
#include "data/DatasetParameterTable.h"
#include "data/DatasetTypes.h"

#include <QCoreApplication>

namespace zev::general {

std::vector<Row> HeaderRows(const CDatasetData& dataset)
{
    std::vector<Row> rows;
    const int type = dataset.TypeMask();
    const QString unit = dataset.Parameters().Text(label::Unit);
    for (const DatasetParameterRow& parameter : DatasetParameterTable()) {
        if (!parameter.Carries(type) || !parameter.InVersion(std::max(dataset.Version(), 1)))
            continue;
        const FieldValue* value = dataset.Parameter(parameter.label);
        if (value == nullptr)
            continue;
        QString label = value->Label();
        label.replace(QLatin1String("%s"), unit);
        rows.push_back({label, value->ToDisplayText()});
    }
    return rows;
}

QString ClipboardText(const QString& comment, const std::vector<Row>& rows)
{
    QString text;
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
    const QString previous = node.header->Comment();
    node.header->SetComment(text.trimmed());
    try {
        if (database.IsPersistent())
            database.SaveIndex();
    } catch (const CDatasetArchiveException& error) {
        node.header->SetComment(previous);
        return error.Text();
    } catch (...) {
        node.header->SetComment(previous);
        return QCoreApplication::translate("zev", "Unable to continue current task due to an internal error.");
    }
    notifier.Broadcast(HINT_DESCRIPTION_SAVED, &node);
    return QString();
}

} // namespace zev::general
