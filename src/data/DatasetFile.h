#pragma once

#include <QDateTime>
#include <QString>

#include <memory>
#include <vector>

namespace zev {

class ArchiveReader;
class CDatasetData;

// Dataset files (".dat") hold the content objects of the sub-datasets of one
// dataset one after the other, with no separator and no object record.

// Appends one content object at the end of the file, creating it when
// missing (152 when it cannot be opened, 154 when writing fails). A failed
// write is cut off again: the file keeps only whole contents.
void AppendContentToFile(const QString& path, const CDatasetData& content);
// Makes the file with its first content object, written beside it and
// renamed into place (an existing file is replaced); 154 when that fails,
// and then nothing is left under either name.
void CreateContentFile(const QString& path, const CDatasetData& content);

// Reads sub-dataset `index` (from 0) of a dataset of the type (152 when the
// file cannot be opened, 153 when it does not hold that sub-dataset intact).
std::unique_ptr<CDatasetData> ReadContentFromFile(const QString& path, int type, int index);

// Reads the sub-datasets of one dataset file from a single reading of the
// file, so that walking the sub-datasets of a dataset costs one pass instead
// of one pass per sub-dataset. Errors as ReadContentFromFile.
class DatasetFileReader {
public:
    // Reads the file (152 when it cannot be opened, 153 when reading fails).
    DatasetFileReader(const QString& path, int type);
    ~DatasetFileReader();
    DatasetFileReader(const DatasetFileReader&) = delete;
    DatasetFileReader& operator=(const DatasetFileReader&) = delete;

    // Sub-dataset `index` (from 0). Rising indexes continue where the last
    // read ended; a lower index starts again from the file's first content.
    std::unique_ptr<CDatasetData> Read(int index);

private:
    QString m_path;
    int m_type;
    std::unique_ptr<ArchiveReader> m_archive;
    int m_next = 0; // the sub-dataset at the archive's position
};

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
