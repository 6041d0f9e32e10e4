#include "data/exchange/ExportChoices.h"

#include "data/exchange/ExportOptions.h"

namespace zev {
namespace {

QString Shown(const QString& separator)
{
    return separator == QLatin1String("\t") ? QStringLiteral("Tabulator") : separator;
}

} // namespace

std::vector<ExportChoice> SeparatorChoices(const QLocale& locale)
{
    return {{QStringLiteral("System setting (%1)").arg(Shown(SystemListSeparator(locale))), QString()},
            {QStringLiteral("Comma"), QStringLiteral(",")},
            {QStringLiteral("Semicolon"), QStringLiteral(";")},
            {QStringLiteral("Tabulator"), QStringLiteral("\t")}};
}

std::vector<ExportChoice> DecimalPointChoices(const QLocale& locale)
{
    return {{QStringLiteral("System setting (%1)").arg(SystemDecimalPoint(locale)), QString()},
            {QStringLiteral("Comma"), QStringLiteral(",")},
            {QStringLiteral("Point"), QStringLiteral(".")}};
}

std::vector<ExportChoice> DateTimeChoices()
{
    const QString time = QLatin1String(kDefaultTimeFormat);
    std::vector<ExportChoice> choices{
        {QStringLiteral("Default setting (%1 %2)").arg(QLatin1String(kDefaultDateFormat), time), QString()}};
    for (const QString& date : ExportDateFormats())
        choices.push_back({date + QLatin1Char(' ') + time, date});
    return choices;
}

std::vector<ExportChoice> OutputFormatChoices()
{
    return {{QStringLiteral("Create single file"), QStringLiteral("0")},
            {QStringLiteral("Create separate files for each dataset"), QStringLiteral("1")}};
}

bool IsTextExportName(const QString& path)
{
    return path.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive)
           || path.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive);
}

bool IsSheetExportName(const QString& path)
{
    return path.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive);
}

bool IsZipName(const QString& path)
{
    return path.endsWith(QLatin1String(".zip"), Qt::CaseInsensitive);
}

} // namespace zev
