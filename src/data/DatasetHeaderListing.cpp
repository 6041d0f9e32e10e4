#include "data/DatasetHeaderListing.h"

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
        rows.push_back({ElementLabel(row.Element(), unit), value->ToDisplayText()});
    }
    return rows;
}

} // namespace zev
