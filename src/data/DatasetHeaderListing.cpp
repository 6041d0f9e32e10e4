/*
 * Builds label and display-text rows of a content's parameters, in DatasetParameterTable order. A
 * row is skipped when its type mask does not fit the content or the content lacks the parameter.
 * Elements whose unit comes from the caller get the content's unit keyword in their label.
 */
#include "data/DatasetHeaderListing.h"

#include "config/DisplayLabel.h"
#include "data/DatasetData.h"
#include "data/DatasetElements.h"
#include "data/DatasetParameterTable.h"

namespace zev {

std::vector<HeaderListingRow> DatasetHeaderListing(const CDatasetData& content)
{
    std::vector<HeaderListingRow> rows;
    const QString unit = content.UnitKeyword();
    for (const DatasetParameterRow& row : DatasetParameterTable()) {
        const FieldValue* value = content.Parameter(row.label);
        if (!row.Carries(content.TypeMask()) || value == nullptr)
            continue;
        const QString label = row.Element().unitMode == UnitMode::Caller ? ElementLabel(row.Element(), unit)
                                                                          : DisplayLabel(row.Element());
        rows.push_back({label, value->ToDisplayText()});
    }
    return rows;
}

} // namespace zev
