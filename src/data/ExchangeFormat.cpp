/*
 * Turns dataset content into lines of a text exchange format and reads such lines back.
 * ExchangeFormat holds the separator, decimal point and date format; ExportItem keeps a typed
 * value (number, date, time or text), and the format turns it into text. ExportLabel takes a
 * line's label from the dataset element of that number or, for record fields, from the
 * RecordLabels table, putting the unit in place of "%s". WriteExportBlock writes the version line,
 * the current parameters of the content's type in table order, an empty row, the comment, and then
 * the content's own records. ImportRows walks lines already split into items, matching labels by
 * the part before the unit.
 */
#include "data/ExchangeFormat.h"

#include "config/FieldText.h"
#include "config/FieldValue.h"
#include "data/DatasetData.h"
#include "data/DatasetElements.h"
#include "data/DatasetLabels.h"
#include "data/DatasetParameterTable.h"
#include "data/DatasetTypes.h"

#include <QHash>

#include <cmath>
#include <limits>

namespace zev {
namespace {

// The parameter text that marks an absent value; it is exported as an empty item.
const QString kNoData = QStringLiteral("noData");

// Labels of the export lines that are no dataset parameters: text and unit
// ('H' hertz, 's' seconds, 'D' the dataset's unit, 0 none).
struct LabelText {
    const char* text;
    char unit;
};

// Several labels share a text such as "Value [%s]", so a line's label does not say by itself which
// field it holds. An entry is reached only when DatasetElement finds no element for the number.
const QHash<int, LabelText>& RecordLabels()
{
    static const QHash<int, LabelText> labels{
        {label::SpatialAverages, {"No. of SAVG:", 0}},
        {label::AverageFlag, {"Average Flag", 0}},
        {label::OverdriveFlag, {"Overdrive Flag", 0}},
        {label::FrequencyResolution, {"Frequency Resolution [%s]", 'H'}},
        {label::SpecFrequency, {"Frequency [%s]", 'H'}},
        {label::SpecValue, {"Value [%s]", 'D'}},
        {label::TotalValue, {"Total Value [%s]", 'D'}},
        {label::TotalNoiseFlag, {"Total Noise Flag", 0}},
        {label::OthersValue, {"Others Value [%s]", 'D'}},
        {label::OthersNoiseFlag, {"Other Noise Flag", 0}},
        {label::ServiceValue, {"Value [%s]", 'D'}},
        {label::ServiceNoiseFlag, {"Noise Flag", 0}},
        {label::ServiceName, {"Service Name", 0}},
        {label::LowerFrequency, {"Lower Frequency [%s]", 'H'}},
        {label::UpperFrequency, {"Upper Frequency [%s]", 'H'}},
        {label::TimeResolution, {"Time Resolution [%s]", 's'}},
        {label::ListValue, {"Value [%s]", 'D'}},
        {label::ListAverageFlag, {"Average Flag", 0}},
        {label::ListOverdriveFlag, {"Overdrive Flag", 0}},
        {label::ListNoiseFlag, {"Noise Flag", 0}},
        {label::ValValue, {"Value [%s]", 'D'}},
        {label::ValueNoiseFlag, {"Value Noise Flag", 0}},
        {label::UtabTotal, {"Total [%s]", 'D'}},
        {label::UtabTotalMax, {"Total Max [%s]", 'D'}},
        {label::UtabAnalog, {"Analog [%s]", 'D'}},
        {label::AnalogNoiseFlag, {"Analog Noise Flag", 0}},
        {label::UtabAnalogMax, {"Analog Max [%s]", 'D'}},
        {label::AnalogMaxNoiseFlag, {"Analog Max Noise Flag", 0}},
        {label::ScramblingCode, {"Scrambling Code", 0}},
        {label::CellValue, {"Value [%s]", 'D'}},
        {label::CellMaxValue, {"Maximum Value [%s]", 'D'}},
        {label::CellName, {"Cell", 0}},
        {label::CellSelected, {"Selected", 0}},
        {label::HistoryTime, {"Time [%s]", 's'}},
        {label::HistoryValue, {"Value [%s]", 'D'}},
        {label::HistoryAverageFlag, {"Average Flag", 0}},
        {label::HistoryOverdriveFlag, {"Overdrive Flag", 0}},
        {label::HistoryNoiseFlag, {"Noise Flag", 0}},
        {label::DatasetVersion, {"Dataset Version", 0}},
    };
    return labels;
}

// The label up to its unit in brackets; labels are compared on this part.
QString LabelStem(const QString& label)
{
    // "Frequency Resolution [Hz]" gives "Frequency Resolution"; without " [" the whole label is
    // trimmed, so labels match whatever unit they name.
    const qsizetype bracket = label.indexOf(QLatin1String(" ["));
    return (bracket < 0 ? label : label.left(bracket)).trimmed();
}

// The calibration date written empty when its cable or antenna is absent.
int NameOfCalibrationDate(int label)
{
    // Returns the name parameter whose noData value blanks this date; 0 for any other label.
    if (label == label::CableCalibrationDate)
        return label::CableName;
    if (label == label::AntennaCalibrationDate)
        return label::AntennaName;
    return 0;
}

} // namespace

ExportItem ExportItem::Date(int day, int month, int year)
{
    // Starts as an empty text item, then becomes a date with its parts kept as numbers.
    ExportItem item{QString()};
    item.m_kind = Kind::Date;
    item.m_day = day;
    item.m_month = month;
    item.m_year = year;
    return item;
}

ExportItem ExportItem::Time(int hours, int minutes, int seconds)
{
    ExportItem item{QString()};
    item.m_kind = Kind::Time;
    // A time's parts share the fields of a date's.
    item.m_day = hours;
    item.m_month = minutes;
    item.m_year = seconds;
    return item;
}

ExportItem ExportItem::NumberKeyword(const QString& keyword, double value)
{
    ExportItem item{keyword};
    item.m_number = value;
    item.m_numberKeyword = true;
    return item;
}

namespace {

// Appends the exact text of a number with the decimal point replaced. Runs
// once per value of a large export, so the digits go through a local buffer
// and never through a QString of their own.
void AppendNumber(QString& text, double value, NumberPrecision precision, const QString& decimalPoint)
{
    // FormatExactTo writes into the stack buffer and returns the end, so no heap text is made per
    // value.
    char buffer[kExactNumberChars];
    const char* end = FormatExactTo(buffer, value, precision);
    const qsizetype length = end - buffer;
    // A single ASCII decimal point is swapped in place: 3.25 with ',' gives "3,25".
    if (decimalPoint.size() == 1 && decimalPoint[0].unicode() < 0x80) {
        const char point = char(decimalPoint[0].unicode());
        if (point != '.') {
            for (char* c = buffer; c != end; ++c) {
                if (*c == '.')
                    *c = point;
            }
        }
        text.append(QLatin1StringView(buffer, length));
        return;
    }
    // A longer or non-ASCII decimal point needs QString's replace.
    text.append(QString::fromLatin1(buffer, length).replace(QLatin1Char('.'), decimalPoint));
}

} // namespace

QString ExchangeFormat::Number(double value, NumberPrecision precision) const
{
    QString text;
    AppendNumber(text, value, precision, decimalPoint);
    return text;
}

QString ExchangeFormat::ItemText(const ExportItem& item) const
{
    switch (item.ItemKind()) {
    case ExportItem::Kind::Number:
        return Number(item.Number(), item.Precision());
    case ExportItem::Kind::Date:
        return InstrumentDateToDisplay(item.Day(), item.Month(), item.Year(), dateFormat);
    case ExportItem::Kind::Time:
        // Each part has two digits: 9, 5 and 0 give "09:05:00".
        return QString::asprintf("%02d:%02d:%02d", item.Hours(), item.Minutes(), item.Seconds());
    case ExportItem::Kind::Text:
        break;
    }
    return item.Text();
}

void ExchangeFormat::AppendLine(QString& text, const ExportLine& items) const
{
    // A separator goes before every item but the first, so three items give two separators and an
    // empty line gives empty text.
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0)
            text += separator;
        const ExportItem& item = items[i];
        // Numbers go straight into the line's text; other kinds go through ItemText.
        if (item.ItemKind() == ExportItem::Kind::Number)
            AppendNumber(text, item.Number(), item.Precision(), decimalPoint);
        else
            text += ItemText(item);
    }
}

QString ExchangeFormat::LineText(const ExportLine& items) const
{
    QString text;
    AppendLine(text, items);
    return text;
}

bool ExchangeFormat::ParseNumber(const QString& text, double& value) const
{
    // Trims and maps the decimal point back to '.': " 3,25 " with ',' becomes "3.25" before
    // ParseRealText.
    QString plain = text.trimmed();
    if (decimalPoint != QLatin1String(".") && !decimalPoint.isEmpty())
        plain.replace(decimalPoint, QLatin1String("."));
    return ParseRealText(plain, value);
}

QString ExchangeFormat::Date(const DateValue& date) const
{
    return InstrumentDateToDisplay(date.Day(), date.Month(), date.Year(), dateFormat);
}

QString ExchangeFormat::DateToInstrument(const QString& text) const
{
    return DisplayDateToInstrument(text, dateFormat);
}

ImportRows::ImportRows(std::vector<QStringList> lines, ExchangeFormat format)
    : m_lines(std::move(lines)), m_format(std::move(format))
{
}

bool ImportRows::Next(QStringList& items)
{
    if (AtEnd())
        return false;
    // Copies the line and moves on; false at the end, with items left unchanged.
    items = m_lines[m_next++];
    return true;
}

bool ImportRows::NextEmpty()
{
    QStringList items;
    // The line is consumed even when it is not empty.
    return Next(items) && IsEmptyLine(items);
}

bool ImportRows::NextLabelled(const QString& label, QStringList& values)
{
    QStringList items;
    // Only stems are compared, so "Value [dBm]" matches "Value [V/m]". The line is consumed even
    // when the label differs.
    if (!Next(items) || items.isEmpty() || LabelStem(items.first()) != LabelStem(label))
        return false;
    values = items.mid(1);
    return true;
}

bool ImportRows::NextRecord(QStringList& items)
{
    // Stops at an empty line without consuming it, so a record block ends where its empty line is.
    if (AtEnd() || IsEmptyLine(m_lines[m_next]))
        return false;
    return Next(items);
}

bool ImportRows::NextValue(int label, QString& value)
{
    QStringList values;
    // The unit is irrelevant here because only the stem is compared. The value is the first item,
    // and true needs every later item to be blank: "Fmin [Hz]", "100", "" succeeds, while "Fmin
    // [Hz]", "100", "5" sets the value but returns false.
    if (!NextLabelled(ExportLabel(label, QString()), values) || values.isEmpty())
        return false;
    value = values.first();
    return IsEmptyLine(values.mid(1));
}

bool ImportRows::OnlyEmptyLinesLeft() const
{
    // Looks at the rest without moving the read position.
    for (std::size_t i = m_next; i < m_lines.size(); ++i) {
        if (!IsEmptyLine(m_lines[i]))
            return false;
    }
    return true;
}

bool IsEmptyLine(const QStringList& items)
{
    // Items of only whitespace count as empty, and so does a list with no items.
    for (const QString& item : items) {
        if (!item.trimmed().isEmpty())
            return false;
    }
    return true;
}

QString UnitDisplayLabel(const QString& unitKeyword)
{
    const FieldDescriptor* unit = DatasetElement(label::Unit);
    const qsizetype index = unit->keywords.indexOf(unitKeyword);
    // The display name at the keyword's index; an unknown keyword, or one without a display name,
    // is returned as it is.
    return index >= 0 && index < unit->displayNames.size() ? unit->displayNames[index] : unitKeyword;
}

QString ExportLabel(int number, const QString& unitKeyword)
{
    if (const FieldDescriptor* element = DatasetElement(number)) {
        // UnitMode::Caller elements show the dataset's unit; all other elements use their own
        // label.
        if (element->unitMode == UnitMode::Caller)
            return QString(element->labelFormat).replace(QLatin1String("%s"), UnitDisplayLabel(unitKeyword));
        return element->Label();
    }
    const auto it = RecordLabels().constFind(number);
    // A number with neither an element nor a record label gives an empty label.
    if (it == RecordLabels().constEnd())
        return QString();
    QString text = QLatin1String(it->text);
    switch (it->unit) {
    case 'H':
        // FrequencyResolution gives "Frequency Resolution [Hz]"; 'D' labels get the display name
        // of the dataset's unit.
        return text.replace(QLatin1String("%s"), QLatin1String("Hz"));
    case 's':
        return text.replace(QLatin1String("%s"), QLatin1String("s"));
    case 'D':
        return text.replace(QLatin1String("%s"), UnitDisplayLabel(unitKeyword));
    default:
        return text;
    }
}

ExportItem ExportParameterItem(const CDatasetData& content, int number)
{
    const FieldValue* value = content.Parameter(number);
    // A parameter the content lacks becomes an empty text item.
    if (value == nullptr)
        return QString();
    if (const int name = NameOfCalibrationDate(number)) {
        const FieldValue* nameValue = content.Parameter(name);
        // A cable or antenna calibration date is blanked when the name beside it is noData.
        if (nameValue != nullptr && nameValue->ToText() == kNoData)
            return QString();
    }
    // Typed values stay typed, so the format applies its decimal point and date format when
    // writing.
    switch (value->Kind()) {
    case FieldKind::Real:
        return ExportItem::Real(static_cast<const RealValue*>(value)->Value());
    case FieldKind::Frequency:
        return ExportItem::Frequency(static_cast<const FrequencyValue*>(value)->Value());
    case FieldKind::Date: {
        const auto* date = static_cast<const DateValue*>(value);
        return ExportItem::Date(date->Day(), date->Month(), date->Year());
    }
    case FieldKind::Time: {
        const auto* time = static_cast<const TimeValue*>(value);
        return ExportItem::Time(time->Hours(), time->Minutes(), time->Seconds());
    }
    case FieldKind::Enum: {
        // Keyword lists of numbers (averaging times, counts, scale ranges).
        const QString keyword = value->ToText();
        bool isNumber = false;
        const double number = keyword.toDouble(&isNumber);
        // A keyword such as "60" becomes a number item that keeps its keyword alongside 60.0;
        // other keywords fall through as text.
        if (isNumber && std::isfinite(number))
            return ExportItem::NumberKeyword(keyword, number);
        break;
    }
    default:
        break;
    }
    QString text = value->ToText();
    if (text == kNoData)
        return QString();
    if (number == label::Unit)
        text.replace(QLatin1String("^2"), QStringLiteral("\u00B2")).replace(QLatin1Char('u'), QChar(0x00B5));
    return text;
}

QString ExportParameterText(const CDatasetData& content, int number, const ExchangeFormat& format)
{
    return format.ItemText(ExportParameterItem(content, number));
}

QString KeywordText(const FieldDescriptor& element, int index)
{
    // An index outside the keyword list gives empty text.
    return index >= 0 && index < element.keywords.size() ? element.keywords[index] : QString();
}

int KeywordIndex(const FieldDescriptor& element, const QString& text)
{
    // Trimmed and case-insensitive; the first match wins and -1 means none.
    const QString wanted = text.trimmed().toUpper();
    for (qsizetype i = 0; i < element.keywords.size(); ++i) {
        if (element.keywords[i].toUpper() == wanted)
            return int(i);
    }
    return -1;
}

bool ParseFloatItem(const ExchangeFormat& format, const QString& text, float& value)
{
    double number = 0.0;
    // Magnitudes past the float range, such as 1e39, are refused rather than turned into an
    // infinity.
    if (!format.ParseNumber(text, number) || std::fabs(number) > double(std::numeric_limits<float>::max()))
        return false;
    value = float(number);
    return true;
}

bool ParseKeywordItem(const FieldDescriptor& element, const QString& text, std::int32_t& index)
{
    // On failure the index is left as it was.
    const int found = KeywordIndex(element, text);
    if (found < 0)
        return false;
    index = found;
    return true;
}

bool ParseWholeItem(const QString& text, std::int64_t minimum, std::int64_t maximum, std::int32_t& value)
{
    bool ok = false;
    // Both bounds are inclusive: with 0 and 10, " 7 " gives 7 and "11" fails with the value
    // unchanged.
    const qlonglong number = text.trimmed().toLongLong(&ok);
    if (!ok || number < minimum || number > maximum)
        return false;
    value = std::int32_t(number);
    return true;
}

void WriteExportBlock(const CDatasetData& content, ExportRowSink& out)
{
    const QString unit = content.UnitKeyword();
    const int type = content.TypeMask();
    // The version line always names the newest version, since every content object written to a
    // file has it.
    out.Row({ExportLabel(label::DatasetVersion, unit), ExportItem::Whole(kNewestDatasetVersion)});
    for (const DatasetParameterRow& row : DatasetParameterTable()) {
        // Skips rows of other types, legacy rows and the comment, which goes after the empty row.
        if (!row.Carries(type) || row.endVersion != 0 || row.label == label::Comment)
            continue;
        out.Row({ExportLabel(row.label, unit), ExportParameterItem(content, row.label)});
    }
    out.EmptyRow();
    out.Row({ExportLabel(label::Comment, unit), ExportParameterItem(content, label::Comment)});
    // The content's type-specific records follow the header part.
    content.WriteText(out);
}

} // namespace zev
