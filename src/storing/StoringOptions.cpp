/*
 * Reads and writes the recording options in the settings store. Each value is read as text and
 * parsed; when it is missing or does not parse, the struct's default stays. Enumerated values
 * outside their two known values fall back to the first. Lengths and the start date are stored as
 * days with a fraction counted from 30.12.1899, converted through ToDayNumber and FromDayNumber.
 */
#include "storing/StoringOptions.h"

#include "core/SettingsKeys.h"

#include <QSettings>

#include <cmath>

namespace zev {
namespace {

constexpr double kSecondsPerDay = 86400.0;
const QDateTime& DayZero()
{
    // A function-local static, built once on first use.
    static const QDateTime zero(QDate(1899, 12, 30), QTime(0, 0));
    return zero;
}

QString Key(const char* name)
{
    return QStringLiteral("%1/%2").arg(QLatin1String(settings::StoringSection), QLatin1String(name));
}

int ReadInt(QSettings& store, const char* name, int fallback)
{
    bool ok = false;
    // Reading as text first means a value stored either as a number or as a string parses the same
    // way.
    const int value = store.value(Key(name)).toString().toInt(&ok);
    return ok ? value : fallback;
}

// A stored fraction of a day as whole seconds; the fallback when missing or negative.
qint64 ReadLength(QSettings& store, const char* name, qint64 fallback)
{
    bool ok = false;
    const double days = store.value(Key(name)).toString().toDouble(&ok);
    // A negative or infinite length, or text that is not a number, keeps the fallback.
    if (!ok || days < 0 || !std::isfinite(days))
        return fallback;
    // Example: 0.5 days gives 43200 seconds; rounding keeps a value like 0.000115740… days from
    // turning into 9 instead of 10 seconds.
    return qint64(std::llround(days * kSecondsPerDay));
}

} // namespace

const int StoringOptions::kRecordLimits[12] = {1, 2, 3, 5, 10, 20, 30, 50, 100, 300, 500, -1};

double ToDayNumber(const QDateTime& dateTime)
{
    return double(DayZero().secsTo(dateTime)) / kSecondsPerDay;
}

QDateTime FromDayNumber(double days)
{
    return DayZero().addSecs(qint64(std::llround(days * kSecondsPerDay)));
}

StoringOptions StoringOptions::Read(QSettings& store, const QDateTime& now)
{
    StoringOptions options;
    const int type = ReadInt(store, settings::StoringType, Conditional);
    // Any stored value other than TimeControlled reads as Conditional.
    options.storingType = type == TimeControlled ? TimeControlled : Conditional;
    options.asOftenAsPossible = ReadInt(store, settings::AsOftenAsPossible, 0) != 0;
    options.resolutionSeconds = ReadLength(store, settings::Resolution, options.resolutionSeconds);
    options.durationSeconds = ReadLength(store, settings::Duration, options.durationSeconds);
    bool ok = false;
    const double start = store.value(Key(settings::StartDate)).toString().toDouble(&ok);
    // A start of zero or less, or one that does not parse, reads as the given "now".
    options.startDate = ok && start > 0 ? FromDayNumber(start) : now;
    const int mode = ReadInt(store, settings::ConditionalMode, FirstOverThreshold);
    options.conditionalMode = mode == AllOverThreshold ? AllOverThreshold : FirstOverThreshold;
    const int limit = ReadInt(store, settings::NumberOfDatasets, -1);
    // Zero or a negative number reads as -1, "as many as possible".
    options.numberOfDatasets = limit >= 1 ? limit : -1;
    return options;
}

void StoringOptions::Write(QSettings& store) const
{
    store.setValue(Key(settings::StoringType), storingType);
    store.setValue(Key(settings::AsOftenAsPossible), asOftenAsPossible ? 1 : 0);
    // Seventeen significant digits let a double be read back exactly, so whole seconds survive the
    // round trip.
    store.setValue(Key(settings::Resolution), QString::number(double(resolutionSeconds) / kSecondsPerDay, 'g', 17));
    // An invalid start date is not written, so the value already in the store stays.
    if (startDate.isValid())
        store.setValue(Key(settings::StartDate), QString::number(ToDayNumber(startDate), 'g', 17));
    store.setValue(Key(settings::Duration), QString::number(double(durationSeconds) / kSecondsPerDay, 'g', 17));
    store.setValue(Key(settings::ConditionalMode), conditionalMode);
    store.setValue(Key(settings::NumberOfDatasets), numberOfDatasets);
}

} // namespace zev
