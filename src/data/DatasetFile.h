#pragma once

#include <QDateTime>
#include <QString>

#include <memory>
#include <vector>

namespace zev {

class CDatasetData;

// Dataset files (".dat") hold the content objects of the sub-datasets of one
// dataset one after the other, with no separator and no object record.

// Appends one content object at the end of the file, creating it when
// missing (152 when it cannot be opened, 154 when writing fails).
void AppendContentToFile(const QString& path, const CDatasetData& content);

// Reads sub-dataset `index` (from 0) of a dataset of the type (152 when the
// file cannot be opened, 153 when it does not hold that sub-dataset intact).
std::unique_ptr<CDatasetData> ReadContentFromFile(const QString& path, int type, int index);

// What the index rebuild learns from a dataset file: the first content, the
// number of whole content objects and the date-time of each.
struct DatasetFileScan {
    std::unique_ptr<CDatasetData> first;
    int subCount = 0;
    std::vector<QDateTime> dateTimes;
};
// 152 when the file cannot be opened, 153 when not even one content reads.
DatasetFileScan ScanDatasetFile(const QString& path, int type);

} // namespace zev
