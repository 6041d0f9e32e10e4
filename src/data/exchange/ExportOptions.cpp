#include "data/exchange/ExportOptions.h"

#include "config/FieldText.h"
#include "core/SettingsKeys.h"

#include <QSettings>

namespace zev {
namespace {

QString Key(const char* name)
{
    return QLatin1String(settings::ExportSection) + QLatin1Char('/') + QLatin1String(name);
}

} // namespace

ExportOptions ExportOptions::Load(const QSettings& store)
{
    ExportOptions options;
    options.toSpreadsheet = store.value(Key(settings::ExportToExcel), 0).toInt() != 0;
    options.columnSeparator = store.value(Key(settings::ColumnSeparator)).toString();
    options.decimalPoint = store.value(Key(settings::DecimalPoint)).toString();
    options.dateFormat = store.value(Key(settings::DateFormat)).toString();
    options.timeFormat = store.value(Key(settings::TimeFormat)).toString();
    options.multipleFiles = store.value(Key(settings::MultipleFiles), 0).toInt() != 0;
    return options;
}

void ExportOptions::Save(QSettings& store) const
{
    store.setValue(Key(settings::ExportToExcel), toSpreadsheet ? 1 : 0);
    store.setValue(Key(settings::ColumnSeparator), columnSeparator);
    store.setValue(Key(settings::DecimalPoint), decimalPoint);
    store.setValue(Key(settings::DateFormat), dateFormat);
    store.setValue(Key(settings::TimeFormat), timeFormat);
    store.setValue(Key(settings::MultipleFiles), multipleFiles ? 1 : 0);
}

ExchangeFormat ExportOptions::Effective(const QLocale& locale) const
{
    ExchangeFormat format;
    format.separator = columnSeparator.isEmpty() ? SystemListSeparator(locale) : columnSeparator;
    format.decimalPoint = decimalPoint.isEmpty() ? SystemDecimalPoint(locale) : decimalPoint;
    // A stored format the reader could not follow falls back to the default.
    format.dateFormat = ExportDateFormats().contains(dateFormat) ? dateFormat : QLatin1String(kDefaultDateFormat);
    return format;
}

const QStringList& ExportDateFormats()
{
    static const QStringList formats{QStringLiteral("MM/DD/YYYY"), QStringLiteral("MM/DD/YY"),
                                     QStringLiteral("DD.MM.YYYY"), QStringLiteral("DD.MM.YY"),
                                     QStringLiteral("YYYY-MM-DD"), QStringLiteral("YY-MM-DD")};
    return formats;
}

void ApplyDateFormatSetting(const QSettings& store)
{
    FieldDisplaySettings display = DisplaySettings();
    display.dateFormat = ExportOptions::Load(store).Effective().dateFormat;
    SetDisplaySettings(display);
}

QString SystemDecimalPoint(const QLocale& locale)
{
    return locale.decimalPoint();
}

QString SystemListSeparator(const QLocale& locale)
{
    return locale.decimalPoint() == QLatin1String(",") ? QStringLiteral(";") : QStringLiteral(",");
}

} // namespace zev
