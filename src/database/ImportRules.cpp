/*
 * Gives the message refusing an import into a read-only database, or an empty string otherwise.
 */
#include "database/ImportRules.h"

#include "database/DatabaseDoc.h"

#include <QCoreApplication>

namespace zev {

QString ImportRefusal(const CDatabaseDoc& document)
{
    if (!document.IsReadOnly())
        return QString();
    return QCoreApplication::translate("zev", "The database is read only. No datasets can be imported into it.");
}

} // namespace zev
