#pragma once

#include "config/FieldText.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace zev {

class CDatasetData;
class DateValue;
struct FieldDescriptor;

// How values are written to and read from export files: the column separator
// between the items of a line, the decimal point of numbers and the date
// format ("MM/DD/YYYY", "MM/DD/YY", "DD.MM.YYYY", "DD.MM.YY", "YYYY-MM-DD" or
// "YY-MM-DD"). Times are always HH:MM:SS.
// One item of an export line as the dataset gives it: a text, a number in
// the precision of its element (32-bit float or 64-bit double), or a date.
// The text export writes each item in the chosen format; the spreadsheet
// export writes numbers and dates as cells of their own kind.
class ExportItem {
public:
    enum class Kind { Text, Number, Date, Time };

    // Labels, keywords and names are texts.
    ExportItem(QString text) : m_text(std::move(text)) {} // NOLINT(google-explicit-constructor)

    static ExportItem Real(double value) { return ExportItem(value, NumberPrecision::Float); }
    static ExportItem Frequency(double value) { return ExportItem(value, NumberPrecision::Double); }
    static ExportItem Whole(std::int64_t value) { return ExportItem(double(value), NumberPrecision::Double); }
    // A date with a two-digit year (0..99, years of this century).
    static ExportItem Date(int day, int month, int year);
    // A time of day, written HH:MM:SS.
    static ExportItem Time(int hours, int minutes, int seconds);
    // A keyword that stands for a number ("0.96" seconds, "16" averages):
    // texts keep it as the instrument writes it, a spreadsheet holds the
    // number.
    static ExportItem NumberKeyword(const QString& keyword, double value);

    Kind ItemKind() const { return m_kind; }
    const QString& Text() const { return m_text; }
    double Number() const { return m_number; }
    NumberPrecision Precision() const { return m_precision; }
    int Day() const { return m_day; }
    int Month() const { return m_month; }
    int Year() const { return m_year; }
    int Hours() const { return m_day; }
    int Minutes() const { return m_month; }
    int Seconds() const { return m_year; }
    // A text that a spreadsheet holds as the number Number().
    bool IsNumberKeyword() const { return m_numberKeyword; }

private:
    ExportItem(double value, NumberPrecision precision)
        : m_kind(Kind::Number), m_number(value), m_precision(precision)
    {
    }

    Kind m_kind = Kind::Text;
    QString m_text;
    double m_number = 0.0;
    NumberPrecision m_precision = NumberPrecision::Double;
    int m_day = 0;
    int m_month = 0;
    int m_year = 0;
    bool m_numberKeyword = false;
};
using ExportLine = std::vector<ExportItem>;

struct ExchangeFormat {
    QString separator = QStringLiteral(",");
    QString decimalPoint = QStringLiteral(".");
    QString dateFormat = QStringLiteral("MM/DD/YYYY");

    // The exact text form of a number (the shortest "%g" form of at least six
    // significant digits that reads back to the same value in the element's
    // precision) with the decimal point replaced.
    QString Number(double value, NumberPrecision precision) const;
    // Reads a number written by Number; false when it is not one.
    bool ParseNumber(const QString& text, double& value) const;
    QString Date(const DateValue& date) const;
    // The instrument form "DD.MM.YY" of a date in this format; empty when the
    // text does not follow the format.
    QString DateToInstrument(const QString& text) const;

    // The text of one item, and of a whole line with the separator between
    // its items.
    QString ItemText(const ExportItem& item) const;
    QString LineText(const ExportLine& items) const;
    // Appends the line's text to `text` (the bulk path of the text export).
    void AppendLine(QString& text, const ExportLine& items) const;
};

// Receives the lines of an export, one list of items per line.
class ExportRowSink {
public:
    virtual ~ExportRowSink() = default;
    virtual void Row(const ExportLine& items) = 0;
    void EmptyRow() { Row(ExportLine()); }
};

// The lines of one block of an import file, split into items, read in order.
class ImportRows {
public:
    ImportRows(std::vector<QStringList> lines, ExchangeFormat format);

    const ExchangeFormat& Format() const { return m_format; }
    bool AtEnd() const { return m_next >= m_lines.size(); }
    // The next line, any content.
    bool Next(QStringList& items);
    // The next line must be empty.
    bool NextEmpty();
    // The next line must start with the label (compared up to its unit in
    // brackets, which depends on the unit row read later); its items after
    // the label.
    bool NextLabelled(const QString& label, QStringList& values);
    // The next line if it is not empty (records end at an empty line or at
    // the end of the block).
    bool NextRecord(QStringList& items);
    // A line "label S value" with one value; the value.
    bool NextValue(int label, QString& value);
    // True when only empty lines remain.
    bool OnlyEmptyLinesLeft() const;

private:
    std::vector<QStringList> m_lines;
    ExchangeFormat m_format;
    std::size_t m_next = 0;
};

// True when a line holds no item or only empty items.
bool IsEmptyLine(const QStringList& items);

// The display label of a unit keyword ("dBuV/m" shown "dBµV/m", "A" shown "mA").
QString UnitDisplayLabel(const QString& unitKeyword);

// Export label number n with its unit: the element's own unit, or the display
// label of the dataset's unit.
QString ExportLabel(int label, const QString& unitKeyword);

// V(x) of a parameter: the export item of the parameter of that label, with
// the "noData" rules applied (an empty text); empty when the content lacks it.
ExportItem ExportParameterItem(const CDatasetData& content, int label);
// The same as text in the format.
QString ExportParameterText(const CDatasetData& content, int label, const ExchangeFormat& format);

// The keyword of an index, empty when out of range.
QString KeywordText(const FieldDescriptor& element, int index);
// The index of a keyword (trimmed, case-insensitive); -1 when unknown.
int KeywordIndex(const FieldDescriptor& element, const QString& text);

// Item readers of the import: a number in the float range, a keyword index of
// the element, a whole number within a range.
bool ParseFloatItem(const ExchangeFormat& format, const QString& text, float& value);
bool ParseKeywordItem(const FieldDescriptor& element, const QString& text, std::int32_t& index);
bool ParseWholeItem(const QString& text, std::int64_t minimum, std::int64_t maximum, std::int32_t& value);

// Items 2 to 5 of a sub-dataset block: version, parameters, comment and the
// type block of the content.
void WriteExportBlock(const CDatasetData& content, ExportRowSink& out);

} // namespace zev
