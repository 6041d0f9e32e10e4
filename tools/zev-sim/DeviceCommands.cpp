// Link control, identity and measurement-mode commands.
#include "SimInstrument.h"

#include <QStringList>

namespace {

constexpr int kInvalidParameter = 402;

// A setting whose parameter must be one of `choices`; stored for its query.
void RegisterChoice(SimInstrument& sim, const QString& name, const QStringList& choices, QString initial)
{
    // The initial value is stored first, so the query has an answer before any set. The handlers
    // capture sim by reference and need it to outlive them.
    sim.store.insert(name, initial);
    sim.Register(name, [&sim, name, choices](const SimRequest& r) {
        // Only an exact match counts: no trimming and no case folding, so "on" is rejected where
        // "ON" is accepted.
        if (!choices.contains(r.parameters))
            return Error(kInvalidParameter);
        sim.store.insert(name, r.parameters);
        return SimReply{};
    });
    sim.Register(name + QLatin1Char('?'), [&sim, name](const SimRequest&) { return Answer(sim.store.value(name)); });
}

} // namespace

void RegisterDeviceCommands(SimInstrument& sim)
{
    const QStringList onOff = {QStringLiteral("ON"), QStringLiteral("OFF")};

    sim.Register(QStringLiteral("REMOTE"), [&sim, onOff](const SimRequest& r) {
        if (!onOff.contains(r.parameters))
            return Error(kInvalidParameter);
        // Any accepted value other than "ON" means off.
        sim.remote = r.parameters == QLatin1String("ON");
        return SimReply{};
    });
    sim.Register(QStringLiteral("REMOTE?"), [&sim](const SimRequest&) {
        return Answer(sim.remote ? QStringLiteral("ON") : QStringLiteral("OFF"));
    });
    // The new speed applies from the next byte on; ";BAUD" is never answered.
    sim.Register(QStringLiteral("BAUD"), [&sim](const SimRequest& r) {
        // Only HIGH (230400) and LOW (115200) are accepted; the rate is just stored in sim.baud
        // here.
        if (r.parameters == QLatin1String("HIGH"))
            sim.baud = 230400;
        else if (r.parameters == QLatin1String("LOW"))
            sim.baud = 115200;
        else
            return Error(kInvalidParameter);
        return SimReply{};
    });

    // MODE takes one of four fixed names and MODE? returns the last one accepted.
    const QStringList modes = {QStringLiteral("SPECTRUM"), QStringLiteral("SAFETY"), QStringLiteral("TIME"),
                               QStringLiteral("UMTS")};
    sim.Register(QStringLiteral("MODE"), [&sim, modes](const SimRequest& r) {
        if (!modes.contains(r.parameters))
            return Error(kInvalidParameter);
        sim.mode = r.parameters;
        return SimReply{};
    });
    sim.Register(QStringLiteral("MODE?"), [&sim](const SimRequest&) { return Answer(sim.mode); });

    RegisterChoice(sim, QStringLiteral("ISO_MODE"), {QStringLiteral("UNI_ISO"), QStringLiteral("UNI_SINGLE")},
                   QStringLiteral("UNI_SINGLE"));
    RegisterChoice(sim, QStringLiteral("MEAS_RUN"), {QStringLiteral("START"), QStringLiteral("STOP")},
                   QStringLiteral("START"));
    // HOLD starts OFF here and keeps its setting only as text.
    RegisterChoice(sim, QStringLiteral("HOLD"), onOff, QStringLiteral("OFF"));

    sim.Register(QStringLiteral("DEV_INFO?"), [&sim](const SimRequest&) {
        const SimOptions& o = sim.Options();
        // Seven comma-separated fields; device type, serial and firmware come from the simulator
        // options and the other four are fixed text.
        return Answer(QStringList{QStringLiteral("ZEV"), o.deviceType, QStringLiteral("Tavomi Instruments"), o.serial,
                                  QStringLiteral("HW 2.1"), QStringLiteral("15.03.26"), o.firmware}
                          .join(QLatin1Char(',')));
    });
    sim.Register(QStringLiteral("DEV_ID?"), [&sim](const SimRequest&) {
        // With serial "1234" the answer is "ZEV-1234-0001".
        return Answer(QStringLiteral("ZEV-%1-0001").arg(sim.Options().serial));
    });
}
