#pragma once

#include <QString>

namespace zev {

class CDatasetData;
class Database;
struct DatasetNode;

// The dataset entry that the records of one recording run fill: the first
// record creates it under the device, each further one is appended as its
// next sub-dataset. A persistent database saves its index after each record.
class RunDataset {
public:
    RunDataset(Database& database, const QString& serialNumber);

    // Stores one record; throws CDatasetArchiveException on a file failure.
    DatasetNode& Add(const CDatasetData& content);
    // After a failure: removes the entry with its partly written file (the
    // datasets of earlier runs stay).
    void Discard();

    int Count() const { return m_count; }
    DatasetNode* Node() const { return m_node; }

private:
    Database& m_database;
    QString m_serialNumber;
    DatasetNode* m_node = nullptr;
    int m_count = 0;
};

} // namespace zev
