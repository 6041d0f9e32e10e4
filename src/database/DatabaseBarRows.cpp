/*
 * Builds the label and value text of the database bar's rows from the document's database, its
 * device selection and the link state, and formats byte counts for them. MakeDatabaseBarRows sets
 * the labels first. It then fills the values, which differ for a database on disk and one held
 * only in memory.
 */
#include "database/DatabaseBarRows.h"

#include "data/Database.h"
#include "database/DatabaseDoc.h"
#include "database/DeviceSelection.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

namespace zev {

QString FormatByteSize(qint64 bytes)
{
    if (bytes < 1024)
        return QCoreApplication::translate("zev", "%1 Bytes").arg(bytes);
    static const char* const units[] = {"KB", "MB", "GB", "TB"};
    // The first division happens before the loop, so the loop starts at KB: 1536 bytes gives 1.5
    // KB, while 3 * 1024 * 1024 bytes gives 3072.0, which one more pass turns into 3.0 MB.
    double value = double(bytes) / 1024.0;
    int unit = 0;
    // The check unit < 3 caps the scale at TB, so larger counts keep growing in TB instead of
    // indexing past the unit table.
    while (value >= 1024.0 && unit < 3) {
        value /= 1024.0;
        ++unit;
    }
    return QStringLiteral("%1 %2").arg(value, 0, 'f', 1).arg(QLatin1String(units[unit]));
}

DatabaseBarRows MakeDatabaseBarRows(CDatabaseDoc& document, const DeviceSelection& selection, bool idle)
{
    Database& database = document.Data();
    DatabaseBarRows rows;
    auto& items = rows.items;
    items[DatabaseBarRows::Location].label = QCoreApplication::translate("zev", "Location");
    items[DatabaseBarRows::Size].label = QCoreApplication::translate("zev", "Size");
    items[DatabaseBarRows::RemainingSpace].label = QCoreApplication::translate("zev", "Remaining Space");
    items[DatabaseBarRows::Devices].label = QCoreApplication::translate("zev", "Devices");
    // A database in memory has no index file, so File and Remaining Space keep empty values and
    // Location says "In Memory".
    if (database.IsPersistent()) {
        const QFileInfo index(database.IndexPath());
        items[DatabaseBarRows::Location].value = QDir::toNativeSeparators(index.absolutePath());
        QString title = database.Title();
        if (document.IsReadOnly())
            title += QLatin1Char(' ') + QCoreApplication::translate("zev", "(read only)");
        items[DatabaseBarRows::File].value = title;
        // Free space is read for the volume that holds the index's directory; an invalid volume
        // leaves the row empty.
        const QStorageInfo volume(index.absolutePath());
        if (volume.isValid())
            items[DatabaseBarRows::RemainingSpace].value = FormatByteSize(volume.bytesAvailable());
    } else {
        items[DatabaseBarRows::Location].value = QCoreApplication::translate("zev", "In Memory");
    }
    items[DatabaseBarRows::Size].value = FormatByteSize(database.ContentSize());
    items[DatabaseBarRows::Devices].value = selection.Text();
    // Both conditions must hold: an empty tree disables the cell even while the link is idle.
    rows.devicesEnabled = idle && !database.Tree().Empty();
    return rows;
}

} // namespace zev
