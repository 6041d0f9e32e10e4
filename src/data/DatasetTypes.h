#pragma once

#include <QString>
#include <QStringList>

namespace zev {

// Dataset types are single bits so that sets of types form masks.
enum DatasetType : int {
    TypeNone = 0,
    TypeSpec = 1,
    TypeTab = 2,
    TypeList = 4,
    TypeVal = 8,
    TypeUtab = 16,
};
constexpr int kAllDatasetTypes = TypeSpec | TypeTab | TypeList | TypeVal | TypeUtab;

// The newest dataset version; every content object written to a file has it.
constexpr int kNewestDatasetVersion = 3;

// "SPEC" -> TypeSpec ...; 0 for an unknown keyword.
int TypeFromKeyword(const QString& keyword);
// The keyword of a single type bit; empty for anything else.
QString KeywordOfType(int type);

// The store mode keywords in index order ("MAN", "C_FIRST", ...).
const QStringList& StoreModeKeywords();

// Dataset version of instrument text from the firmware version: 1.4.x gives 1,
// 1.5.0 to 1.5.6 give 2, later 1.5.x give 3, anything else 0 (unreadable).
int DatasetVersionFromFirmware(int major, int minor, int patch);
// The same from the instrument's version text ("V1.5.7"); 0 when it does not parse.
int DatasetVersionFromFirmwareText(const QString& firmware);

// True when a firmware version text names 1.5.0 to 1.5.6: such instruments
// kept UTAB history values in linear form.
bool IsLinearHistoryFirmware(const QString& firmware);

} // namespace zev
