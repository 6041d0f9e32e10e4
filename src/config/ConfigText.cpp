/*
 * Turns the instrument's object texts into configuration objects and builds the parameter for
 * writing one back. A read answer is split at commas and carriage returns. A first token marking
 * an empty slot gives NoObject; otherwise a fresh object of the table's type parses the tokens,
 * giving Parsed with the object or Refused. Each table type also maps to the names of its read
 * query and write command.
 */
#include "config/ConfigText.h"

#include "link/CommandNames.h"
#include "link/Protocol.h"

namespace zev {

QStringList TokenizeObjectText(const QString& text)
{
    return SplitFields(text, QStringLiteral(",\r"));
}

bool IsNoObjectResponse(const QString& response)
{
    const QStringList tokens = TokenizeObjectText(response);
    if (tokens.isEmpty())
        return false;
    // Only the first token is tested, and only as a prefix, so extra characters after the marker
    // still count as an empty slot.
    return tokens[0].startsWith(QLatin1String("noData")) || tokens[0].startsWith(QLatin1String("default"));
}

ObjectTextResult ParseObjectResponse(ConfigTableType type, const QString& response)
{
    ObjectTextResult result;
    if (IsNoObjectResponse(response)) {
        result.status = ObjectTextResult::Status::NoObject;
        return result;
    }
    auto item = CreateConfigItem(type);
    // When ParseText refuses the tokens, the new object is dropped and `item` stays empty.
    if (!item->ParseText(TokenizeObjectText(response))) {
        result.status = ObjectTextResult::Status::Refused;
        return result;
    }
    result.status = ObjectTextResult::Status::Parsed;
    result.item = std::move(item);
    return result;
}

const char* ReadQueryOf(ConfigTableType type)
{
    switch (type) {
    case ConfigTableType::Antennas: return cmd::CT_ANT_DS_Q;
    case ConfigTableType::Cables: return cmd::CT_CBL_DS_Q;
    case ConfigTableType::Standards: return cmd::CT_STN_DS_Q;
    case ConfigTableType::ServiceTables: return cmd::CT_SRV_DS_Q;
    case ConfigTableType::CellNameTables: return cmd::CT_CLN_DS_Q;
    case ConfigTableType::Setups: return cmd::SU_LOAD_Q;
    }
    // Reached only for a value outside the six enumerators; the caller then gets a null name.
    return nullptr;
}

const char* WriteCommandOf(ConfigTableType type)
{
    switch (type) {
    case ConfigTableType::Antennas: return cmd::CT_ANT_DS;
    case ConfigTableType::Cables: return cmd::CT_CBL_DS;
    case ConfigTableType::Standards: return cmd::CT_STN_DS;
    case ConfigTableType::ServiceTables: return cmd::CT_SRV_DS;
    case ConfigTableType::CellNameTables: return cmd::CT_CLN_DS;
    case ConfigTableType::Setups: return cmd::SU_SAVE;
    }
    return nullptr;
}

QString WriteParameter(int slot, const ConfigItem& item)
{
    // For example, slot 3 gives "3," followed by the object's own text, with no separator added at
    // the end.
    return QString::number(slot) + QLatin1Char(',') + item.FormatText();
}

} // namespace zev
