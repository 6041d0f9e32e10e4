#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace zev {

struct RemoteCommand;

// Splits `text` at every character contained in `separators`. A separator at
// the end yields a final empty field; an empty text yields no field.
void SplitFields(const QString& text, const QString& separators, QStringList& fields);
QStringList SplitFields(const QString& text, const QString& separators);

// Status-bar text of a command: the name and its first shown parameters.
QString CommandDisplayText(const RemoteCommand& command);

// Parses an instrument version such as "V1.4.0"; the first character is
// always dropped.
bool ParseFirmwareVersion(const QString& text, int& major, int& minor, int& patch);

// A command is a query when the first '?' or blank of its name is a '?'.
bool IsQuery(const char* name);

// The bytes written for a command: upper-cased trimmed name, an optional blank
// and parameter text, and the terminator ';'.
QByteArray BuildCommandLine(const char* name, const QString& parameters);

// The instrument ends a command at every ';' it receives, so a parameter
// holding one would split the line and hand the rest to the instrument as a
// command of its own. The link refuses such a parameter; entry points refuse
// it earlier with their own message.
bool SplitsCommandLine(const QString& parameters);

// The message shown for an instrument error code; unknown codes give the
// internal-error text.
QString ErrorCodeText(int code);

QString InternalErrorText();

} // namespace zev
