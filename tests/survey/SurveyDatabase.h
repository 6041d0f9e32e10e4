#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace zev {
class Database;
}

namespace zev::test {

// Adds a dataset of `type` (fixture type number) measured on 12.03.2007 on
// instrument A-0042: `fields` are its version-3 data fields, `unit` replaces
// the fixture's unit when given.
bool AddSurveyDataset(Database& db, int type, const QString& fields, const char* unit, const char* comment,
                      const char* antennaCalibration = nullptr);

// A database of every dataset type on one instrument, measured on 12.03.2007:
//  row 1 SPEC (peaks of 1.5 and 3 dBm), row 2 TAB in "%" with a total of
//  10.5 %, row 3 LIST, row 4 VAL, row 5 UTAB (totals 1 and 2 dBm), row 6 TAB
//  in "%" with a total of 35 % whose antenna was calibrated on 01.01.2003
//  (older than 24 months at the measurement). The instrument itself was
//  calibrated on 01.02.2006, the other antenna entries on 05.06.2007.
class SurveyDatabase {
public:
    SurveyDatabase();

    QString index;
    // The dataset files in row order.
    QStringList files;
    QTemporaryDir dir;

    QString Path(const QString& name) const { return dir.filePath(name); }
};

} // namespace zev::test
