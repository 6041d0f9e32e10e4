#pragma once

#include <QString>

#include <functional>
#include <vector>

namespace zev {

class ConfigItem;
struct MinSizeRow;

// Name rules of objects entering a table of a document.

inline constexpr const char* kUserStandardPrefix = "USR ";

// While `isTaken(name)`: a name ending in "(k)" (k >= 1) gets k + 1, any
// other name gets " (1)"; a result longer than `maxLength` is shortened
// before its last blank.
QString MakeUniqueName(const QString& name, int maxLength, const std::function<bool(const QString&)>& isTaken);

// User-defined standards carry "USR " in front of the long name.
QString WithUserStandardPrefix(const QString& longName, int maxLength = 35);

// A typed name: separator characters removed, trimmed, cut to `maxLength`;
// false when it is empty.
bool NormalizeName(const QString& typed, int maxLength, QString& result);

// Names and all other text fields may not contain a comma, a semicolon or a
// line break (CR or LF): in the instrument's object texts a comma or a line
// break splits a field or a line, and a semicolon ends the command line.
// The editor refuses keystrokes and pastes that would bring one in; every
// other way into a document (file, JSON, table import, entry dialogs)
// removes them, as it cuts texts that are too long.
bool IsAllowedNameText(const QString& text);
QString WithoutSeparators(QString text);
// Removes the separators from every text field of the object (head fields
// and list entries; the opaque setup data is left as the instrument gave it).
void RemoveSeparatorsFromTexts(ConfigItem& item);
// The texts of the object that cannot be sent, each as a status row with
// its reason; true when there is none.
bool CheckSendableTexts(const ConfigItem& item, std::vector<MinSizeRow>& rows);

QString DuplicateLongNameMessage();

// Applies the rules to an object entering a table that holds `others`:
// separators removed from its texts, the "USR " prefix for standards (unless
// `userPrefixRule` is off), then a unique long name (Name for setups).
void PrepareForTable(ConfigItem& item, const std::vector<const ConfigItem*>& others, bool userPrefixRule);

} // namespace zev
