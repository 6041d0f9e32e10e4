/*
 * Turns stored export options into the current item of each choice list and back: the constructor
 * looks up each option's value in its list, and Options writes the chosen values over a copy of
 * the options it was given.
 */
#include "database/ExchangeFormatForm.h"

namespace zev {
namespace {

int IndexOf(const std::vector<ExportChoice>& choices, const QString& value)
{
    for (std::size_t i = 0; i < choices.size(); ++i) {
        if (choices[i].value == value)
            return int(i);
    }
    // A value not in the list falls back to the first item, so an unknown stored option shows as
    // item 0.
    return 0;
}

QString ValueAt(const std::vector<ExportChoice>& choices, int index)
{
    // An index outside the list gives an empty value.
    return index >= 0 && index < int(choices.size()) ? choices[std::size_t(index)].value : QString();
}

} // namespace

ExchangeFormatForm::ExchangeFormatForm(Use use, const ExportOptions& options, const QLocale& locale)
    : m_use(use), m_options(options), m_locale(locale), m_separators(SeparatorChoices(locale)),
      m_decimalPoints(DecimalPointChoices(locale)), m_dateTimes(DateTimeChoices()),
      m_outputFormats(OutputFormatChoices())
{
    separator = IndexOf(m_separators, options.columnSeparator);
    decimalPoint = IndexOf(m_decimalPoints, options.decimalPoint);
    dateTime = IndexOf(m_dateTimes, options.dateFormat);
    // outputFormat is set by position, 1 for multiple files, not looked up by value like the other
    // items.
    outputFormat = options.multipleFiles ? 1 : 0;
}

ExportOptions ExchangeFormatForm::Options() const
{
    ExportOptions options = m_options;
    options.toSpreadsheet = m_use == Use::SheetExport;
    // The spreadsheet page has no separator: the stored one stays.
    if (ShowsSeparator())
        options.columnSeparator = ValueAt(m_separators, separator);
    options.decimalPoint = ValueAt(m_decimalPoints, decimalPoint);
    options.dateFormat = ValueAt(m_dateTimes, dateTime);
    // A time format is set only together with a date format; an empty date choice clears both.
    options.timeFormat = options.dateFormat.isEmpty() ? QString() : QLatin1String(kDefaultTimeFormat);
    if (ShowsOutputFormat())
        options.multipleFiles = ValueAt(m_outputFormats, outputFormat) == QLatin1String("1");
    return options;
}

} // namespace zev
