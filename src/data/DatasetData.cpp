/*
 * Turns one sub-dataset's content to and from its file form and parses its parameters from
 * instrument text, all driven by the parameter table. Each walk visits only the rows that carry
 * the content's type and treats rows with a non-zero endVersion as legacy rows: their values are
 * read only to hand a flag to TakeLegacyFlag and never enter the parameter map. Rows introduced
 * after the content's version take their default text instead of consuming input. Writing stores
 * the newest dataset version and layout before the subclass's WriteSpecific, and reading checks
 * version, type keyword and layout before ReadSpecific. The static helpers bound the counts,
 * indexes and field totals that subclasses read.
 */
#include "data/DatasetData.h"

#include "config/ArchiveReader.h"
#include "config/ArchiveWriter.h"
#include "data/DatasetElements.h"
#include "data/DatasetHeader.h"
#include "data/DatasetLabels.h"
#include "data/DatasetParameterTable.h"
#include "data/DatasetTypes.h"
#include "data/FieldCursor.h"

namespace zev {
namespace {

// Layout number written after the parameters; the reader also accepts 1 and passes whichever it
// found to ReadSpecific.
constexpr std::uint32_t kNewestLayout = 2;

} // namespace

// Subclasses extend this with their own fields; the type masks are compared first, so contents of
// different types never compare equal even when their parameters match.
bool CDatasetData::IsEqual(const CDatasetData& other) const
{
    return TypeMask() == other.TypeMask() && m_parameters.IsEqual(other.m_parameters)
        && m_averageFlag == other.m_averageFlag && m_overdriveFlag == other.m_overdriveFlag;
}

void CDatasetData::TakeLegacyFlag(const FieldValue& value, int label)
{
    // Only enum values carry a keyword index; any other kind is ignored, as is any label other
    // than the two flags.
    if (value.Kind() != FieldKind::Enum)
        return;
    const int index = static_cast<const EnumValue&>(value).Index();
    if (label == label::AverageFlag)
        m_averageFlag = index;
    else if (label == label::OverdriveFlag)
        m_overdriveFlag = index;
}

QString CDatasetData::Comment() const
{
    return m_parameters.Text(label::Comment);
}

QDateTime CDatasetData::DateTime() const
{
    const auto* date = dynamic_cast<const DateValue*>(Parameter(label::Date));
    const auto* time = dynamic_cast<const TimeValue*>(Parameter(label::Time));
    // A missing date or time, or one of another value class (dynamic_cast yields null), gives a
    // null QDateTime rather than a partial one.
    if (date == nullptr || time == nullptr)
        return QDateTime();
    return MakeDatasetDateTime(QDate(2000 + date->Year(), date->Month(), date->Day()),
                               QTime(time->Hours(), time->Minutes(), time->Seconds()));
}

QString CDatasetData::UnitKeyword() const
{
    return m_parameters.Text(label::Unit);
}

bool CDatasetData::ParseParameters(FieldCursor& fields, const QString* comment)
{
    const int type = TypeMask();
    const auto rows = DatasetParameterTable();
    // The loop below starts at row 1 and skips the type row, so the type parameter is set here
    // from the content's own type.
    m_parameters.Ensure(label::DatasetType).SetFromText(KeywordOfType(type));
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const DatasetParameterRow& row = rows[i];
        if (!row.Carries(type))
            continue;
        // A legacy row consumes a field only when the content's version lies in its range, and its
        // value goes to TakeLegacyFlag rather than into the map.
        if (row.endVersion != 0) {
            if (row.InVersion(m_version)) {
                const auto legacy = MakeFieldValue(&row.Element());
                if (!fields.NextInto(*legacy))
                    return false;
                TakeLegacyFlag(*legacy, row.label);
            }
            continue;
        }
        FieldValue& value = m_parameters.Ensure(row.label);
        // A row introduced after this version has no field in the text, so it takes its default
        // and consumes nothing.
        if (m_version < row.firstVersion) {
            value.SetFromText(QLatin1String(row.defaultText));
            continue;
        }
        if (!fields.NextInto(value))
            return false;
        // The replacement happens after NextInto, so the instrument's own comment field is still
        // consumed and the fields after it stay aligned.
        if (row.label == label::Comment && comment != nullptr)
            static_cast<TextValue&>(value).SetText(*comment);
    }
    return true;
}

void CDatasetData::CreateDefaultParameters()
{
    const int type = TypeMask();
    for (const DatasetParameterRow& row : DatasetParameterTable()) {
        if (!row.Carries(type) || row.endVersion != 0)
            continue;
        // Rows without a default text are still entered in the map, so every carried parameter
        // exists afterwards.
        FieldValue& value = m_parameters.Ensure(row.label);
        if (row.defaultText != nullptr)
            value.SetFromText(QLatin1String(row.defaultText));
    }
    // Set after the loop so the type keyword wins over any default of the type row.
    m_parameters.Ensure(label::DatasetType).SetFromText(KeywordOfType(type));
    // The parameters now follow the newest layout, so the version is raised to match.
    m_version = kNewestDatasetVersion;
}

void CDatasetData::Serialize(ArchiveWriter& archive) const
{
    archive.WriteUInt32(kNewestDatasetVersion);
    const int type = TypeMask();
    for (const DatasetParameterRow& row : DatasetParameterTable()) {
        // Legacy rows are skipped because only the newest version is written and they belong to
        // older ones.
        if (!row.Carries(type) || row.endVersion != 0)
            continue;
        if (const FieldValue* value = m_parameters.Find(row.label)) {
            value->Serialize(archive);
        } else {
            // A parameter the content never received is written with its default.
            const auto fallback = MakeFieldValue(&row.Element());
            // The type row falls back to the keyword of the content's own type, so the reader's
            // type check accepts the result.
            if (row.label == label::DatasetType)
                fallback->SetFromText(KeywordOfType(type));
            else if (row.defaultText != nullptr)
                fallback->SetFromText(QLatin1String(row.defaultText));
            fallback->Serialize(archive);
        }
    }
    archive.WriteUInt32(kNewestLayout);
    WriteSpecific(archive);
}

void CDatasetData::Serialize(ArchiveReader& archive)
{
    const std::uint32_t version = archive.ReadUInt32();
    // Versions outside 1..newest are refused before anything depends on them; a stored 0, for
    // example, throws BadSchema.
    if (version < 1 || version > std::uint32_t(kNewestDatasetVersion))
        throw ArchiveError(ArchiveError::Cause::BadSchema, QStringLiteral("dataset version %1").arg(version));
    m_version = int(version);
    // Cleared so that parameters from an earlier read cannot survive into this one.
    m_parameters.Clear();
    const int type = TypeMask();
    for (const DatasetParameterRow& row : DatasetParameterTable()) {
        if (!row.Carries(type))
            continue;
        if (row.endVersion != 0) {
            if (row.InVersion(m_version)) {
                const auto legacy = MakeFieldValue(&row.Element());
                ReadElement(*legacy, archive);
                TakeLegacyFlag(*legacy, row.label);
            }
            continue;
        }
        FieldValue& value = m_parameters.Ensure(row.label);
        if (m_version < row.firstVersion)
            value.SetFromText(QLatin1String(row.defaultText));
        else
            ReadElement(value, archive);
    }
    // The stored type keyword must match the subclass doing the reading, or its type-specific part
    // would be read with the wrong layout.
    if (TypeFromKeyword(m_parameters.Text(label::DatasetType)) != type)
        throw ArchiveError(ArchiveError::Cause::BadClass, QStringLiteral("dataset of another type"));
    const std::uint32_t layout = archive.ReadUInt32();
    if (layout != 1 && layout != kNewestLayout)
        throw ArchiveError(ArchiveError::Cause::BadSchema, QStringLiteral("layout %1").arg(layout));
    ReadSpecific(archive, layout);
}

qsizetype CDatasetData::ReadItemCount(ArchiveReader& archive, qsizetype minimumItemSize)
{
    const std::uint32_t count = archive.ReadUInt32();
    // Widened to 64 bits so the product cannot overflow; 1000 items of at least 8 bytes need 8000
    // bytes, so with 4000 remaining the count is refused before any item is read.
    if (std::uint64_t(count) * std::uint64_t(minimumItemSize) > std::uint64_t(archive.Remaining()))
        throw ArchiveError(ArchiveError::Cause::EndOfFile, QStringLiteral("%1 items announced").arg(count));
    return qsizetype(count);
}

int CDatasetData::ReadFlag(ArchiveReader& archive, int keywordCount)
{
    const std::int32_t flag = archive.ReadInt32();
    // With keywordCount 3 only 0, 1 and 2 pass; a negative stored value is refused as well.
    if (flag < 0 || flag >= keywordCount)
        throw ArchiveError(ArchiveError::Cause::BadIndex, QStringLiteral("flag %1").arg(flag));
    return flag;
}

bool CDatasetData::FieldsHold(const FieldCursor& fields, std::int64_t count, int fieldsPerItem, bool exactly)
{
    if (count < 0)
        return false;
    // For example, 3 items of 2 fields need 6: with exactly set, 6 must remain; otherwise 6 or
    // more will do.
    const std::int64_t needed = count * fieldsPerItem;
    return exactly ? fields.Remaining() == needed : fields.Remaining() >= needed;
}

} // namespace zev
