/*
 * Turns a dataset's title, serial number and header into a file name and back, and finds the data
 * directory and title from the index path. DatasetFileName joins six parts with "_".
 * ParseDatasetFileName peels the fixed-form parts off from the right, so only the title and serial
 * number left over can hold "_". SerialNumberFileText and SerialNumberFromFileText must stay each
 * other's inverse, or names written earlier stop parsing to the same serial number.
 */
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
    // The caller must supply at least at + 2 characters; ParseDatasetFileName checks for a
    // 12-character stamp first. The value is stored even when it falls out of range and false is
    // returned.
    const QChar a = text[at];
    const QChar b = text[at + 1];
    if (a < QLatin1Char('0') || a > QLatin1Char('9') || b < QLatin1Char('0') || b > QLatin1Char('9'))
        return false;
    value = (a.unicode() - '0') * 10 + (b.unicode() - '0');
    return value >= minimum && value <= maximum;
}

bool NeedsEscape(char32_t c)
{
    // The characters chosen are the path separators, the ones some file systems refuse, and "%"
    // itself, so that a literal percent sign can be told apart from an escape.
    return c < 0x20 || c == 0x7F || c == U'%' || c == U'/' || c == U'\\' || c == U':' || c == U'*' || c == U'?'
           || c == U'"' || c == U'<' || c == U'>' || c == U'|';
}

int HexDigit(char u)
{
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    return -1;
}

} // namespace

QString SerialNumberFileText(const QString& serialNumber)
{
    QString text;
    text.reserve(serialNumber.size());
    for (const char32_t c : serialNumber.toUcs4()) {
        if (!NeedsEscape(c)) {
            text += QString::fromUcs4(&c, 1);
            continue;
        }
        // Each character NeedsEscape picks is below 0x80, so its UTF-8 form is one byte and this
        // gives one escape: ':' becomes "%3A" and '%' becomes "%25".
        for (const char byte : QString::fromUcs4(&c, 1).toUtf8())
            text += QString::asprintf("%%%02X", unsigned(static_cast<unsigned char>(byte)));
    }
    return text;
}

QString SerialNumberFromFileText(const QString& text)
{
    if (!text.contains(QLatin1Char('%')))
        return text;
    // "%" and the digits are ASCII, so the escapes can be undone on the
    // UTF-8 bytes.
    const QByteArray in = text.toUtf8();
    QByteArray out;
    out.reserve(in.size());
    for (qsizetype i = 0; i < in.size(); ++i) {
        // Both digits must lie before the end, so "%4" at the end, or "%G1", is copied as it
        // stands.
        const int high = i + 2 < in.size() ? HexDigit(in[i + 1]) : -1;
        const int low = i + 2 < in.size() ? HexDigit(in[i + 2]) : -1;
        if (in[i] == '%' && high >= 0 && low >= 0) {
            out += char(high * 16 + low);
            // Skipping the two digits stops a decoded "%" from starting a new escape: "%2541"
            // gives "%41", not "A".
            i += 2;
        } else {
            out += in[i];
        }
    }
    return QString::fromUtf8(out);
}

bool IsStorableSerialNumber(const QString& serialNumber)
{
    // The escaped form is measured, so each escape counts three bytes: 22 colons give 66 bytes and
    // are refused.
    return SerialNumberFileText(serialNumber).toUtf8().size() <= kMaxSerialFileTextBytes;
}

QString DataDirectoryOf(const QString& indexPath)
{
    const QFileInfo info(indexPath);
    // A name with a suffix loses only its last suffix, so "a.b.zvd" gives "a.b (Data)".
    const QString base = info.completeSuffix().isEmpty() ? info.fileName() : info.completeBaseName();
    return info.dir().filePath(base + kDataDirectorySuffix);
}

QString DatabaseTitleOf(const QString& indexPath)
{
    return QFileInfo(indexPath).completeBaseName();
}

QString DatasetFileName(const QString& title, const QString& serialNumber, const CDatasetHeader& header)
{
    // The parts are written in the order that ParseDatasetFileName takes apart from the right.
    return QStringList{title, SerialNumberFileText(serialNumber), header.TypeKeyword(), header.StoreModeKeyword(), header.DateTimeDigits(),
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
    // The test on the first character refuses a sign that toInt accepts, such as "+3".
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
    // The year stays two-digit: "010224120000" gives "01.02.24" and "12:00:00".
    result.date = QString::asprintf("%02d.%02d.%02d", day, month, year);
    result.time = QString::asprintf("%02d:%02d:%02d", hour, minute, second);

    // The store mode is one known keyword, with or without "_" inside.
    const QStringList& modes = StoreModeKeywords();
    // The two-part keyword is tried first, so a mode containing "_" is not taken for its last part
    // alone.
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
    // The rest must be longer than the prefix, so the serial number is never empty. With the known
    // title "site", the parts "site_AB_12" give serial "AB_12". Without it they give serial "12"
    // and title "site_AB".
    if (!knownTitle.isEmpty() && rest.size() > titlePrefix.size() && rest.startsWith(titlePrefix)) {
        // With the title known, a serial number may contain "_" too.
        result.title = knownTitle;
        result.serialNumber = SerialNumberFromFileText(rest.mid(titlePrefix.size()));
    } else {
        result.serialNumber = SerialNumberFromFileText(parts[at--]);
        result.title = parts.mid(0, at + 1).join(QLatin1Char('_'));
    }
    return result;
}

} // namespace zev
