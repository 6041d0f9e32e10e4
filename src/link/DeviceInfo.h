#pragma once

#include <QDate>
#include <QString>

#include <array>
#include <memory>
#include <vector>

namespace zev {

// What the connected instrument is: identity and firmware from "DEV_INFO?"
// and "DEV_ID?". Filled at each connection set-up, kept after disconnection.
class DeviceInfo {
public:
    bool ParseDeviceInfo(const QString& answer);
    void StoreDeviceId(const QString& answer) { m_identification = answer; }

    bool FirmwareAtLeast(int major, int minor) const;
    // Below 1.4, or a version text that does not parse.
    bool FirmwareTooOld() const;

    QString FirstText() const { return m_first; }
    QString DeviceType() const { return m_deviceType; }
    QString ThirdText() const { return m_third; }
    QString SerialNumber() const { return m_serialNumber; }
    QString FifthText() const { return m_fifth; }
    QDate CalibrationDate() const { return m_calibrationDate; } // invalid when it did not parse
    // The date in the user's date format at the time of asking; the
    // instrument's text when it did not parse.
    QString CalibrationDateText() const;
    QString FirmwareVersion() const { return m_firmware; }
    QString IdentificationNumber() const { return m_identification; }

private:
    QString m_first;
    QString m_deviceType;
    QString m_third;
    QString m_serialNumber;
    QString m_fifth;
    QDate m_calibrationDate;
    QString m_calibrationDateText;
    QString m_firmware;
    QString m_identification;
};

} // namespace zev
