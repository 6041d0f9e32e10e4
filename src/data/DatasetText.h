#pragma once

#include <QString>

#include <memory>

namespace zev {

class CDatasetData;
class CDatasetHeader;

// Fills a fresh header from a dataset list entry: the short form "TYPE,MODE,
// DD.MM.YY,HH:MM:SS" or, extended, "SUBS,TYPE,MODE,DATE,TIME,COMMENT". Fails
// on another number of fields, a rejected field or a header that already has
// sub-datasets.
bool ParseHeaderLine(CDatasetHeader& header, const QString& text, bool extended);

// Fills a fresh content object from a dataset body of the given dataset
// version (from the instrument's firmware; 0 fails). Without liveOnly the body
// carries (versions 2 and 3: three leading fields), the type keyword, which
// must name the content's type, and the parameters; a non-null comment
// replaces the comment field. With liveOnly the whole text is the
// type-specific part of a live answer.
bool ParseDatasetText(CDatasetData& content, const QString& text, int version, bool liveOnly,
                      const QString* comment = nullptr);

// The type named by a dataset body of that version; 0 when none.
int DatasetTypeOfText(const QString& text, int version);

// Creates the content of the type the body names and parses it; nullptr on
// failure.
std::unique_ptr<CDatasetData> ParseDatasetBody(const QString& text, int version, const QString* comment = nullptr);

} // namespace zev
