#pragma once

#include "survey/SurveyModel.h"

#include <vector>

namespace zev {

class CDatasetData;

// The instrument, antenna and cable a measurement names (serial numbers,
// firmware and calibration dates of its parameters), merged into the list:
// one entry per kind, name, serial number and calibration date, keeping the
// latest measurement date that used it. "noData" means no antenna or cable.
void NoteEquipment(std::vector<SurveyEquipment>& equipment, const CDatasetData& content);

// Adds one entry to the list, or merges it into the same one (latest use,
// every firmware version).
void NoteEquipmentItem(std::vector<SurveyEquipment>& equipment, SurveyEquipment item);

// Marks each entry whose calibration was older than `months` months on the
// latest measurement date that used it.
void MarkExpiredCalibrations(std::vector<SurveyEquipment>& equipment, int months);

} // namespace zev
