#pragma once

#include "data/exchange/ExportChoices.h"
#include "data/exchange/ExportOptions.h"

#include <QLocale>

#include <vector>

namespace zev {

// The format page of the CSV import and of the export: the choice lists and
// the current item of each. The spreadsheet export has no column separator;
// the CSV import has no output format.
class ExchangeFormatForm {
public:
    enum class Use { CsvImport, TextExport, SheetExport };

    ExchangeFormatForm(Use use, const ExportOptions& options, const QLocale& locale = QLocale::system());

    bool ShowsSeparator() const { return m_use != Use::SheetExport; }
    bool ShowsOutputFormat() const { return m_use != Use::CsvImport; }

    const std::vector<ExportChoice>& Separators() const { return m_separators; }
    const std::vector<ExportChoice>& DecimalPoints() const { return m_decimalPoints; }
    const std::vector<ExportChoice>& DateTimes() const { return m_dateTimes; }
    const std::vector<ExportChoice>& OutputFormats() const { return m_outputFormats; }

    // Current items; an index outside a list is ignored.
    int separator = 0;
    int decimalPoint = 0;
    int dateTime = 0;
    int outputFormat = 0;

    // The options with the current items (the target kept from the options given).
    ExportOptions Options() const;
    // The separator, decimal point and date format they stand for.
    ExchangeFormat Format() const { return Options().Effective(m_locale); }

private:
    Use m_use;
    ExportOptions m_options;
    QLocale m_locale;
    std::vector<ExportChoice> m_separators;
    std::vector<ExportChoice> m_decimalPoints;
    std::vector<ExportChoice> m_dateTimes;
    std::vector<ExportChoice> m_outputFormats;
};

} // namespace zev
