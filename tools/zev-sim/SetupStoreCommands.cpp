// Setups kept by the instrument as the setup bar drives them ("SU_STORE",
// "SU_RECALL", "SU_DEFAULT"; "SU_LIST?" and "SU_CLR" live with the state and
// the transfer), and "DL_STORE", the instrument storing a record in its own
// memory, which fails once the memory is full.
#include "SimConfigStore.h"
#include "SimExtension.h"
#include "SimInstrument.h"

#include <QDateTime>

namespace {

constexpr int kInvalidRange = 404;
constexpr int kInvalidParameter = 402;

void RegisterSetupStoreCommands(SimInstrument& sim)
{
    std::shared_ptr<SimConfigStore> store = SharedConfigStore();
    const SimOptions& options = sim.Options();
    // Only an explicit setup-count rewrites all 20 slots, which replaces the factory setups. For
    // example, a count of 3 fills slots 1 to 3 as "Setup 1" to "Setup 3" at 09:00:00, 09:01:00 and
    // 09:02:00, and empties slots 4 to 20. A count of 0, a negative count or a non-number leaves
    // every slot empty.
    if (options.IsSet("setup-count")) {
        // Slots 1..N hold setups, the others are free.
        const int count = options.Value("setup-count").toInt();
        // Component slots in setup-data order: antenna 1, cable 1, standard 1, no service table
        // (0), cell-name table 1.
        const int keep[5] = {1, 1, 1, 0, 1};
        for (int i = 0; i < 20; ++i) {
            store->setups[i] = i < count ? StoredSetup{QStringLiteral("Setup %1").arg(i + 1), QStringLiteral("01.12.26"),
                                                      QStringLiteral("09:%1:00").arg(i, 2, 10, QLatin1Char('0')),
                                                      SetupDataFor(*store, keep), QString()}
                                         : StoredSetup();
        }
    }
    sim.Register("SU_STORE", [store, &sim](const SimRequest& r) {
        // Parameters are "slot,name", so "3,Roof East" stores slot 3 under the name "Roof East".
        // Without a comma, left(-1) would give the whole text, so the comma check is what rejects
        // it.
        const qsizetype comma = r.parameters.indexOf(',');
        bool ok = false;
        const int slot = r.parameters.left(comma).toInt(&ok);
        if (comma < 0 || !ok || slot < 1 || slot > 20)
            return Error(kInvalidRange);
        const QString name = r.parameters.mid(comma + 1);
        // A bad slot answers 404, but a name that is empty or longer than 15 characters answers
        // 402.
        if (name.isEmpty() || name.size() > 15)
            return Error(kInvalidParameter);
        const int keep[5] = {1, 1, 1, 0, 1};
        const QDateTime now = QDateTime::currentDateTime();
        // Stamps the setup with the current date and time and with the current mode, so that a
        // later recall switches back to that mode.
        store->setups[slot - 1] = {name, now.toString(QStringLiteral("dd.MM.yy")), now.toString(QStringLiteral("HH:mm:ss")),
                                   SetupDataFor(*store, keep), sim.mode};
        return SimReply{};
    });
    sim.Register("SU_RECALL", [store, &sim](const SimRequest& r) {
        bool ok = false;
        const int slot = r.parameters.toInt(&ok);
        // Recalling an empty slot is refused with the same range error as a slot outside 1 to 20.
        if (!ok || slot < 1 || slot > 20 || store->setups[slot - 1].IsEmpty())
            return Error(kInvalidRange);
        // Only the recalled slot number is recorded. The stored component data is not applied to
        // any settings here.
        sim.store.insert(QStringLiteral("RECALLED"), QString::number(slot));
        // The instrument measures in the mode the setup was stored in.
        if (!store->setups[slot - 1].mode.isEmpty())
            sim.mode = store->setups[slot - 1].mode;
        return SimReply{};
    });
    sim.Register("SU_DEFAULT", [&sim](const SimRequest&) {
        // RECALLED "0" marks the default setup, and the mode returns to spectrum.
        sim.store.insert(QStringLiteral("RECALLED"), QStringLiteral("0"));
        sim.mode = QStringLiteral("SPECTRUM");
        return SimReply{};
    });

    sim.Register("DATE", [&sim](const SimRequest& r) {
        // The date must parse as dd.MM.yy, so "31.02.26" is refused with 402. A valid date is kept
        // exactly as sent.
        if (!QDate::fromString(r.parameters, QStringLiteral("dd.MM.yy")).isValid())
            return Error(kInvalidParameter);
        sim.store.insert(QStringLiteral("DATE"), r.parameters);
        return SimReply{};
    });
    sim.Register("TIME", [&sim](const SimRequest& r) {
        // The time must parse as 24-hour HH:mm:ss. It is kept as sent, and the instrument clock is
        // not changed.
        if (!QTime::fromString(r.parameters, QStringLiteral("HH:mm:ss")).isValid())
            return Error(kInvalidParameter);
        sim.store.insert(QStringLiteral("TIME"), r.parameters);
        return SimReply{};
    });

    // The memory takes this many records, then refuses with the fault code.
    const int capacity = options.Value("store-capacity", "1000").toInt();
    const int fault = options.Value("store-fault", "414").toInt();
    // The counter lives in a shared object captured by the handler, so it persists across calls.
    // It counts only successful stores. With a capacity of 2, the third DL_STORE returns the fault
    // code, and a capacity of 0 refuses the first one.
    auto stored = std::make_shared<int>(0);
    sim.Register("DL_STORE", [capacity, fault, stored](const SimRequest&) {
        if (*stored >= capacity)
            return Error(fault);
        ++*stored;
        return SimReply{};
    });
}

// Has no run mode of its own: the flag is empty and the run function null.
const SimExtensionRegistrar registrar({
    QStringLiteral("setups-and-store"),
    {
        QCommandLineOption(QStringLiteral("setup-count"), QStringLiteral("Hold setups in slots 1 to N at start."), QStringLiteral("N")),
        QCommandLineOption(QStringLiteral("store-capacity"), QStringLiteral("DL_STORE fails after N stored records (default 1000)."), QStringLiteral("N")),
        QCommandLineOption(QStringLiteral("store-fault"), QStringLiteral("Error code of DL_STORE with the memory full: 414, 418 or 419 (default 414)."), QStringLiteral("CODE")),
        QCommandLineOption(QStringLiteral("value-schedule"), QStringLiteral("Field strengths in V/m that VAL? answers one after the other, the last one repeated (e.g. 0.5,0.5,0.001,0.5)."), QStringLiteral("LIST")),
    },
    RegisterSetupStoreCommands,
    QString(),
    nullptr,
});

} // namespace
