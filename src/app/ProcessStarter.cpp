/*
 * Forwards to QProcess::startDetached; the child outlives this process and is never waited for.
 */
#include "ProcessStarter.h"

#include <QProcess>

namespace zev {

bool DetachedProcessStarter::StartDetached(const QString& program, const QStringList& arguments)
{
    return QProcess::startDetached(program, arguments);
}

} // namespace zev
