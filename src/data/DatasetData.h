#pragma once

#include "data/ParameterMap.h"

#include <QDateTime>
#include <QString>

#include <memory>

namespace zev {

class ArchiveReader;
class ArchiveWriter;
class ExportRowSink;
class FieldCursor;
class ImportRows;
struct ExchangeFormat;

// The content of one sub-dataset: its parameters (the rows of the parameter
// table that apply to its type and version), its dataset version and the
// type-specific fields and records of the subclasses.
class CDatasetData {
public:
    virtual ~CDatasetData() = default;

    // Same type, equal parameters, equal type-specific fields and records.
    virtual bool IsEqual(const CDatasetData& other) const;
    virtual std::unique_ptr<CDatasetData> Clone() const = 0;
    // Rows the spreadsheet export needs for this content.
    virtual int ExportRowCount() const = 0;
    virtual bool HasValueAbove(double threshold) const = 0;
    virtual int TypeMask() const = 0;
    virtual bool HasHistory() const { return false; }
    // Receives a version-1 "Average Flag" or "Overdrive Flag" parameter.
    virtual void TakeLegacyFlag(const FieldValue& value, int label);
    // The type-specific fields of instrument text, in the content's version.
    virtual bool ParseData(FieldCursor& fields, bool liveOnly) = 0;
    // Builds the content from a sub-dataset block of an export file, from
    // its "Dataset Type" line on (the layout WriteExportBlock writes).
    virtual bool ParseImport(int version, ImportRows& rows) = 0;
    // The type block of the export (text lines or spreadsheet rows alike).
    virtual void WriteText(ExportRowSink& out) const = 0;

    // File form: version, parameters, type-specific part. Writing always
    // produces the newest version; reading accepts every version and layout.
    // Reading throws ArchiveError on data that ends early or does not fit.
    void Serialize(ArchiveWriter& archive) const;
    void Serialize(ArchiveReader& archive);

    int Version() const { return m_version; }
    void SetVersion(int version) { m_version = version; }

    ParameterMap& Parameters() { return m_parameters; }
    const ParameterMap& Parameters() const { return m_parameters; }
    FieldValue* Parameter(int label) { return m_parameters.Find(label); }
    const FieldValue* Parameter(int label) const { return m_parameters.Find(label); }
    QString Comment() const;
    // Date (342) and time (343); a two-digit year counts from 2000.
    QDateTime DateTime() const;
    // The keyword of the "Unit" parameter, the unit of the values.
    QString UnitKeyword() const;

    // Average and overdrive flag of the whole content (keyword indexes).
    int AverageFlag() const { return m_averageFlag; }
    int OverdriveFlag() const { return m_overdriveFlag; }
    void SetAverageFlag(int flag) { m_averageFlag = flag; }
    void SetOverdriveFlag(int flag) { m_overdriveFlag = flag; }

    // Walks the parameter table for the type and version and takes the
    // parameters from the fields (the type, row 0, was read by the caller).
    // A non-null comment replaces the comment field.
    bool ParseParameters(FieldCursor& fields, const QString* comment);
    // Creates every parameter of the type in the newest version with its
    // default value, the type keyword set.
    void CreateDefaultParameters();
    // The parameter lines and the comment of an export block, in export order.
    bool ParseImportParameters(int version, ImportRows& rows);

protected:
    CDatasetData() = default;
    CDatasetData(const CDatasetData&) = default;
    CDatasetData& operator=(const CDatasetData&) = default;

    virtual void WriteSpecific(ArchiveWriter& archive) const = 0;
    virtual void ReadSpecific(ArchiveReader& archive, std::uint32_t layout) = 0;

    // Reads a DWORD count of items of at least minimumItemSize bytes each and
    // refuses counts the remaining data cannot hold.
    static qsizetype ReadItemCount(ArchiveReader& archive, qsizetype minimumItemSize);
    // Reads a keyword index stored as a DWORD, refusing indexes outside 0..count-1.
    static int ReadFlag(ArchiveReader& archive, int keywordCount);
    // Fields of a text after a count must hold exactly (or at least) this many.
    static bool FieldsHold(const FieldCursor& fields, std::int64_t count, int fieldsPerItem, bool exactly);

    ParameterMap m_parameters;
    int m_version = 0;
    int m_averageFlag = 0;
    int m_overdriveFlag = 0;
};

// A new empty content object of the type; nullptr for any other value.
std::unique_ptr<CDatasetData> CreateData(int type);

} // namespace zev
