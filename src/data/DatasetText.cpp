/*
 * Parses the instrument's text forms: dataset list entries into a CDatasetHeader and dataset
 * bodies into a CDatasetData, walking the fields with a FieldCursor. ParseDatasetBody first reads
 * the type keyword with DatasetTypeOfText, creates the matching content, then runs
 * ParseDatasetText, which checks the type again before the parameters and the type-specific data
 * are parsed, in that order.
 */
#include "data/DatasetText.h"

#include "data/DatasetData.h"
#include "data/DatasetElements.h"
#include "data/DatasetHeader.h"
#include "data/DatasetLabels.h"
#include "data/DatasetTypes.h"
#include "data/FieldCursor.h"

namespace zev {
namespace {

constexpr int kShortHeaderFields = 4;
constexpr int kExtendedHeaderFields = 6;
// Versions 2 and 3 put three fields ahead of the type keyword that the
// program does not use.
constexpr int kLeadingFields = 3;

// Version 1 has nothing ahead of the type keyword; versions 2 and up skip three fields; 0 or below
// fails. An upper bound is checked only by ParseDatasetText.
bool SkipToType(FieldCursor& fields, int version)
{
    if (version <= 0)
        return false;
    return version < 2 || fields.Skip(kLeadingFields);
}

} // namespace

bool ParseHeaderLine(CDatasetHeader& header, const QString& text, bool extended)
{
    FieldCursor fields(text);
    // The field count must match exactly: 4 for the short form, 6 for the extended one.
    if (fields.Count() != (extended ? kExtendedHeaderFields : kShortHeaderFields))
        return false;
    if (header.HasSubDateTimes())
        return false;
    QStringView subField;
    // The extended form's first field is held back until the type is known, since its meaning
    // depends on the type.
    if (extended)
        fields.Next(subField);
    for (int label : {label::DatasetType, label::StoreMode, label::Date, label::Time}) {
        if (!fields.NextInto(header.Elements().Ensure(label)))
            return false;
    }
    FieldValue& sub = header.Elements().Ensure(label::Sub);
    // The short form carries no count, so one sub-dataset is assumed; the extended form may
    // overwrite it.
    sub.SetFromText(QStringLiteral("1"));
    if (extended) {
        // A LIST entry counts records in its first field, not sub-datasets;
        // a long list may hold more records than a sub-dataset count allows.
        std::int64_t records = 0;
        // For LIST the count only has to parse into a local and is then dropped, leaving Sub at 1;
        // for other types "3" gives Sub 3. A field that does not parse fails the line.
        if (header.Type() == TypeList ? !ParseCountField(subField, records) : !sub.SetFromText(subField.toString()))
            return false;
        QString comment;
        fields.NextText(comment);
        header.SetComment(comment);
    }
    header.SetSubCount(header.SubCount());
    return true;
}

bool ParseDatasetText(CDatasetData& content, const QString& text, int version, bool liveOnly, const QString* comment)
{
    // Live answers too are laid out by version, so an unknown one cannot be read.
    if (version <= 0 || version > kNewestDatasetVersion)
        return false;
    content.SetVersion(version);
    FieldCursor fields(text);
    if (!liveOnly) {
        // Live answers carry no leading fields, type keyword or parameters, so these steps run
        // only for stored bodies.
        if (!SkipToType(fields, version))
            return false;
        int type = 0;
        if (!fields.NextKeyword(*DatasetElement(label::DatasetType), type))
            return false;
        // The keyword index is turned back into a type, which must equal the content's own, so a
        // SPEC object refuses a TAB body.
        if (TypeFromKeyword(DatasetElement(label::DatasetType)->keywords[type]) != content.TypeMask())
            return false;
        if (!content.ParseParameters(fields, comment))
            return false;
    }
    return content.ParseData(fields, liveOnly);
}

int DatasetTypeOfText(const QString& text, int version)
{
    FieldCursor fields(text);
    if (!SkipToType(fields, version))
        return TypeNone;
    int index = 0;
    if (!fields.NextKeyword(*DatasetElement(label::DatasetType), index))
        return TypeNone;
    return TypeFromKeyword(DatasetElement(label::DatasetType)->keywords[index]);
}

std::unique_ptr<CDatasetData> ParseDatasetBody(const QString& text, int version, const QString* comment)
{
    // A null from CreateData or a failed parse both give nullptr, so callers never receive a
    // half-filled content.
    auto content = CreateData(DatasetTypeOfText(text, version));
    if (content == nullptr || !ParseDatasetText(*content, text, version, false, comment))
        return nullptr;
    return content;
}

} // namespace zev
