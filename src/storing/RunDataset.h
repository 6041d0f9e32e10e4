#pragma once

#include <QString>

namespace zev {

class CDatasetData;
class Database;
struct DatasetNode;

// The dataset entry that the records of one recording run fill: the first
// record creates it under the device, each further one is appended as its
// next sub-dataset. A persistent database saves its index after each record,
// once the record is whole in its file.
//
// A failure never takes stored records with it: a record that could not be
// written whole is cut off its file again and not counted, and a record that
// is in its file when the index cannot be saved stays counted and listed in
// the tree (the index on disk names the records before it; the next save
// names it too).
class RunDataset {
public:
    RunDataset(Database& database, const QString& serialNumber);

    // Stores one record; throws CDatasetArchiveException on a file failure.
    DatasetNode& Add(const CDatasetData& content);

    int Count() const { return m_count; }
    DatasetNode* Node() const { return m_node; }
    // Records the index on disk lists.
    int Saved() const { return m_saved; }

private:
    Database& m_database;
    QString m_serialNumber;
    DatasetNode* m_node = nullptr;
    int m_count = 0;
    int m_saved = 0;
};

} // namespace zev
