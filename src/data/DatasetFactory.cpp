/*
 * Maps each of the five type constants to a new empty content of its subclass; any other value
 * yields nullptr, which callers must check before use.
 */
#include "data/DatasetData.h"
#include "data/DatasetTypes.h"
#include "data/ListData.h"
#include "data/SpecData.h"
#include "data/TabData.h"
#include "data/UtabData.h"
#include "data/ValData.h"

namespace zev {

std::unique_ptr<CDatasetData> CreateData(int type)
{
    switch (type) {
    case TypeSpec:
        return std::make_unique<CSpecData>();
    case TypeTab:
        return std::make_unique<CTabData>();
    case TypeList:
        return std::make_unique<CListData>();
    case TypeVal:
        return std::make_unique<CValData>();
    case TypeUtab:
        return std::make_unique<CUtabData>();
    default:
        return nullptr;
    }
}

} // namespace zev
