#pragma once

#include "config/AntennaItem.h"
#include "config/CellNameTableItem.h"
#include "config/FrequencyUnit.h"
#include "config/ServiceTableItem.h"
#include "config/StandardItem.h"

#include <QString>
#include <QStringList>

namespace zev {

// Checks of what a user typed into an entry dialog. Each check returns an
// empty text and fills `entry` when the input is valid, otherwise the
// message to show (the entry is then not stored). `editedRow` is the row
// being changed, or -1 for a new entry; it is left out of duplicate and
// overlap checks.

// How the user types an antenna's factor (setting "Antenna Viewing Type").
enum class FactorInput { AntennaFactor, Gain };

// Cables and antennas. For an antenna in gain mode the typed gain is
// converted to the stored antenna factor.
QString ValidateCalibrationPoint(const CableItem& item, int editedRow, const QString& frequencyText,
                                 FrequencyUnit unit, const QString& factorText, FactorInput input,
                                 CalibrationPoint& entry);

// The value units of a standard's limit, nV/m .. GV/m.
QStringList StandardValueUnits();
double StandardValueMultiplier(int unitIndex);

QString ValidateStandardPoint(const StandardItem& item, int list, int editedRow, const QString& frequencyText,
                              FrequencyUnit unit, const QString& valueText, int valueUnitIndex,
                              const QString& steepnessText, StandardPoint& entry);

QString ValidateServiceEntry(const ServiceTableItem& item, int editedRow, const QString& lowerText,
                             FrequencyUnit lowerUnit, const QString& upperText, FrequencyUnit upperUnit,
                             const QString& serviceName, ServiceEntry& entry);

QString ValidateCellEntry(const CellNameTableItem& item, int editedRow, const QString& codeText,
                          const QString& cellName, CellEntry& entry);

// A GSM-900 (1..124) or DCS-1800 (512..885) downlink channel as a service
// entry 200 kHz wide around the channel's centre, named "GSM Ch. [n]".
QString AssignGsmChannel(const QString& channelText, ServiceEntry& entry);

} // namespace zev
