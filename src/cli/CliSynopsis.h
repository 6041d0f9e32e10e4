#pragma once

#include <QString>
#include <QStringList>

namespace zev::cli {

struct CliCommand;

// The first argument the command's synopsis requires that `arguments` lack:
// a positional argument ("DB.zvd") or a required option with its value
// ("--pdf OUT.pdf"); empty when none is missing. Only the parts outside
// [ ] and ( ) count, and an unknown option is taken as a flag, so a doubtful
// case is left to the command's own checks.
QString MissingArgument(const CliCommand& command, const QStringList& arguments);

} // namespace zev::cli
