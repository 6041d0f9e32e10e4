// The unit setting: the instrument expresses its levels in the new unit, and
// its Y-scale reference keeps standing for the same field strength, so the
// display scale follows a unit change.
#include "LiveSweep.h"
#include "SimExtension.h"
#include "SimInstrument.h"

#include <cmath>

namespace {

constexpr int kInvalidRange = 404;

QString Number(double value)
{
    return QString::number(value, 'g', 12);
}

void RegisterUnit(SimInstrument& sim)
{
    sim.Register("UNIT", [&sim](const SimRequest& r) {
        const QString unit = r.parameters.trimmed();
        double probe = 0.0;
        if (!SimFieldOfLevel(0.0, unit, probe))
            return Error(kInvalidRange);
        const QString previous = sim.store.value(QStringLiteral("UNIT"), QStringLiteral("V/m"));
        bool ok = false;
        const double reference = sim.store.value(QStringLiteral("Y_REF")).toDouble(&ok);
        double field = 0.0;
        if (ok && SimFieldOfLevel(reference, previous, field)) {
            // Two decimals, as the instrument shows its reference.
            const double converted = std::round(SimLevelInUnit(field, unit) * 100.0) / 100.0;
            sim.store.insert(QStringLiteral("Y_REF"), Number(converted));
        }
        sim.store.insert(QStringLiteral("UNIT"), unit);
        return SimReply{};
    });
}

const SimExtensionRegistrar registrar({
    QStringLiteral("unit"),
    {},
    RegisterUnit,
    QString(),
    nullptr,
});

} // namespace
