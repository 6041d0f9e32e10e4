#pragma once

#include "data/LiveDatasetBuilder.h"

namespace zev {

class InstrumentState;

// The header of a live dataset, taken from the program's mirror of the
// instrument: parameters, axis, selections, identity and accessories.
class InstrumentLiveSource : public LiveStateSource {
public:
    explicit InstrumentLiveSource(const InstrumentState& state) : m_state(state) {}

    const FieldValue* ParameterByLabel(int label) const override;
    QString AxisKeyword() const override;
    QString StandardName() const override;
    QString ServiceTableName() const override;
    QString CellNameTable() const override;
    QString DeviceSerialNumber() const override;
    QString DeviceCalibrationDate() const override;
    QString DeviceFirmwareVersion() const override;
    Accessory SelectedCable() const override;
    Accessory SelectedAntenna() const override;

private:
    const InstrumentState& m_state;
};

} // namespace zev
