#include "core/StartupArguments.h"

#include "core/WorkingMode.h"

#include <QUuid>

namespace zev {
namespace {

constexpr const char* kConfigurationWord = "CONFIGURATION";
constexpr const char* kRemoteWord = "REMOTE";

} // namespace

StartupArguments ParseStartupArguments(const QStringList& arguments)
{
    StartupArguments result;
    // Options of the windowing system are taken by QApplication already; the
    // first remaining argument is the document (or the partner-start text).
    for (const QString& argument : arguments) {
        if (!argument.isEmpty()) {
            result.documentPath = argument;
            break;
        }
    }
    if (!result.documentPath.contains(QLatin1String(PartnerStartMarker)))
        return result;

    // A partner start never opens a document, even when the text is malformed.
    const QString whole = arguments.join(QLatin1Char(' '));
    result.documentPath.clear();
    const QStringList parts = whole.split(QLatin1Char('_'));
    if (parts.size() < 3)
        return result;
    result.partnerStart = true;
    if (parts[1] == QLatin1String(kConfigurationWord))
        result.partnerMode = ModeConfiguration;
    else if (parts[1] == QLatin1String(kRemoteWord))
        result.partnerMode = ModeRemote;
    const QString id = parts[2].trimmed();
    if (IsValidInstanceId(id))
        result.instanceId = id;
    return result;
}

QString PartnerStartArgument(int mode, const QString& instanceId)
{
    return QStringLiteral("%1_%2_%3")
        .arg(QLatin1String(PartnerStartMarker),
             QLatin1String(mode == ModeRemote ? kRemoteWord : kConfigurationWord), instanceId);
}

QString NewInstanceId()
{
    return QUuid::createUuid().toString(QUuid::WithBraces);
}

bool IsValidInstanceId(const QString& id)
{
    return id.size() == 38 && id.startsWith(QLatin1Char('{')) && !QUuid::fromString(id).isNull();
}

} // namespace zev
