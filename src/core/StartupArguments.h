#pragma once

#include <QString>
#include <QStringList>

namespace zev {

// The partner-start marker: an instance started for the other working mode
// gets "<marker>_CONFIGURATION_<id>" or "<marker>_REMOTE_<id>" as its argument.
inline constexpr const char* PartnerStartMarker = "SPAWN{B8C5AEA7-04AB-451d-86E8-A6580C673CB5}";

// What the command line asks of a start.
struct StartupArguments {
    // A document to open (empty: a new document).
    QString documentPath;
    // Started by a partner instance: its working mode and shared identifier.
    bool partnerStart = false;
    int partnerMode = 0;
    QString instanceId;
};

// Parses the arguments after the program path.
StartupArguments ParseStartupArguments(const QStringList& arguments);

// The argument that starts a partner instance for `mode` sharing `instanceId`.
QString PartnerStartArgument(int mode, const QString& instanceId);

// A fresh instance identifier ("{xxxxxxxx-xxxx-...}").
QString NewInstanceId();

// True for identifiers of the form NewInstanceId makes. Identifiers from the
// command line name a local socket, so anything else is refused.
bool IsValidInstanceId(const QString& id);

} // namespace zev
