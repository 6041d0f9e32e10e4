#include "data/exchange/ExportChoices.h"

#include "data/exchange/ExportOptions.h"

#include <QCoreApplication>

namespace zev {
namespace {

QString Shown(const QString& separator)
{
    return separator == QLatin1String("\t") ? QCoreApplication::translate("zev", "Tabulator") : separator;
}

} // namespace

std::vector<ExportChoice> SeparatorChoices(const QLocale& locale)
{
    return {{QCoreApplication::translate("zev", "System setting (%1)").arg(Shown(SystemListSeparator(locale))), QString()},
            {QCoreApplication::translate("zev", "Comma"), QStringLiteral(",")},
            {QCoreApplication::translate("zev", "Semicolon"), QStringLiteral(";")},
            {QCoreApplication::translate("zev", "Tabulator"), QStringLiteral("\t")}};
}

std::vector<ExportChoice> DecimalPointChoices(const QLocale& locale)
{
    return {{QCoreApplication::translate("zev", "System setting (%1)").arg(SystemDecimalPoint(locale)), QString()},
            {QCoreApplication::translate("zev", "Comma"), QStringLiteral(",")},
            {QCoreApplication::translate("zev", "Point"), QStringLiteral(".")}};
}

std::vector<ExportChoice> DateTimeChoices()
{
    const QString time = QLatin1String(kDefaultTimeFormat);
    std::vector<ExportChoice> choices{
        {QCoreApplication::translate("zev", "Default setting (%1 %2)").arg(QLatin1String(kDefaultDateFormat), time), QString()}};
    for (const QString& date : ExportDateFormats())
        choices.push_back({date + QLatin1Char(' ') + time, date});
    return choices;
}

std::vector<ExportChoice> OutputFormatChoices()
{
    return {{QCoreApplication::translate("zev", "Create single file"), QStringLiteral("0")},
            {QCoreApplication::translate("zev", "Create separate files for each dataset"), QStringLiteral("1")}};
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
