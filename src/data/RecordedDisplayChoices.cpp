/*
 * Copies three recorded UMTS table parameters into a dataset header's display settings once per
 * dataset. It then marks the header's extensions so that later calls return at once.
 */
#include "data/RecordedDisplayChoices.h"

#include "config/FieldValue.h"
#include "data/DatasetData.h"
#include "data/DatasetHeader.h"
#include "data/DatasetLabels.h"
#include "data/DatasetTypes.h"
#include "data/DisplaySettings.h"

namespace zev {
namespace {

// The dataset value that marks the recorded choices as taken.
const QString kTakenKey = QStringLiteral("recordedDisplayChoices");

} // namespace

void TakeRecordedDisplayChoices(CDatasetHeader& header, const CDatasetData& content)
{
    if (content.TypeMask() != TypeUtab || !header.Extensions().Value(kTakenKey).isEmpty())
        return;
    const CDisplaySettings defaults;
    const std::pair<int, int> recorded[] = {
        {label::ExtrPol, setting::ExtrPol}, {label::ExtrPolFactor, setting::ExtrPolFactor},
        {label::Column, setting::Column}};
    for (const auto& [parameter, choice] : recorded) {
        const FieldValue* own = content.Parameter(parameter);
        FieldValue* shown = header.Settings().Setting(choice);
        // Only a setting that still equals a fresh CDisplaySettings default is overwritten; a
        // missing parameter or setting is skipped.
        if (own == nullptr || shown == nullptr || !shown->IsEqual(*defaults.Setting(choice)))
            continue;
        // A value the setting cannot hold leaves its default.
        shown->SetFromText(own->ToText());
    }
    // The mark is set even when nothing was copied, so the check is not repeated.
    header.Extensions().SetValue(kTakenKey, QStringLiteral("1"));
}

} // namespace zev
