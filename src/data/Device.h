#pragma once

#include <QString>

#include <cstdint>

namespace zev {

// One instrument in the database, identified by its serial number.
class CDevice {
public:
    static constexpr std::uint16_t kSchema = 1;

    CDevice() = default;
    explicit CDevice(QString serialNumber) : m_serialNumber(std::move(serialNumber)) {}

    const QString& SerialNumber() const { return m_serialNumber; }
    void SetSerialNumber(const QString& serialNumber) { m_serialNumber = serialNumber; }

private:
    QString m_serialNumber;
};

} // namespace zev
