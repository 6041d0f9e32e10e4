#pragma once

#include <QString>

#include <vector>

namespace zev {

class CDatasetData;

// One row of a dataset's header listing: the parameter's label (its "%s"
// filled with the unit) and its display text.
struct HeaderListingRow {
    QString label;
    QString value;
};

// The parameters the content carries for its type and version, in the order
// of the dataset parameter table: what the general bar lists, copies and prints.
std::vector<HeaderListingRow> DatasetHeaderListing(const CDatasetData& content);

} // namespace zev
