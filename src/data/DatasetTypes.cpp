/*
 * Maps the single-bit dataset types to and from their keywords, lists the store mode keywords, and
 * derives the dataset version of instrument text from a firmware version.
 */
#include "data/DatasetTypes.h"

#include "link/Protocol.h"

namespace zev {
namespace {

struct TypeName {
    int type;
    const char* keyword;
};
constexpr TypeName kTypeNames[] = {
    {TypeSpec, "SPEC"}, {TypeTab, "TAB"}, {TypeList, "LIST"}, {TypeVal, "VAL"}, {TypeUtab, "UTAB"},
};

} // namespace

int TypeFromKeyword(const QString& keyword)
{
    for (const TypeName& name : kTypeNames) {
        if (keyword == QLatin1String(name.keyword))
            return name.type;
    }
    return TypeNone;
}

QString KeywordOfType(int type)
{
    for (const TypeName& name : kTypeNames) {
        if (type == name.type)
            return QLatin1String(name.keyword);
    }
    return QString();
}

const QStringList& StoreModeKeywords()
{
    // Built once; a keyword's position is its store mode index.
    static const QStringList keywords = QStringLiteral("MAN,C_FIRST,C_ALL,AUTO_N,AUTO_S,AUTO_A").split(QLatin1Char(','));
    return keywords;
}

// 1.4.x with any patch gives 1; 1.5.6 gives 2; 1.5.7 gives 3; 1.6.0 or 2.0.0 give 0.
int DatasetVersionFromFirmware(int major, int minor, int patch)
{
    if (major != 1)
        return 0;
    if (minor == 4)
        return 1;
    if (minor == 5)
        return patch <= 6 ? 2 : 3;
    return 0;
}

int DatasetVersionFromFirmwareText(const QString& firmware)
{
    int major = 0;
    int minor = 0;
    int patch = 0;
    if (firmware.isEmpty() || !ParseFirmwareVersion(firmware, major, minor, patch))
        return 0;
    return DatasetVersionFromFirmware(major, minor, patch);
}

bool IsLinearHistoryFirmware(const QString& firmware)
{
    // Searches for the first "1.5."; "V1.5.12" yields patch 12 and so false.
    const qsizetype at = firmware.indexOf(QLatin1String("1.5."));
    if (at < 0)
        return false;
    // The patch number is the run of digits right after "1.5.".
    qsizetype i = at + 4;
    int patch = 0;
    int digits = 0;
    // Reads only ASCII digits and at most six of them, so the patch number cannot overflow;
    // "V1.5.x" has no digit and gives false.
    while (i < firmware.size() && firmware[i].isDigit() && firmware[i].unicode() < 0x80 && digits < 6) {
        patch = patch * 10 + (firmware[i].unicode() - '0');
        ++i;
        ++digits;
    }
    return digits > 0 && patch <= 6;
}

} // namespace zev
