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

// title_serial_TYPE_MODE_DDMMYYhhmmss_copy.dat
QString DatasetFileName(const QString& title, const QString& serialNumber, const CDatasetHeader& header);

// The parts of a dataset file name, read from the right: copy number, date
// and time, store mode (one of the known keywords, which may contain "_"),
// type; then, when the name starts with the known title and "_", the rest is
// the serial number; otherwise the serial number is the next part and
// whatever is left is the title (so only a known title lets both contain "_").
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
