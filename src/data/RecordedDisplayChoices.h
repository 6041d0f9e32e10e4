#pragma once

namespace zev {

class CDatasetData;
class CDatasetHeader;

// The display settings a dataset shows with as long as the user has chosen
// nothing else: a UMTS dataset shows its table with the extrapolation and
// sort column it was recorded with ("Extr. Pol", "Extr. Pol Factor",
// "Column"). Each of them that still holds the table's default takes the
// dataset's own value; one the user set stays. This happens once per
// dataset, which then carries a mark (kept in the index's sidecar), so that
// a default the user chooses later is not replaced again. Datasets of older
// databases, written before the settings took these values, get them when
// they are first read.
void TakeRecordedDisplayChoices(CDatasetHeader& header, const CDatasetData& content);

} // namespace zev
