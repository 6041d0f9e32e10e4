/*
 * Simulates the instrument's live measurement data: a sweep counter driven by elapsed time and
 * paused by HOLD, and answers to SPEC?, TAB?, VAL? and UTAB? built from pseudo-noise keyed on the
 * sweep number, so queries within one sweep see the same values. Levels are computed as field
 * strength in V/m and converted with SimLevelInUnit to the unit stored under UNIT; SimFieldOfLevel
 * converts back. The service and cell-name tables are the objects selected in the shared config
 * store. One LiveContext, shared by every handler, holds the clock, the per-code UMTS selection
 * and the VAL? answer count.
 */
#include "LiveSweep.h"

#include "SimConfigStore.h"
#include "SimExtension.h"
#include "SimInstrument.h"

#include <QElapsedTimer>
#include <QHash>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

constexpr int kMaxPoints = 2001;
constexpr double kNoiseFloorVm = 2e-4;
constexpr double kFreeSpaceImpedance = 376.73;
// Reference field of the "%" unit (exposure relative to a limit).
constexpr double kPercentReferenceVm = 61.0;

QString Number(double value)
{
    return QString::number(value, 'g', 7);
}

// Deterministic jitter in [-1, 1] from a sweep number and an index.
double Jitter(long long sweep, long long index)
{
    unsigned long long x = (unsigned long long)(sweep * 7919 + index * 104729 + 12345);
    x ^= x >> 13;
    x *= 0x9E3779B97F4A7C15ULL;
    x ^= x >> 29;
    // x % 20001 lies in 0..20000, so the result runs from -1.0 to 1.0 in steps of 0.0001, and the
    // same pair always gives the same value.
    return double(x % 20001) / 10000.0 - 1.0;
}

// Live data layout: 1 for firmware 1.4, 2 and 3 (same live layout) later.
int LiveVersion(const QString& firmware)
{
    // The first character is dropped before the version: "V1.4.2" gives major 1, minor 4 and
    // layout 1, while "V1.5" or "V2.0" give layout 2. An unparsable string reads as 0.0 and gives
    // layout 2.
    const QStringList parts = firmware.mid(1).split('.');
    const int major = parts.value(0).toInt();
    const int minor = parts.value(1).toInt();
    return (major == 1 && minor < 5) ? 1 : 2;
}

// The sweep counter: counts whole sweep times of running (not held) time.
class SweepClock {
public:
    // The sweep time is at least 1 ms, so the division below cannot be by zero. A fixed value of 0
    // or more freezes the counter; the option default of -1 lets it run.
    SweepClock(int sweepMs, long long fixed) : m_sweepMs(std::max(sweepMs, 1)), m_fixed(fixed)
    {
        m_clock.start();
    }

    long long Counter() const
    {
        if (m_fixed >= 0)
            return m_fixed;
        // With 400 ms sweeps and 1250 ms of running time the counter is 3.
        return RunningMs() / m_sweepMs;
    }
    void SetHold(bool hold)
    {
        // A repeated ON or OFF does nothing, so one pause is never added twice.
        if (hold == m_held)
            return;
        if (hold)
            m_heldAt = m_clock.elapsed();
        else
            m_pausedMs += m_clock.elapsed() - m_heldAt;
        m_held = hold;
    }
    int SweepMs() const { return m_sweepMs; }

private:
    long long RunningMs() const
    {
        // While held, time stands still at the moment of the hold.
        const long long now = m_held ? m_heldAt : m_clock.elapsed();
        return now - m_pausedMs;
    }

    QElapsedTimer m_clock;
    int m_sweepMs;
    long long m_fixed;
    bool m_held = false;
    long long m_heldAt = 0;
    long long m_pausedMs = 0;
};

struct LiveContext {
    SimInstrument& sim;
    SweepClock clock;
    // Codes missing from the map count as selected.
    QHash<int, bool> codeSelected; // UMTS scrambling code -> selected
    int valAnswers = 0;            // "VAL?" answers so far (for --value-schedule)
};

double StoreNumber(const SimInstrument& sim, const char* name, double fallback)
{
    bool ok = false;
    const double value = sim.store.value(QString::fromLatin1(name)).toDouble(&ok);
    // The fallback is used when the setting is absent or not a number.
    return ok ? value : fallback;
}

QString Unit(const SimInstrument& sim)
{
    return sim.store.value(QStringLiteral("UNIT"), QStringLiteral("V/m"));
}

// Flags of the data: averaging ("AV" until the averages are complete) and overdrive.
QString AverageFlag(const LiveContext& live)
{
    const double averages = StoreNumber(live.sim, "N_AVG", 16);
    // With N_AVG absent the flag is "AV" for sweeps 0 to 15 and "OK" from 16 on; with
    // --sweep-fixed it never changes.
    return live.clock.Counter() >= averages ? QStringLiteral("OK") : QStringLiteral("AV");
}

QString OverdriveFlag(const LiveContext& live)
{
    return live.sim.Options().IsSet("overdrive") ? QStringLiteral("OV") : QStringLiteral("OK");
}

const StoredObject* SelectedObject(int table)
{
    std::shared_ptr<SimConfigStore> store = SharedConfigStore();
    // The selection is 1-based; a value of 0, one past the table, or an object with empty text
    // means nothing is selected.
    const int selection = store->selection[table];
    if (selection < 1 || selection > store->objects[table].size())
        return nullptr;
    const StoredObject& object = store->objects[table][selection - 1];
    return object.text.isEmpty() ? nullptr : &object;
}

QString SpecAnswer(LiveContext& live)
{
    const SimInstrument& sim = live.sim;
    const double fmin = StoreNumber(sim, "F_MIN", 1e8);
    const double fmax = std::max(StoreNumber(sim, "F_MAX", 3e9), fmin);
    const double rbw = std::max(StoreNumber(sim, "RBW", 1e5), 1.0);
    // One point per RBW, coarser when the span would need too many.
    double step = rbw;
    // For 100 MHz to 3 GHz at 100 kHz RBW the span would need 29001 points, so the step becomes
    // 2.9e9/2000 = 1.45 MHz and the count 2001.
    if ((fmax - fmin) / step + 1 > kMaxPoints)
        step = (fmax - fmin) / (kMaxPoints - 1);
    // The 1e-9 keeps a quotient such as 1999.9999999 from losing its last point.
    const int count = int(std::floor((fmax - fmin) / step + 1e-9)) + 1;
    const long long sweep = live.clock.Counter();
    const std::vector<double> field = SimSpectrumField(fmin, step, count, SimCarriersFor(fmin, fmax), sweep);
    const QString unit = Unit(sim);
    QStringList fields;
    // Layout 2 puts "1" and both flags first; then come the step, the point count and one level
    // per point.
    if (LiveVersion(sim.Options().firmware) >= 2)
        fields << QStringLiteral("1") << AverageFlag(live) << OverdriveFlag(live);
    fields << Number(step) << QString::number(count);
    for (double value : field)
        fields << Number(SimLevelInUnit(value, unit));
    return fields.join(',');
}

QString TabAnswer(LiveContext& live)
{
    const StoredObject* table = SelectedObject(2);
    const std::vector<SimService> services = table ? SimParseServiceTable(table->text) : std::vector<SimService>{};
    const long long sweep = live.clock.Counter();
    const QString unit = Unit(live.sim);
    const bool v2 = LiveVersion(live.sim.Options().firmware) >= 2;
    double powerSum = 0.0;
    QStringList groups;
    // With --tab-split-bands every service is measured in two bands of the
    // same name (lower and upper half), as tables with split services give.
    const bool split = live.sim.Options().IsSet("tab-split-bands");
    int rows = 0;
    for (size_t i = 0; i < services.size(); ++i) {
        // The i-th service gets 0.05*(i+1) V/m within ±5%, so the third is about 0.15 V/m.
        const double field = 0.05 * double(i + 1) * (1.0 + 0.05 * Jitter(sweep, static_cast<long long>(i)));
        const double middle = (services[i].low + services[i].high) / 2.0;
        const int parts = split ? 2 : 1;
        for (int part = 0; part < parts; ++part) {
            // When split, the lower half carries 0.6 of the service field and the upper half 0.8,
            // each as its own row.
            const double bandField = split ? field * (part == 0 ? 0.6 : 0.8) : field;
            const double low = split && part == 1 ? middle : services[i].low;
            const double high = split && part == 0 ? middle : services[i].high;
            powerSum += bandField * bandField;
            groups << Number(SimLevelInUnit(bandField, unit));
            if (v2)
                groups << QStringLiteral("OK");
            groups << services[i].name << Number(low) << Number(high);
            ++rows;
        }
    }
    const double others = 0.01 * (1.0 + 0.1 * Jitter(sweep, 999));
    powerSum += others * others;
    // The total is the root of the summed squares of every row and of the roughly 0.01 V/m
    // "others" level.
    const double total = std::sqrt(powerSum);
    QStringList fields;
    if (v2) {
        fields << QStringLiteral("1") << AverageFlag(live) << OverdriveFlag(live) << Number(SimLevelInUnit(total, unit))
               << QStringLiteral("OK") << Number(SimLevelInUnit(others, unit)) << QStringLiteral("OK");
    } else {
        fields << Number(SimLevelInUnit(total, unit)) << Number(SimLevelInUnit(others, unit));
    }
    // The row count follows the head fields, then four fields per row, or five in layout 2 with
    // its flag.
    fields << QString::number(rows);
    return (fields + groups).join(',');
}

QString ValAnswer(LiveContext& live)
{
    const long long sweep = live.clock.Counter();
    // A slowly varying level with some noise, centred on 0.3 V/m, unless a
    // schedule gives the level of each answer.
    double field = 0.3 * (1.0 + 0.2 * std::sin(double(sweep) / 5.0) + 0.03 * Jitter(sweep, 1));
    const QStringList schedule = live.sim.Options().Value(QStringLiteral("value-schedule")).split(',', Qt::SkipEmptyParts);
    if (!schedule.isEmpty())
        field = schedule.value(std::min<qsizetype>(live.valAnswers, schedule.size() - 1)).toDouble();
    ++live.valAnswers;
    const QString value = Number(SimLevelInUnit(field, Unit(live.sim)));
    if (LiveVersion(live.sim.Options().firmware) >= 2)
        return QStringList{QStringLiteral("1"), AverageFlag(live), OverdriveFlag(live), value, QStringLiteral("OK")}.join(',');
    return value;
}

// Cell names "code,name" lines after the head line of a cell-name table text.
QHash<int, QString> CellNames()
{
    QHash<int, QString> names;
    const StoredObject* table = SelectedObject(3);
    if (!table)
        return names;
    // The head line is skipped, names are cut to 15 characters, and a later line with the same
    // code replaces an earlier one.
    const QStringList lines = table->text.split(Cr(), Qt::SkipEmptyParts);
    for (int i = 1; i < lines.size(); ++i) {
        const QStringList parts = lines[i].split(',');
        if (parts.size() >= 2)
            names.insert(parts[0].toInt(), parts[1].left(15));
    }
    return names;
}

QString UtabAnswer(LiveContext& live)
{
    // A selection sent with "UMTS_SCR_SEL code,Yes|No" is kept per code.
    const QStringList selection = live.sim.store.value(QStringLiteral("UMTS_SCR_SEL")).split(',');
    if (selection.size() == 2)
        live.codeSelected.insert(selection[0].toInt(), selection[1] == QLatin1String("Yes"));
    const QHash<int, QString> names = CellNames();
    // Codes 17, 244 and 301 are always present, plus every named cell not already among them.
    QList<int> codes = {17, 244, 301};
    for (auto it = names.begin(); it != names.end(); ++it) {
        if (!codes.contains(it.key()))
            codes << it.key();
    }
    // --utab-codes N finds N codes (none for 0), spread over 0..511.
    if (live.sim.Options().IsSet("utab-codes")) {
        const int count = std::clamp(live.sim.Options().Value("utab-codes").toInt(), 0, 512);
        codes.clear();
        for (int i = 0; i < count; ++i)
            codes << (i * 37 + 17) % 512;
    }
    std::sort(codes.begin(), codes.end());
    const long long sweep = live.clock.Counter();
    const QString unit = Unit(live.sim);
    double power = 0.0;
    double powerMax = 0.0;
    double powerAll = 0.0;
    QStringList cells;
    for (int i = 0; i < codes.size(); ++i) {
        const int code = codes[i];
        // Pilots of 0.1 to 0.3 V/m, in the range of the spectrum's carriers.
        const double level = 0.1 * double(1 + i % 3);
        const double field = level * (1.0 + 0.1 * Jitter(sweep, code));
        const double fieldMax = level * 1.1;
        const bool selected = live.codeSelected.value(code, true);
        // Unselected codes still appear, marked "No", and still count in powerAll, but they stay
        // out of the total and its maximum.
        if (selected) {
            power += field * field;
            powerMax += fieldMax * fieldMax;
        }
        powerAll += field * field;
        cells << QString::number(code) << Number(SimLevelInUnit(field, unit)) << Number(SimLevelInUnit(fieldMax, unit))
              << names.value(code) << (selected ? QStringLiteral("Yes") : QStringLiteral("No"));
    }
    // The whole channel carries more than its pilots.
    const double analog = std::max(1.25 * std::sqrt(powerAll), 0.05) * (1.0 + 0.05 * Jitter(sweep, 7));
    const QString total = Number(SimLevelInUnit(std::sqrt(power), unit));
    const QString totalMax = Number(SimLevelInUnit(std::sqrt(powerMax), unit));
    const QString analogText = Number(SimLevelInUnit(analog, unit));
    const QString analogMax = Number(SimLevelInUnit(analog * 1.2, unit));
    QStringList fields;
    if (LiveVersion(live.sim.Options().firmware) >= 2)
        fields << AverageFlag(live) << OverdriveFlag(live) << total << totalMax << analogText << QStringLiteral("OK")
               << analogMax << QStringLiteral("OK");
    else
        fields << total << totalMax << analogText << analogMax;
    // The code count follows the head fields, then five fields per cell: code, level, maximum,
    // name and selection.
    fields << QString::number(codes.size());
    return (fields + cells).join(',');
}

void RegisterLiveSweep(SimInstrument& sim)
{
    const SimOptions& options = sim.Options();
    // Every handler holds the same LiveContext through the shared_ptr; the sweep time defaults to
    // 400 ms and a fixed counter of -1 means running.
    auto live = std::make_shared<LiveContext>(LiveContext{
        sim, SweepClock(options.Value("sweep-ms", "400").toInt(), options.Value("sweep-fixed", "-1").toLongLong()), {}});
    // HOLD starts OFF, matching the clock, which starts unheld.
    sim.store.insert(QStringLiteral("HOLD"), QStringLiteral("OFF"));
    sim.Register(QStringLiteral("HOLD"), [live](const SimRequest& r) {
        if (r.parameters != QLatin1String("ON") && r.parameters != QLatin1String("OFF"))
            return Error(402);
        live->sim.store.insert(QStringLiteral("HOLD"), r.parameters);
        // HOLD ON pauses the sweep counter as well as storing the text.
        live->clock.SetHold(r.parameters == QLatin1String("ON"));
        return SimReply{};
    });
    sim.Register(QStringLiteral("HOLD?"), [live](const SimRequest&) {
        return Answer(live->sim.store.value(QStringLiteral("HOLD")));
    });
    sim.Register(QStringLiteral("SWP_COUNT?"), [live](const SimRequest&) {
        return Answer(QString::number(live->clock.Counter()));
    });
    sim.Register(QStringLiteral("SWP_TIME?"), [live](const SimRequest&) {
        return Answer(Number(live->clock.SweepMs() / 1000.0));
    });
    sim.Register(QStringLiteral("AVG_PROG?"), [live](const SimRequest&) {
        const double averages = std::max(StoreNumber(live->sim, "N_AVG", 16), 1.0);
        // The percentage of N_AVG sweeps done, capped at 100 and truncated: 5 of 16 gives 31.
        const double progress = std::min(100.0, 100.0 * double(live->clock.Counter()) / averages);
        return Answer(QString::number(int(progress)));
    });
    sim.Register(QStringLiteral("AVG_FLAG?"), [live](const SimRequest&) { return Answer(AverageFlag(*live)); });
    sim.Register(QStringLiteral("OVL_FLAG?"), [live](const SimRequest&) { return Answer(OverdriveFlag(*live)); });
    // The data queries answer in every mode: a query that was sent just
    // before a mode change still gets its (then stale) answer.
    const std::pair<const char*, QString (*)(LiveContext&)> queries[] = {
        {"SPEC?", SpecAnswer}, {"TAB?", TabAnswer}, {"VAL?", ValAnswer}, {"UTAB?", UtabAnswer}};
    for (const auto& [name, answer] : queries) {
        sim.Register(QString::fromLatin1(name), [live, answer](const SimRequest&) { return Answer(answer(*live)); });
    }
}

const SimExtensionRegistrar registrar({
    QStringLiteral("live"),
    {
        QCommandLineOption(QStringLiteral("sweep-ms"), QStringLiteral("Sweep time in milliseconds (default 400)."), QStringLiteral("MS")),
        QCommandLineOption(QStringLiteral("sweep-fixed"), QStringLiteral("Keep the sweep counter at N."), QStringLiteral("N")),
        QCommandLineOption(QStringLiteral("overdrive"), QStringLiteral("Report overdrive in the live data.")),
        QCommandLineOption(QStringLiteral("tab-split-bands"), QStringLiteral("Measure every service of the live safety table in two bands of the same name.")),
        QCommandLineOption(QStringLiteral("utab-codes"), QStringLiteral("Number of scrambling codes the live UMTS table finds (default: 3 and the named cells)."), QStringLiteral("N")),
    },
    RegisterLiveSweep,
    QString(),
    nullptr,
});

} // namespace

double SimLevelInUnit(double fieldVm, const QString& unit)
{
    // Clamping to 1e-12 keeps the logarithms finite for zero or negative fields.
    const double field = std::max(fieldVm, 1e-12);
    const double power = field * field / kFreeSpaceImpedance; // W/m^2
    const double db = 20.0 * std::log10(field);
    // For 1 V/m: 0 dBV/m, 120 dBuV/m, about 0.00265 W/m^2 and about 4.24 dBm; an unknown unit
    // returns the V/m value unchanged.
    if (unit == QLatin1String("V/m"))
        return field;
    if (unit == QLatin1String("A/m") || unit == QLatin1String("A"))
        return field / kFreeSpaceImpedance;
    if (unit == QLatin1String("W/m^2"))
        return power;
    if (unit == QLatin1String("W/cm^2"))
        return power / 1e4;
    // The percentage is a power ratio: 61 V/m gives 100 and 30.5 V/m gives 25.
    if (unit == QLatin1String("%"))
        return 100.0 * field * field / (kPercentReferenceVm * kPercentReferenceVm);
    if (unit == QLatin1String("dBV/m") || unit == QLatin1String("dBV"))
        return db;
    if (unit == QLatin1String("dBmV/m") || unit == QLatin1String("dBmV"))
        return db + 60.0;
    if (unit == QLatin1String("dBuV/m") || unit == QLatin1String("dBuV"))
        return db + 120.0;
    if (unit == QLatin1String("dBA/m"))
        return 20.0 * std::log10(field / kFreeSpaceImpedance);
    if (unit == QLatin1String("dBm"))
        return 10.0 * std::log10(power * 1e3);
    return field;
}

bool SimFieldOfLevel(double level, const QString& unit, double& fieldVm)
{
    const auto fromDb = [](double db) { return std::pow(10.0, db / 20.0); };
    // The inverse of SimLevelInUnit. An unknown unit returns false and leaves fieldVm untouched,
    // and negative power-type levels are taken as 0.
    if (unit == QLatin1String("V/m"))
        fieldVm = level;
    else if (unit == QLatin1String("A/m") || unit == QLatin1String("A"))
        fieldVm = level * kFreeSpaceImpedance;
    else if (unit == QLatin1String("W/m^2"))
        fieldVm = std::sqrt(std::max(level, 0.0) * kFreeSpaceImpedance);
    else if (unit == QLatin1String("W/cm^2"))
        fieldVm = std::sqrt(std::max(level, 0.0) * 1e4 * kFreeSpaceImpedance);
    else if (unit == QLatin1String("%"))
        fieldVm = kPercentReferenceVm * std::sqrt(std::max(level, 0.0) / 100.0);
    else if (unit == QLatin1String("dBV/m") || unit == QLatin1String("dBV"))
        fieldVm = fromDb(level);
    else if (unit == QLatin1String("dBmV/m") || unit == QLatin1String("dBmV"))
        fieldVm = fromDb(level - 60.0);
    else if (unit == QLatin1String("dBuV/m") || unit == QLatin1String("dBuV"))
        fieldVm = fromDb(level - 120.0);
    else if (unit == QLatin1String("dBA/m"))
        fieldVm = fromDb(level) * kFreeSpaceImpedance;
    else if (unit == QLatin1String("dBm"))
        fieldVm = std::sqrt(std::pow(10.0, level / 10.0) / 1e3 * kFreeSpaceImpedance);
    else
        return false;
    return true;
}

std::vector<SimCarrier> SimCarriersFor(double fmin, double fmax)
{
    const double span = fmax - fmin;
    // Three fixed carriers at 21%, 52% and 77% of the span, of 0.5, 0.2 and 0.08 V/m.
    return {{fmin + 0.21 * span, 0.5}, {fmin + 0.52 * span, 0.2}, {fmin + 0.77 * span, 0.08}};
}

std::vector<double> SimSpectrumField(double fmin, double step, int count, const std::vector<SimCarrier>& carriers,
                                     long long sweep)
{
    std::vector<double> field(size_t(std::max(count, 0)));
    // Each carrier spreads over a few points, so a peak has a shape to fit.
    const double width = 1.5 * step;
    for (int i = 0; i < count; ++i) {
        const double f = fmin + double(i) * step;
        // The noise floor is 0.2 mV/m ±30%, added as power to the carriers, with the root taken at
        // the end.
        double power = std::pow(kNoiseFloorVm * (1.0 + 0.3 * Jitter(sweep, i)), 2);
        for (const SimCarrier& carrier : carriers) {
            const double x = (f - carrier.frequency) / width;
            if (std::abs(x) < 8.0) {
                // The carrier's jitter is keyed on its frequency, so every point of one peak
                // scales the same way within a sweep.
                const double level = carrier.fieldVm * (1.0 + 0.02 * Jitter(sweep, static_cast<long long>(carrier.frequency)));
                power += level * level * std::exp(-x * x);
            }
        }
        field[size_t(i)] = std::sqrt(power);
    }
    return field;
}

std::vector<SimService> SimParseServiceTable(const QString& text)
{
    std::vector<SimService> services;
    const QStringList lines = text.split(Cr(), Qt::SkipEmptyParts);
    // The head line is skipped; a line needs at least low, high and name, and the name is cut to
    // 15 characters.
    for (int i = 1; i < lines.size(); ++i) {
        const QStringList parts = lines[i].split(',');
        if (parts.size() >= 3)
            services.push_back({parts[0].toDouble(), parts[1].toDouble(), parts[2].left(15)});
    }
    return services;
}
