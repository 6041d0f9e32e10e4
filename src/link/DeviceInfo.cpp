/*
 * Parses the instrument's "DEV_INFO?" answer into identity fields, a calibration date and a
 * firmware version, and compares that version with required minimums. ParseDeviceInfo fills the
 * stored fields that FirmwareAtLeast, FirmwareTooOld and CalibrationDateText read later.
 */
#include "link/DeviceInfo.h"

#include "config/DisplayDate.h"
#include "config/FieldDescriptor.h"
#include "config/FieldValue.h"
#include "link/Protocol.h"

namespace zev {
namespace {

const FieldDescriptor& CalibrationDateDescriptor()
{
    // Built once on first use and shared by every later parse.
    static const FieldDescriptor descriptor = FieldDescriptor::MakeDate(QStringLiteral("Calibration Date"));
    return descriptor;
}

} // namespace

bool DeviceInfo::ParseDeviceInfo(const QString& answer)
{
    // With more than seven fields the stored values stay untouched. With fewer, the fields present
    // are stored, the rest are cleared, and false is returned.
    const QStringList fields = SplitFields(answer, QStringLiteral(",\r"));
    if (fields.size() > 7)
        return false;
    QString* targets[] = {&m_first, &m_deviceType, &m_third, &m_serialNumber, &m_fifth};
    for (int i = 0; i < 5; ++i)
        *targets[i] = i < fields.size() ? fields[i] : QString();

    m_calibrationDate = QDate();
    m_calibrationDateText = fields.size() > 5 ? fields[5] : QString();
    if (fields.size() > 5) {
        DateValue date(&CalibrationDateDescriptor());
        if (date.SetFromText(fields[5])) {
            // The instrument reports two-digit years.
            m_calibrationDate = QDate(2000 + date.Year(), date.Month(), date.Day());
        }
    }
    m_firmware = fields.size() > 6 ? fields[6] : QString();
    int major = 0, minor = 0, patch = 0;
    // Success needs exactly seven fields and a firmware text that parses.
    return fields.size() == 7 && ParseFirmwareVersion(m_firmware, major, minor, patch);
}

QString DeviceInfo::CalibrationDateText() const
{
    return m_calibrationDate.isValid() ? FormatDisplayDate(m_calibrationDate) : m_calibrationDateText;
}

bool DeviceInfo::FirmwareAtLeast(int major, int minor) const
{
    int haveMajor = 0, haveMinor = 0, patch = 0;
    if (!ParseFirmwareVersion(m_firmware, haveMajor, haveMinor, patch))
        return false;
    return haveMajor > major || (haveMajor == major && haveMinor >= minor);
}

bool DeviceInfo::FirmwareTooOld() const
{
    return !FirmwareAtLeast(1, 4);
}

} // namespace zev
