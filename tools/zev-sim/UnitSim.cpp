// The unit setting: the instrument expresses its levels in the new unit, and
// its level settings (Y-scale reference, measurement range, threshold and
// their limits) keep standing for the same field strength, so the display
// scale and the limits follow a unit change.
#include "LiveSweep.h"
#include "SimExtension.h"
#include "SimInstrument.h"

#include <QStringList>

#include <cmath>

namespace {

constexpr int kInvalidRange = 404;

// Settings that hold a level, or two levels "low,high".
const char* const kLevelSettings[] = {"Y_REF", "MR", "MR_LIMITS", "THRESH", "THRESH_LIMITS"};

QString Number(double value)
{
    return QString::number(value, 'g', 12);
}

// A level of `from` in `to`: two decimals in a logarithmic unit, as the
// instrument shows its levels, four significant digits in a linear one.
// Empty when the text holds no level.
QString Converted(const QString& text, const QString& from, const QString& to)
{
    bool ok = false;
    const double level = text.trimmed().toDouble(&ok);
    double field = 0.0;
    if (!ok || !SimFieldOfLevel(level, from, field))
        return {};
    const double converted = SimLevelInUnit(field, to);
    if (to.startsWith(QLatin1String("dB")))
        return Number(std::round(converted * 100.0) / 100.0);
    return QString::number(converted, 'g', 4);
}

void RegisterUnit(SimInstrument& sim)
{
    sim.Register("UNIT", [&sim](const SimRequest& r) {
        const QString unit = r.parameters.trimmed();
        double probe = 0.0;
        if (!SimFieldOfLevel(0.0, unit, probe))
            return Error(kInvalidRange);
        const QString previous = sim.store.value(QStringLiteral("UNIT"), QStringLiteral("V/m"));
        for (const char* name : kLevelSettings) {
            const QString key = QString::fromLatin1(name);
            QStringList levels = sim.store.value(key).split(QLatin1Char(','));
            bool all = true;
            for (QString& level : levels) {
                level = Converted(level, previous, unit);
                all = all && !level.isEmpty();
            }
            if (all)
                sim.store.insert(key, levels.join(QLatin1Char(',')));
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
