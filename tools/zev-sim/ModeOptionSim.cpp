// The commands of the mode options: frequency settings kept consistent with
// each other and with the limits, full span and all services, the
// measurement-range search that runs for a while and refuses other commands
// meanwhile, and the UMTS scrambling-code selection.
#include "SimExtension.h"
#include "SimInstrument.h"

#include <QElapsedTimer>
#include <QStringList>

#include <cmath>
#include <memory>

namespace {

constexpr int kInvalidRange = 404;
constexpr int kMrSearchRunning = 421;

QString Number(double value)
{
    return QString::number(value, 'g', 12);
}

bool ReadNumber(const QString& text, double& value)
{
    bool ok = false;
    value = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(value);
}

// The low and high limit kept under `key` ("low,high").
bool Limits(const SimInstrument& sim, const QString& key, double& low, double& high)
{
    const QStringList parts = sim.store.value(key).split(',');
    return parts.size() == 2 && ReadNumber(parts[0], low) && ReadNumber(parts[1], high);
}

// ---- frequencies -------------------------------------------------------------

// The instrument keeps Fmin/Fmax and Fcent/Fspan as two views of one range.
void StoreRange(SimInstrument& sim, double fmin, double fmax)
{
    sim.store.insert("F_MIN", Number(fmin));
    sim.store.insert("F_MAX", Number(fmax));
    sim.store.insert("F_CENT", Number((fmin + fmax) / 2.0));
    sim.store.insert("F_SPAN", Number(fmax - fmin));
}

SimReply SetFrequency(SimInstrument& sim, const QString& name, const QString& parameters)
{
    double value = 0.0;
    double low = 0.0;
    double high = 0.0;
    if (!ReadNumber(parameters, value) || !Limits(sim, "F_LIMITS", low, high))
        return Error(kInvalidRange);
    // Time analysis and UMTS demodulation measure at the centre frequency
    // alone; only the spectrum range ties centre and span together.
    if (name == QLatin1String("F_CENT") && (sim.mode == QLatin1String("TIME") || sim.mode == QLatin1String("UMTS"))) {
        if (value < low || value > high)
            return Error(kInvalidRange);
        sim.store.insert("F_CENT", Number(value));
        return {};
    }
    double fmin = sim.store.value("F_MIN").toDouble();
    double fmax = sim.store.value("F_MAX").toDouble();
    const double centre = (fmin + fmax) / 2.0;
    const double span = fmax - fmin;
    if (name == QLatin1String("F_MIN")) {
        fmin = value;
    } else if (name == QLatin1String("F_MAX")) {
        fmax = value;
    } else if (name == QLatin1String("F_CENT")) {
        fmin = value - span / 2.0;
        fmax = value + span / 2.0;
    } else {
        fmin = centre - value / 2.0;
        fmax = centre + value / 2.0;
    }
    if (fmin < low || fmax > high || fmin >= fmax)
        return Error(kInvalidRange);
    StoreRange(sim, fmin, fmax);
    return {};
}

// A plain setting that must lie within the limits kept under `limitsKey`.
SimReply SetLimited(SimInstrument& sim, const QString& name, const QString& limitsKey, const QString& parameters)
{
    double value = 0.0;
    double low = 0.0;
    double high = 0.0;
    if (!ReadNumber(parameters, value) || !Limits(sim, limitsKey, low, high) || value < low || value > high)
        return Error(kInvalidRange);
    // The selected services form a range: the first never after the last.
    if ((name == QLatin1String("IE_MIN") && value > sim.store.value("IE_MAX").toDouble())
        || (name == QLatin1String("IE_MAX") && value < sim.store.value("IE_MIN").toDouble())) {
        return Error(kInvalidRange);
    }
    sim.store.insert(name, parameters.trimmed());
    return {};
}

// ---- measurement-range search -------------------------------------------------

struct MrSearchState {
    bool running = false;
    QElapsedTimer clock;
    QString outcome = QStringLiteral("OK");
};

void RegisterMrSearch(SimInstrument& sim)
{
    auto search = std::make_shared<MrSearchState>();
    const int durationMs = sim.Options().Value("mr-search-ms", "3000").toInt();
    const QString result = sim.Options().Value("mr-search-result", "OK");
    const QString range = sim.Options().Value("mr-search-range", "2");

    sim.Register("MR_SEARCH_AUTO", [search](const SimRequest& r) {
        const QString action = r.parameters.trimmed().toUpper();
        if (action == QLatin1String("START")) {
            search->running = true;
            search->clock.start();
        } else if (action == QLatin1String("STOP")) {
            search->running = false;
            search->outcome = QStringLiteral("OK");
        } else {
            return Error(kInvalidRange);
        }
        return SimReply{};
    });
    sim.Register("MR_SEARCH_AUTO?", [&sim, search, durationMs, result, range](const SimRequest&) {
        if (search->running && search->clock.elapsed() >= durationMs) {
            search->running = false;
            search->outcome = result;
            sim.store.insert("MR", range); // the range the search chose
        }
        return Answer(search->running ? QStringLiteral("BUSY") : search->outcome);
    });
    // While searching the instrument accepts nothing but the search commands.
    sim.AddGate([search](const SimRequest& r) {
        if (!search->running || r.name.startsWith(QLatin1String("MR_SEARCH_AUTO")))
            return 0;
        return kMrSearchRunning;
    });
}

// ---- UMTS scrambling-code selection --------------------------------------------

// The live table ("UTAB?") shows the selection kept under "UMTS_SCR_SEL" as
// "code,Yes|No", one code at a time. The instrument takes a selection only
// after a number of further table reads (--umts-select-lag), so a program
// has to read the table until it shows the change.
struct PendingSelection {
    QString selection;
    int queriesLeft = 0;
};

void RegisterUmtsSelection(SimInstrument& sim)
{
    const int lag = sim.Options().Value("umts-select-lag", "1").toInt();
    auto pending = std::make_shared<QList<PendingSelection>>();

    sim.Register("UMTS_SCR_SEL", [&sim, pending, lag](const SimRequest& r) {
        const QStringList parts = r.parameters.split(',');
        bool ok = false;
        const int code = parts.value(0).trimmed().toInt(&ok);
        const QString choice = parts.value(1).trimmed();
        if (parts.size() != 2 || !ok || code < 0 || code > 511
            || (choice != QLatin1String("Yes") && choice != QLatin1String("No"))) {
            return Error(kInvalidRange);
        }
        const QString selection = QString::number(code) + QLatin1Char(',') + choice;
        if (lag <= 0)
            sim.store.insert("UMTS_SCR_SEL", selection);
        else
            pending->append({selection, lag});
        return SimReply{};
    });
    // Each table read counts down the pending selections; the one that is
    // due shows from this read on.
    sim.AddGate([&sim, pending](const SimRequest& r) {
        if (r.name != QLatin1String("UTAB?") || pending->isEmpty())
            return 0;
        for (PendingSelection& p : *pending)
            --p.queriesLeft;
        if (pending->first().queriesLeft < 0)
            sim.store.insert("UMTS_SCR_SEL", pending->takeFirst().selection);
        return 0;
    });
}

// ---- buttons ---------------------------------------------------------------------

void RegisterSettings(SimInstrument& sim)
{
    for (const char* name : {"F_MIN", "F_MAX", "F_CENT", "F_SPAN"}) {
        const QString key = QString::fromLatin1(name);
        sim.Register(key, [&sim, key](const SimRequest& r) { return SetFrequency(sim, key, r.parameters); });
    }
    const char* const limited[][2] = {{"MR", "MR_LIMITS"}, {"RBW", "RBW_LIMITS"}, {"THRESH", "THRESH_LIMITS"},
                                      {"IE_MIN", "IE_LIMITS"}, {"IE_MAX", "IE_LIMITS"}};
    for (const auto& pair : limited) {
        const QString key = QString::fromLatin1(pair[0]);
        const QString limits = QString::fromLatin1(pair[1]);
        sim.Register(key, [&sim, key, limits](const SimRequest& r) { return SetLimited(sim, key, limits, r.parameters); });
    }
    sim.Register("F_FULL", [&sim](const SimRequest&) {
        double low = 0.0;
        double high = 0.0;
        if (!Limits(sim, "F_LIMITS", low, high))
            return Error(kInvalidRange);
        StoreRange(sim, low, high);
        return SimReply{};
    });
    sim.Register("IE_FULL", [&sim](const SimRequest&) {
        const QStringList limits = sim.store.value("IE_LIMITS").split(',');
        sim.store.insert("IE_MIN", limits.value(0));
        sim.store.insert("IE_MAX", limits.value(1));
        return SimReply{};
    });
}

const SimExtensionRegistrar registrar({
    QStringLiteral("mode-options"),
    {
        QCommandLineOption(QStringLiteral("mr-search-ms"), QStringLiteral("Duration of the measurement-range search (default 3000)."), QStringLiteral("MS")),
        QCommandLineOption(QStringLiteral("mr-search-result"), QStringLiteral("Outcome of the range search: OK or HIGH (default OK)."), QStringLiteral("RESULT")),
        QCommandLineOption(QStringLiteral("mr-search-range"), QStringLiteral("Measurement range the search chooses, in the unit (default 2)."), QStringLiteral("MR")),
        QCommandLineOption(QStringLiteral("umts-select-lag"), QStringLiteral("UTAB? queries before a code selection shows (default 1)."), QStringLiteral("N")),
    },
    [](SimInstrument& sim) {
        RegisterSettings(sim);
        RegisterMrSearch(sim);
        RegisterUmtsSelection(sim);
    },
    QString(),
    nullptr,
});

} // namespace
