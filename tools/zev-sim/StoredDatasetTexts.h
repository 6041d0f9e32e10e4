#pragma once

// The datasets the virtual instrument has stored, and their texts in the
// instrument's own layout of each dataset version. Written here with the
// simulator's own code, so that tests cross-check the program's parser.
//
// The content is deterministic and physically consistent (levels in V/m,
// UTAB in dBm; totals combine their parts as the instrument does); the
// numbers follow simple rules that tests restate independently:
//   dataset k (1-based), sub-dataset s (1-based):
//   date 10.03.26 plus k days, time 10:00:00 plus 5k + s - 1 minutes
//   SPEC  value i = 0.5 / (1 + i % 50) + 0.01 k + 0.001 s V/m (carriers at
//         every 50th point over a floor), Fmin 1e8, resolution and RBW 1e6,
//         Fmax the last point's frequency
//   TAB   service j (0-based) value 0.5 + j + 0.1 s (service 1, flagged
//         below the noise threshold: 0.005 + 0.001 s), name "Svc-j", lower
//         9e8 + j*1e8, upper lower + 5e7; others 0.004 + 0.001 s; total the
//         root of the sum of squares of services and others
//   LIST  record i value 1 + 0.01 i, resolution 0.5 s
//   VAL   value 0.002 + 0.001 s (below the noise threshold); history record
//         r: time 1 + r, value 0.5 + 0.25 r
//   UTAB  cell j: code 10 j + k, value -60 + j, maximum -55 + j dBm, name
//         "Cell-j", only cell 0 selected; total -60, total max -55 (the
//         selected cell); history record r: time 2 + r, value -60 - 0.5 r
//         (linear power in W in text version 2)
#include <QString>
#include <QStringList>

#include <vector>

struct StoredDatasetOptions {
    QStringList types{"SPEC", "TAB", "LIST", "VAL", "UTAB"};
    int subDatasets = 3;  // per dataset of firmware 1.5 and later (LIST always 1)
    int specPoints = 101;
    int listRecords = 12;
    int historyRecords = 5;
    int textVersion = 3;  // 1, 2 or 3
    QString serial;
    QString firmware;
};

struct StoredDataset {
    int number = 0;       // creation number, fixes the content
    QString type;
    QString storeMode;
    QString comment;
    int subDatasets = 1;
    int records = 0;      // LIST only
    bool deleted = false; // cleared, still listed until the list is read again
};

class StoredDatasetStore {
public:
    explicit StoredDatasetStore(StoredDatasetOptions options);

    int Count() const { return int(m_datasets.size()); }
    // Index 1..Count(); nullptr outside.
    StoredDataset* At(int index);
    // Drops the entries cleared since the last time the list was counted.
    void Compact();
    void ClearAll() { m_datasets.clear(); }

    // "S,TYPE,MODE,DATE,TIME,COMMENT" (S counts records for LIST).
    QString InfoEntry(const StoredDataset& d) const;
    // "TYPE,MODE,DATE,TIME".
    QString ShortEntry(const StoredDataset& d) const;
    // The body of sub-dataset s, with parameters, in the store's text version.
    QString Body(const StoredDataset& d, int index, int sub) const;

    const StoredDatasetOptions& Options() const { return m_options; }

private:
    double SpecFmax() const;
    QString Date(const StoredDataset& d) const;
    QString Time(const StoredDataset& d, int sub) const;
    QStringList Parameters(const StoredDataset& d, int sub) const;
    QStringList Specific(const StoredDataset& d, int sub) const;

    StoredDatasetOptions m_options;
    std::vector<StoredDataset> m_datasets;
};

// The value of the stored time analysis of sub-dataset s, V/m.
double ValValue(int sub);
// The value of service j of sub-dataset s of a stored safety table, V/m.
double TabServiceValue(int service, int sub);

// The dataset text version of a firmware text such as "V1.5.7"; 0 when none.
int TextVersionOfFirmware(const QString& firmware);
