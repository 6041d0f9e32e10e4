#include "data/RecordedDisplayChoices.h"

#include "config/FieldValue.h"
#include "data/DatasetData.h"
#include "data/DatasetLabels.h"
#include "data/DatasetTypes.h"
#include "data/DisplaySettings.h"

namespace zev {

void TakeRecordedDisplayChoices(CDisplaySettings& settings, const CDatasetData& content)
{
    if (content.TypeMask() != TypeUtab || !settings.IsEqual(CDisplaySettings()))
        return;
    const std::pair<int, int> recorded[] = {
        {label::ExtrPol, setting::ExtrPol}, {label::ExtrPolFactor, setting::ExtrPolFactor},
        {label::Column, setting::Column}};
    for (const auto& [parameter, choice] : recorded) {
        const FieldValue* own = content.Parameter(parameter);
        FieldValue* shown = settings.Setting(choice);
        // A value the setting cannot hold leaves its default.
        if (own != nullptr && shown != nullptr)
            shown->SetFromText(own->ToText());
    }
}

} // namespace zev
