#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace zev::cli {

struct CliCommand;

// The help texts of zevpc-cli, all made from the commands' descriptions:
// each command is listed as its synopsis over its one-line summary, the
// layout the manual page is written from.

// zevpc-cli --help.
QString TopLevelHelp();
// The commands whose first word is `group` ("db"); none for a word that
// starts no command of several words.
std::vector<const CliCommand*> GroupCommands(const QString& group);
// zevpc-cli GROUP --help.
QString GroupHelp(const QString& group);
// zevpc-cli GROUP COMMAND --help.
QString CommandHelp(const CliCommand& command);
// "unknown command" for a first word that is no command, or for a word
// after a group that is none of its commands.
QString UnknownCommandText(const QStringList& arguments);

} // namespace zev::cli
