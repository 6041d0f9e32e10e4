#include "data/DatasetFileName.h"

#include "data/DatasetHeader.h"
#include "data/DatasetTypes.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace zev {
namespace {

const QString kDataDirectorySuffix = QStringLiteral(" (Data)");
const QString kDatasetExtension = QStringLiteral(".dat");

// Two digits within a range; "00" counts as zero.
bool TwoDigits(const QString& text, qsizetype at, int minimum, int maximum, int& value)
{
    const QChar a = text[at];
    const QChar b = text[at + 1];
    if (a < QLatin1Char('0') || a > QLatin1Char('9') || b < QLatin1Char('0') || b > QLatin1Char('9'))
        return false;
    value = (a.unicode() - '0') * 10 + (b.unicode() - '0');
    return value >= minimum && value <= maximum;
}

} // namespace

QString DataDirectoryOf(const QString& indexPath)
{
    const QFileInfo info(indexPath);
    const QString base = info.completeSuffix().isEmpty() ? info.fileName() : info.completeBaseName();
    return info.dir().filePath(base + kDataDirectorySuffix);
}

QString DatabaseTitleOf(const QString& indexPath)
{
    return QFileInfo(indexPath).completeBaseName();
}

QString DatasetFileName(const QString& title, const QString& serialNumber, const CDatasetHeader& header)
{
    return QStringList{title, serialNumber, header.TypeKeyword(), header.StoreModeKeyword(), header.DateTimeDigits(),
                       QString::number(header.CopyNumber())}
               .join(QLatin1Char('_'))
        + kDatasetExtension;
}

std::optional<DatasetFileNameParts> ParseDatasetFileName(const QString& fileName, const QString& knownTitle)
{
    if (!fileName.endsWith(kDatasetExtension, Qt::CaseInsensitive))
        return std::nullopt;
    const QStringList parts = fileName.chopped(kDatasetExtension.size()).split(QLatin1Char('_'));
    if (parts.size() < 6)
        return std::nullopt;
    DatasetFileNameParts result;
    qsizetype at = parts.size() - 1;

    const QString& copy = parts[at--];
    bool ok = false;
    const int copyNumber = copy.toInt(&ok);
    if (!ok || copyNumber < 0 || copy.isEmpty() || !copy[0].isDigit())
        return std::nullopt;
    result.copyNumber = copyNumber;

    const QString& stamp = parts[at--];
    if (stamp.size() != 12)
        return std::nullopt;
    int day = 0, month = 0, year = 0, hour = 0, minute = 0, second = 0;
    if (!TwoDigits(stamp, 0, 1, 31, day) || !TwoDigits(stamp, 2, 1, 12, month) || !TwoDigits(stamp, 4, 0, 99, year)
        || !TwoDigits(stamp, 6, 0, 23, hour) || !TwoDigits(stamp, 8, 0, 59, minute)
        || !TwoDigits(stamp, 10, 0, 59, second))
        return std::nullopt;
    result.date = QString::asprintf("%02d.%02d.%02d", day, month, year);
    result.time = QString::asprintf("%02d:%02d:%02d", hour, minute, second);

    // The store mode is one known keyword, with or without "_" inside.
    const QStringList& modes = StoreModeKeywords();
    if (at >= 1 && modes.contains(parts[at - 1] + QLatin1Char('_') + parts[at])) {
        result.storeMode = parts[at - 1] + QLatin1Char('_') + parts[at];
        at -= 2;
    } else if (modes.contains(parts[at])) {
        result.storeMode = parts[at--];
    } else {
        return std::nullopt;
    }
    // Type, then title and serial number.
    if (at < 2)
        return std::nullopt;
    result.type = parts[at--];
    if (TypeFromKeyword(result.type) == TypeNone)
        return std::nullopt;
    const QString rest = parts.mid(0, at + 1).join(QLatin1Char('_'));
    const QString titlePrefix = knownTitle + QLatin1Char('_');
    if (!knownTitle.isEmpty() && rest.size() > titlePrefix.size() && rest.startsWith(titlePrefix)) {
        // With the title known, a serial number may contain "_" too.
        result.title = knownTitle;
        result.serialNumber = rest.mid(titlePrefix.size());
    } else {
        result.serialNumber = parts[at--];
        result.title = parts.mid(0, at + 1).join(QLatin1Char('_'));
    }
    return result;
}

} // namespace zev
