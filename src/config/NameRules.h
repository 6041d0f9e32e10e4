#pragma once

#include <QString>

#include <functional>
#include <vector>

namespace zev {

class ConfigItem;

// Name rules of objects entering a table of a document.

inline constexpr const char* kUserStandardPrefix = "USR ";

// While `isTaken(name)`: a name ending in "(k)" (k >= 1) gets k + 1, any
// other name gets " (1)"; a result longer than `maxLength` is shortened
// before its last blank.
QString MakeUniqueName(const QString& name, int maxLength, const std::function<bool(const QString&)>& isTaken);

// User-defined standards carry "USR " in front of the long name.
QString WithUserStandardPrefix(const QString& longName, int maxLength = 35);

// A typed name: trimmed, cut to `maxLength`; false when it is empty.
bool NormalizeName(const QString& typed, int maxLength, QString& result);
// Names may not contain a comma, a semicolon or a carriage return, which
// would break the instrument's texts.
bool IsAllowedNameText(const QString& text);
QString DuplicateLongNameMessage();

// Applies the rules to an object entering a table that holds `others`:
// the "USR " prefix for standards (unless `userPrefixRule` is off), then a
// unique long name (Name for setups).
void PrepareForTable(ConfigItem& item, const std::vector<const ConfigItem*>& others, bool userPrefixRule);

} // namespace zev
