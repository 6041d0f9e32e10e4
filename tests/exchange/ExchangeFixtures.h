#pragma once

// Datasets of every type for the export and import tests, parsed from
// instrument texts with documented sample values.

#include "data/DatasetData.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace zev {
class Database;
struct DatasetNode;
}

namespace zev::test {

// The data fields (version 3) of one sample sub-dataset of each type.
QStringList SampleDataFields(int type);

// A sample content of the type in version 3, its unit set to `unit`.
std::unique_ptr<CDatasetData> SampleContent(int type, const QString& unit = QStringLiteral("dBuV/m"));

// Adds a dataset of `subs` copies of the sample content (its "Device Serial
// No." set to the serial) under the device,
// every sub-dataset selected, the device selected.
DatasetNode& AddSample(Database& db, const QString& serial, int type, int subs = 1,
                       const QString& unit = QStringLiteral("dBuV/m"));

// File contents as bytes and as Latin-1 text (the export's "²" and "µ" are
// the same bytes in Windows-1252 and Latin-1).
QByteArray ReadBytes(const QString& path);
void WriteBytes(const QString& path, const QByteArray& bytes);

} // namespace zev::test
