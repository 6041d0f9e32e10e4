#pragma once

#include "config/ConfigItem.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace zev {

// The instrument's configuration object texts.

// Cuts an object text at every comma and carriage return. Tokens are not
// trimmed; a trailing separator gives a final empty token.
QStringList TokenizeObjectText(const QString& text);

// The instrument answers an empty slot with a first token beginning with
// "noData"; a first token beginning with "default" is skipped as well.
bool IsNoObjectResponse(const QString& response);

struct ObjectTextResult {
    enum class Status { NoObject, Parsed, Refused };
    Status status = Status::Refused;
    std::unique_ptr<ConfigItem> item; // set when Parsed
};

// Parses the answer to a read query of `type` ("CT_ANT_DS?" n, "SU_LOAD?" n, ...).
ObjectTextResult ParseObjectResponse(ConfigTableType type, const QString& response);

// Command names of a table: the read query ("CT_ANT_DS?") and the write
// command ("CT_ANT_DS"; "SU_LOAD?"/"SU_SAVE" for setups).
const char* ReadQueryOf(ConfigTableType type);
const char* WriteCommandOf(ConfigTableType type);

// Parameter of a write command: the slot "%d", a comma and the object text.
QString WriteParameter(int slot, const ConfigItem& item);

} // namespace zev
