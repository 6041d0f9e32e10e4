// The parameter part of an export block read back into a content.
#include "data/DatasetData.h"

#include "config/FieldValue.h"
#include "data/DatasetLabels.h"
#include "data/DatasetParameterTable.h"
#include "data/DatasetTypes.h"
#include "data/ExchangeFormat.h"

#include <cmath>
#include <limits>

namespace zev {
namespace {

// What the export writes empty for an absent cable or antenna is read back
// as the instrument sends it: the name "noData", the date "01.01.01".
const QString kNoData = QStringLiteral("noData");
const QString kNoCalibrationDate = QStringLiteral("01.01.01");

// The two accessories whose empty name cell is read back as noData.
bool IsAbsentName(int label)
{
    return label == label::CableName || label == label::AntennaName;
}

// Only these dates turn an empty cell into the placeholder; an empty date of any other parameter
// fails the import.
bool IsCalibrationDateOfAbsent(int label)
{
    return label == label::CableCalibrationDate || label == label::AntennaCalibrationDate;
}

bool ImportValue(FieldValue& value, int label, const QStringList& items, const ExchangeFormat& format)
{
    if (value.Kind() == FieldKind::Text) {
        // A text may hold the separator itself; its items belong together.
        const QString text = items.join(format.separator);
        return value.SetFromText(text.isEmpty() && IsAbsentName(label) ? kNoData : text);
    }
    // A non-text value takes only the first item, and the items after it must form an empty line,
    // so a value split by the separator is refused rather than cut.
    if (!IsEmptyLine(items.mid(1)))
        return false;
    const QString item = items.value(0).trimmed();
    switch (value.Kind()) {
    case FieldKind::Real: {
        float number = 0.0f;
        if (!ParseFloatItem(format, item, number))
            return false;
        static_cast<RealValue&>(value).SetValue(number);
        return true;
    }
    case FieldKind::Frequency: {
        double number = 0.0;
        // Infinite and NaN frequencies are refused even when the number format parses them.
        if (!format.ParseNumber(item, number) || !std::isfinite(number))
            return false;
        static_cast<FrequencyValue&>(value).SetValue(number);
        return true;
    }
    case FieldKind::Date:
        if (item.isEmpty())
            return IsCalibrationDateOfAbsent(label) && value.SetFromText(kNoCalibrationDate);
        // Export dates are converted back to the instrument's date form before parsing.
        return value.SetFromText(format.DateToInstrument(item));
    case FieldKind::Enum:
        if (label == label::Unit) {
            QString keyword = item;
            // The export shows unit labels, so the two special characters are mapped back to the
            // keyword spelling: dBµV/m becomes dBuV/m and W/m² becomes W/m^2.
            keyword.replace(QChar(0x00B2), QLatin1String("^2")).replace(QChar(0x00B5), QLatin1Char('u'));
            return value.SetFromText(keyword);
        }
        return value.SetFromText(item);
    default:
        return value.SetFromText(item);
    }
}

} // namespace

bool CDatasetData::ParseImportParameters(int version, ImportRows& rows)
{
    // The export writes the newest layout only.
    if (version != kNewestDatasetVersion)
        return false;
    m_version = version;
    const int type = TypeMask();
    for (const DatasetParameterRow& row : DatasetParameterTable()) {
        // The skipped rows mirror what the export writes: no legacy rows, and the comment, which
        // follows the parameters after an empty line.
        if (!row.Carries(type) || row.endVersion != 0 || row.label == label::Comment)
            continue;
        QStringList items;
        // Each line must carry the expected label in table order; a missing or misplaced line
        // fails the whole block.
        if (!rows.NextLabelled(ExportLabel(row.label, QString()), items))
            return false;
        FieldValue& value = m_parameters.Ensure(row.label);
        if (!ImportValue(value, row.label, items, rows.Format()))
            return false;
        // A block of another type is refused, so the type-specific rows that follow are never read
        // by the wrong subclass.
        if (row.label == label::DatasetType && value.ToText() != KeywordOfType(type))
            return false;
    }
    QStringList comment;
    return rows.NextEmpty() && rows.NextLabelled(ExportLabel(label::Comment, QString()), comment)
           && ImportValue(m_parameters.Ensure(label::Comment), label::Comment, comment, rows.Format());
}

} // namespace zev
