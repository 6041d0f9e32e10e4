#pragma once

#include "config/FieldDescriptor.h"

#include <span>

namespace zev {

// One parameter that a dataset can carry: which types carry it, from which
// dataset version on, up to which version (0: still carried) and the text a
// dataset of an older version receives instead.
struct DatasetParameterRow {
    int label = 0;
    int typeMask = 0;
    int firstVersion = 1;
    int endVersion = 0;
    const char* defaultText = nullptr;

    const FieldDescriptor& Element() const;
    bool Carries(int type) const { return (typeMask & type) != 0; }
    // Present in the instrument text of this version (legacy rows included).
    bool InVersion(int version) const
    {
        return version >= firstVersion && (endVersion == 0 || version < endVersion);
    }
};

// The 49 rows in the order of the instrument text, the export and the grid.
std::span<const DatasetParameterRow> DatasetParameterTable();

// Number of rows that carry the type in the newest version (no legacy rows).
int ParameterCountOfType(int type);

} // namespace zev
