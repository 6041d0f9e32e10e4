#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <tuple>
#include <utility>
#include <vector>

namespace zev::test {

// Builds files of the two older layouts from their layout description, so
// the legacy reader is tested on real bytes. Only the tests write them; the
// program never does.

struct LegacyDate {
    std::int32_t status = 0; // 0 valid, 1 invalid, 2 null
    double oleDate = 0.0;    // days since 30 Dec 1899, fraction = time of day
};

struct LegacyReceiver {
    QString shortName, longName, manufacturer, deviceName, typeNo, serialNo;
    LegacyDate calibrationDate;
    std::vector<std::pair<double, double>> points; // frequency, factor
    int spareRecords = 1;                          // unused records after the points
};

struct LegacySensor {
    LegacyReceiver receiver;
    std::int32_t property = 0;
    double mnol = 0.0;
    std::int32_t channels = 0;
};

struct LegacyStandard {
    QString shortName, longName;
    std::vector<std::array<double, 3>> eField, hField;
};

struct LegacyServiceTable {
    QString shortName, longName;
    std::vector<std::tuple<double, double, QByteArray>> entries;
};

struct LegacyCellTable {
    QString shortName, longName;
    std::vector<std::pair<double, QByteArray>> cells;
};

struct LegacySetup {
    QString name;
    LegacyDate date, time;
    QString data;
};

struct LegacyFile {
    bool hasVersionWord = true; // false: the oldest layout (no cell-name tables)
    std::uint32_t version = 0x92FD7A03u;
    std::vector<LegacySensor> antennas;
    std::vector<LegacyReceiver> cables;
    std::vector<LegacyServiceTable> serviceTables;
    std::vector<LegacyStandard> standards;
    std::vector<LegacyCellTable> cellTables;
    std::vector<LegacySetup> setups;
    bool wideStrings = false;      // strings in the 16-bit form
    bool appendChecksum = true;
    QByteArray sensorClassName = "CZEVSensorObject";
    std::uint16_t schema = 1;
    // Elements stored as object records: each starts with its class tag
    // (the new-class tag the first time, a reference to the class after).
    bool elementClassTags = false;
    std::uint16_t elementSchema = 1;
    QByteArray stringElementClassName = "CZEVObjectStringElement";
    QByteArray enumElementClassName = "CZEVObjectEnumElement";
};

QByteArray BuildLegacyFile(const LegacyFile& file);

} // namespace zev::test
