/*
 * Builds the rows and the clipboard text of the list page, one row per record of a list dataset.
 * Each row's time comes from the dataset's Time parameter plus the record index times the
 * resolution. The value goes through the page's ValueStyle, and the two status flags become
 * translated words.
 */
#include "remote/ListRows.h"

#include "config/FieldValue.h"
#include "data/DatasetElements.h"
#include "data/DatasetLabels.h"
#include "data/ListData.h"

#include <QCoreApplication>

#include <cmath>

namespace zev {
namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("zev", text);
}

// The number of tenths of a second in a day, 864000, used to wrap record times past midnight.
constexpr qint64 kTenthsPerDay = 24LL * 3600 * 10;

// "%f" without its trailing fractional zeros (and without a bare point).
QString TrimmedNumber(double value)
{
    // "%f" gives six decimals, so 0.96 becomes "0.960000" and trims to "0.96", and 120 trims to
    // "120".
    QString text = QString::asprintf("%f", value);
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    return text;
}

int StartSeconds(const CListData& list)
{
    const auto* time = dynamic_cast<const TimeValue*>(list.Parameter(label::Time));
    // A missing Time parameter, or one that is not a time, starts the list at 00:00:00.
    return time ? time->Hours() * 3600 + time->Minutes() * 60 + time->Seconds() : 0;
}

} // namespace

QString ListResolutionLabel(double seconds)
{
    // From 60 s on the value is shown in minutes: 120 gives "2 min" and 59 gives "59 s".
    const bool minutes = seconds >= 60.0;
    return Tr("Time Resolution:") + QLatin1Char(' ') + TrimmedNumber(minutes ? seconds / 60.0 : seconds)
        + QLatin1Char(' ') + (minutes ? QStringLiteral("min") : QStringLiteral("s"));
}

QStringList ListHeaders()
{
    return {Tr("Time"), Tr("Value"), Tr("Averaging"), Tr("Overdrive")};
}

QString ListRecordTime(int startSecondsOfDay, double resolution, std::size_t index)
{
    // The offset is rounded to whole tenths. For example, start 3600, resolution 0.96 and index 10
    // give 36000 + 96 tenths, shown as 01:00:09.6.
    qint64 tenths = qint64(startSecondsOfDay) * 10 + std::llround(double(index) * resolution * 10.0);
    tenths %= kTenthsPerDay;
    // A negative start leaves a negative remainder, so one day is added back.
    if (tenths < 0)
        tenths += kTenthsPerDay;
    const qint64 seconds = tenths / 10;
    return QString::asprintf("%02d:%02d:%02d.%d", int(seconds / 3600), int(seconds / 60 % 60), int(seconds % 60),
                             int(tenths % 10));
}

std::vector<DisplayRow> ListRows(const CListData& list, const ValueStyle& style)
{
    const int start = StartSeconds(list);
    std::vector<DisplayRow> rows;
    rows.reserve(list.Records().size());
    std::size_t index = 0;
    for (const ListRecord& record : list.Records()) {
        rows.push_back({{ListRecordTime(start, list.Resolution(), index++), style.Text(record.value, record.noiseFlag),
                         record.averageFlag == flag::Ok ? Tr("Completed") : Tr("Not complete"),
                         record.overdriveFlag == flag::Ov ? Tr("Yes") : Tr("No")}});
    }
    return rows;
}

QString ListClipboardText(const CListData& list, const ValueStyle& style)
{
    QString text = ListResolutionLabel(list.Resolution()) + QLatin1Char('\n');
    if (style.displayUnit == QLatin1String("%"))
        text += FieldText(list.Parameter(label::StandardName)) + QLatin1Char('\n');
    return text + TabSeparated(ListHeaders(), ListRows(list, style));
}

} // namespace zev
