#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace zev {

class CDatasetHeader;

// The data directory of an index file: its path without the extension, a
// blank and "(Data)" (survey.zvd -> "survey (Data)").
QString DataDirectoryOf(const QString& indexPath);
// The index file name without directory and extension.
QString DatabaseTitleOf(const QString& indexPath);

// title_serial_TYPE_MODE_DDMMYYhhmmss_copy.dat, the serial number written as
// SerialNumberFileText gives it.
QString DatasetFileName(const QString& title, const QString& serialNumber, const CDatasetHeader& header);

// Serial numbers come from the instrument, from other databases and from ZIP
// files, so their text cannot go into a file name as it is. Characters that
// would leave the data directory or that a file name cannot hold on every
// system ("/", "\", ":", "*", "?", "\"", "<", ">", "|", control characters)
// and the escape character "%" itself are written as "%" and two upper-case
// hexadecimal digits per UTF-8 byte; every other character, and so every
// ordinary serial number, is written unchanged.
QString SerialNumberFileText(const QString& serialNumber);
// The serial number back from its file text; a "%" not followed by two
// hexadecimal digits stays as it is.
QString SerialNumberFromFileText(const QString& text);
// Serial numbers whose file text is longer than this many UTF-8 bytes are
// refused: the file name would outgrow what file systems allow.
inline constexpr int kMaxSerialFileTextBytes = 64;
bool IsStorableSerialNumber(const QString& serialNumber);

// The parts of a dataset file name, read from the right: copy number, date
// and time, store mode (one of the known keywords, which may contain "_"),
// type; then, when the name starts with the known title and "_", the rest is
// the serial number; otherwise the serial number is the next part and
// whatever is left is the title (so only a known title lets both contain "_").
// The serial number is decoded from its file text.
struct DatasetFileNameParts {
    QString title;
    QString serialNumber;
    QString type;
    QString storeMode;
    QString date; // "DD.MM.YY"
    QString time; // "HH:MM:SS"
    std::int32_t copyNumber = 0;
};
std::optional<DatasetFileNameParts> ParseDatasetFileName(const QString& fileName,
                                                         const QString& knownTitle = QString());

} // namespace zev
