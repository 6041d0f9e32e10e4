/*
 * Builds a report's equipment list from measurement parameters. NoteEquipment reads the
 * instrument, antenna and cable of one measurement and passes each to NoteEquipmentItem, which
 * either appends it or merges it into an entry with the same kind, name, serial and calibration
 * date. A merge keeps the later use date and collects firmware texts into one comma-separated
 * list. MarkExpiredCalibrations compares each calibration with the entry's final lastUse, so it
 * gives the right marks only after every measurement has been noted.
 */
#include "survey/SurveyEquipment.h"

#include "config/FieldValue.h"
#include "data/DatasetData.h"
#include "data/DatasetLabels.h"
#include "survey/SurveyText.h"

#include <algorithm>

namespace zev {
namespace {

// Returns an empty text when the content has no parameter for the label; any other value is
// trimmed.
QString Text(const CDatasetData& content, int label)
{
    const FieldValue* value = content.Parameter(label);
    return value ? value->ToText().trimmed() : QString();
}

// A date element's date (two-digit years are 2000 and later).
QDate DateOf(const CDatasetData& content, int label)
{
    // Gives an invalid QDate when the parameter is missing or is not a DateValue; for example,
    // year 23, month 5 and day 9 become 2023-05-09.
    const auto* value = dynamic_cast<const DateValue*>(content.Parameter(label));
    return value ? QDate(2000 + value->Year(), value->Month(), value->Day()) : QDate();
}

} // namespace

void NoteEquipmentItem(std::vector<SurveyEquipment>& equipment, SurveyEquipment item)
{
    // All four keys must match, so the same serial with a new calibration date becomes a separate
    // entry.
    const auto same = std::find_if(equipment.begin(), equipment.end(), [&item](const SurveyEquipment& known) {
        return known.kind == item.kind && known.name == item.name && known.serial == item.serial
               && known.calibration == item.calibration;
    });
    if (same == equipment.end()) {
        equipment.push_back(std::move(item));
        return;
    }
    // An invalid incoming date never replaces a valid one, and a later date always wins: a known
    // 2023-03-01 and an incoming 2023-04-02 leave 2023-04-02.
    if (item.lastUse.isValid() && (!same->lastUse.isValid() || item.lastUse > same->lastUse))
        same->lastUse = item.lastUse;
    // The stored list is split on ", " so a version already listed is not added again: "1.0, 1.2"
    // plus "1.2" stays the same, and plus "1.3" becomes "1.0, 1.2, 1.3".
    if (!item.firmware.isEmpty() && !same->firmware.split(QStringLiteral(", ")).contains(item.firmware))
        same->firmware = same->firmware.isEmpty() ? item.firmware : same->firmware + QStringLiteral(", ") + item.firmware;
}

void NoteEquipment(std::vector<SurveyEquipment>& equipment, const CDatasetData& content)
{
    const QDate used = content.DateTime().date();
    // The instrument is always noted, with an empty name, even when its serial, firmware or
    // calibration date is missing.
    NoteEquipmentItem(equipment, SurveyEquipment{Survey::tr("Instrument"), QString(), Text(content, label::DeviceSerial),
                                    Text(content, label::DeviceFirmware),
                                    DateOf(content, label::DeviceCalibrationDate), used, false});
    const QString antenna = Text(content, label::AntennaName);
    // An antenna with an empty name is skipped the same way as "noData".
    if (!antenna.isEmpty() && antenna != QLatin1String("noData"))
        NoteEquipmentItem(equipment, SurveyEquipment{Survey::tr("Antenna"), antenna, Text(content, label::AntennaSerial), QString(),
                                        DateOf(content, label::AntennaCalibrationDate), used, false});
    const QString cable = Text(content, label::CableName);
    if (!cable.isEmpty() && cable != QLatin1String("noData"))
        NoteEquipmentItem(equipment, SurveyEquipment{Survey::tr("Cable"), cable, Text(content, label::CableSerial), QString(),
                                        DateOf(content, label::CableCalibrationDate), used, false});
}

void MarkExpiredCalibrations(std::vector<SurveyEquipment>& equipment, int months)
{
    // The comparison is strict. With a calibration of 2022-01-15 and 12 months, the limit is
    // 2023-01-15: a last use of 2023-02-01 is expired, and 2023-01-15 itself is not. Entries
    // missing either date are set to false, which clears any earlier mark.
    for (SurveyEquipment& item : equipment)
        item.calibrationExpired = item.calibration.isValid() && item.lastUse.isValid()
                                  && item.calibration.addMonths(months) < item.lastUse;
}

} // namespace zev
