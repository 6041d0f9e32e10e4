#pragma once

namespace zev {

class CDatasetData;
class CDisplaySettings;

// The display settings a dataset starts with in the database. Settings the
// user never changed stand for the dataset's own values: a UMTS dataset
// shows its table with the extrapolation and sort column it was recorded
// with ("Extr. Pol", "Extr. Pol Factor", "Column") until the user chooses
// others for it. Settings that differ from the defaults are the user's and
// stay as they are.
void TakeRecordedDisplayChoices(CDisplaySettings& settings, const CDatasetData& content);

} // namespace zev
