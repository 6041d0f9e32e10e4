#pragma once

#include <QDateTime>
#include <QString>

namespace zev {

class CDatasetData;
class FieldValue;

// What a dataset built from the live measurement needs from the instrument
// state. The instrument state implements it; tests use a fake.
class LiveStateSource {
public:
    virtual ~LiveStateSource() = default;

    // The element of an instrument parameter by label number; nullptr when
    // the state has none.
    virtual const FieldValue* ParameterByLabel(int label) const = 0;
    // Axis keyword ("X", "Y", "Z", "RSS", "SINGLE").
    virtual QString AxisKeyword() const = 0;
    virtual QString StandardName() const = 0;
    virtual QString ServiceTableName() const = 0;
    virtual QString CellNameTable() const = 0;
    virtual QString DeviceSerialNumber() const = 0;
    // "DD.MM.YY".
    virtual QString DeviceCalibrationDate() const = 0;
    virtual QString DeviceFirmwareVersion() const = 0;

    // The selected cable or antenna; selected false when there is none.
    struct Accessory {
        bool selected = false;
        QString name;
        QString serialNumber;
        QString calibrationDate; // "DD.MM.YY"
    };
    virtual Accessory SelectedCable() const = 0;
    virtual Accessory SelectedAntenna() const = 0;
};

// Fills a fresh content object of the live type: type, store mode, the PC's
// date and time, the type's parameters from the instrument settings, axis,
// selections, identity and accessories. A parameter that the state lacks or
// whose value does not fit keeps its default. Returns false for an unknown
// store mode keyword.
bool BuildLiveDataset(CDatasetData& content, const LiveStateSource& state, const QString& storeMode,
                      const QDateTime& now);

} // namespace zev
