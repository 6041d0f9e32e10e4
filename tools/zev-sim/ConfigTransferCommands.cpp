// Writing, clearing and checking the instrument's configuration store:
// object writes per slot, clear commands, setups with their component
// references, the setup check record and its repair.
#include "SimConfigStore.h"
#include "SimExtension.h"
#include "SimInstrument.h"

#include <QRegularExpression>
#include <QStringList>

#include <array>

namespace {

constexpr int kInvalidParameter = 402;
constexpr int kInvalidRange = 404;

// Splits "n,rest" into the slot and the rest; false when n is not 1..20.
bool SlotAndText(const QString& parameters, int& slot, QString& text)
{
    // Without a comma the whole string is the slot and the text is empty; "3,abc" gives slot 3 and
    // "abc", while "0,x" and "x,y" fail.
    const qsizetype comma = parameters.indexOf(QLatin1Char(','));
    bool ok = false;
    slot = (comma < 0 ? parameters : parameters.left(comma)).toInt(&ok);
    text = comma < 0 ? QString() : parameters.mid(comma + 1);
    return ok && slot >= 1 && slot <= 20;
}

// Check-record order of the components and the store table of each.
constexpr int kStoreTable[5] = {0, 1, 4, 2, 3};

// One component of a setup: the slot it points to in its store table and the long name it expects
// to find there.
struct SetupReference {
    int slot = 0;
    QString longName;
};

// Each '|'-separated part is a letter, a slot number and, after '=', a long name; the letter is
// skipped, so position alone decides the component. Components beyond the parts present keep slot
// 0 and an empty name.
std::array<SetupReference, 5> DecodeReferences(const QString& data)
{
    std::array<SetupReference, 5> refs;
    const QStringList parts = data.split(QLatin1Char('|'));
    for (int g = 0; g < 5 && g < parts.size(); ++g) {
        const qsizetype eq = parts[g].indexOf(QLatin1Char('='));
        refs[g].slot = parts[g].mid(1, eq - 1).toInt();
        refs[g].longName = eq < 0 ? QString() : parts[g].mid(eq + 1);
    }
    return refs;
}

QString EncodeReferences(const std::array<SetupReference, 5>& refs)
{
    // Letters in check-record order; slot 3 named "X" in the first position is written as "A3=X".
    static const char letters[5] = {'A', 'C', 'S', 'V', 'N'};
    QStringList parts;
    for (int g = 0; g < 5; ++g)
        parts << QStringLiteral("%1%2=%3").arg(QLatin1Char(letters[g])).arg(refs[g].slot).arg(refs[g].longName);
    return parts.join(QLatin1Char('|'));
}

// 27 tokens: name, an unused token, then per component: status, the slot
// the setup expects, the name it expects, the slot where that name is now
// (0 when nowhere), the name in the expected slot now.
QString CheckRecord(const SimConfigStore& store, const StoredSetup& setup)
{
    // The second token is always "0".
    QStringList tokens = {setup.name, QStringLiteral("0")};
    const auto refs = DecodeReferences(setup.data);
    for (int g = 0; g < 5; ++g) {
        const SetupReference& ref = refs[g];
        const QList<StoredObject>& table = store.objects[kStoreTable[g]];
        // Slots 0 and 21 are not looked up; they report OK with the reference repeated.
        if (ref.slot == 0 || ref.slot == 21) {
            tokens << "OK" << QString::number(ref.slot) << ref.longName << QString::number(ref.slot) << ref.longName;
            continue;
        }
        // QList::value gives a default object for an index outside the table, so a slot past the
        // table compares against an empty name.
        const QString now = table.value(ref.slot - 1).longName;
        if (now == ref.longName) {
            tokens << "OK" << QString::number(ref.slot) << ref.longName << QString::number(ref.slot) << now;
            continue;
        }
        int movedTo = 0;
        // The search does not stop at the first hit, so when the name is in several slots the
        // highest one is reported; empty slots never match.
        for (int i = 0; i < table.size(); ++i) {
            if (!table[i].text.isEmpty() && table[i].longName == ref.longName)
                movedTo = i + 1;
        }
        // Expected "X" in slot 4, which now holds "Y": if "X" is found in slot 7 this gives
        // MOVED,4,X,7,X, otherwise MISSING,4,X,0,Y.
        tokens << (movedTo ? "MOVED" : "MISSING") << QString::number(ref.slot) << ref.longName
               << QString::number(movedTo) << (movedTo ? ref.longName : now);
    }
    return tokens.join(QLatin1Char(','));
}

void RegisterTransferCommands(SimInstrument& sim)
{
    std::shared_ptr<SimConfigStore> store = SharedConfigStore();
    const char* const prefixes[] = {"CT_ANT", "CT_CBL", "CT_SRV", "CT_CLN", "CT_STN"};
    for (int t = 0; t < 5; ++t) {
        // One write command per table, and t indexes the store tables in the order of the
        // prefixes; the reply is empty on success.
        sim.Register(QString::fromLatin1(prefixes[t]) + "_DS", [store, t](const SimRequest& r) {
            int slot = 0;
            QString text;
            if (!SlotAndText(r.parameters, slot, text))
                return Error(kInvalidRange);
            // Fields end at commas or carriage returns; at least three are needed. The first two
            // are stored with the full text after the slot, whose emptiness later marks an unused
            // slot.
            const QStringList fields = text.split(QRegularExpression(QStringLiteral("[,\r]")));
            if (fields.size() < 3)
                return Error(kInvalidParameter);
            // Indexing by slot - 1 needs each table to already hold 20 entries; SlotAndText keeps
            // the slot within 1..20.
            store->objects[t][slot - 1] = {fields[0], fields[1], text};
            return SimReply{};
        });
    }
    // A clear-all replaces the table with 20 default objects, which keeps the size that the
    // per-slot writes rely on.
    auto clearAll = [store](int t) {
        return [store, t](const SimRequest&) {
            store->objects[t] = QList<StoredObject>(20);
            return SimReply{};
        };
    };
    sim.Register("CT_ANT_CLR_ALL", clearAll(0));
    sim.Register("CT_CBL_CLR_ALL", clearAll(1));
    sim.Register("CT_CLN_CLR_ALL", clearAll(3));
    // Tables 2 and 4 get a per-slot clear instead of a clear-all.
    auto clearOne = [store](int t) {
        return [store, t](const SimRequest& r) {
            bool ok = false;
            const int slot = r.parameters.toInt(&ok);
            if (!ok || slot < 1 || slot > 20)
                return Error(kInvalidRange);
            store->objects[t][slot - 1] = StoredObject();
            return SimReply{};
        };
    };
    sim.Register("CT_SRV_CLR", clearOne(2));
    sim.Register("CT_STN_CLR", clearOne(4));

    sim.Register("SU_CLR_ALL", [store](const SimRequest&) {
        store->setups = QList<StoredSetup>(20);
        return SimReply{};
    });
    sim.Register("SU_CLR", [store](const SimRequest& r) {
        bool ok = false;
        const int slot = r.parameters.toInt(&ok);
        if (!ok || slot < 1 || slot > 20)
            return Error(kInvalidRange);
        store->setups[slot - 1] = StoredSetup();
        return SimReply{};
    });
    sim.Register("SU_SAVE", [store](const SimRequest& r) {
        int slot = 0;
        QString text;
        if (!SlotAndText(r.parameters, slot, text))
            return Error(kInvalidRange);
        const QStringList tokens = text.split(QRegularExpression(QStringLiteral("[,\r]")));
        // Exactly four tokens; a token cannot contain a comma or CR, because both split it. The
        // fifth member is left empty.
        if (tokens.size() != 4)
            return Error(kInvalidParameter);
        store->setups[slot - 1] = {tokens[0].trimmed(), tokens[1], tokens[2], tokens[3], QString()};
        return SimReply{};
    });
    sim.Register("SU_LOAD?", [store](const SimRequest& r) {
        bool ok = false;
        const int slot = r.parameters.toInt(&ok);
        if (!ok || slot < 1 || slot > 20)
            return Error(kInvalidRange);
        const StoredSetup& s = store->setups[slot - 1];
        // An empty slot answers a default header and data "0" rather than an error, unlike
        // SU_CHECK?, which rejects an empty slot.
        if (s.IsEmpty())
            return Answer(QStringLiteral("default,01.01.00,00:00:00") + Cr() + "0");
        return Answer(QStringList{s.name, s.date, s.time}.join(',') + Cr() + s.data);
    });
    sim.Register("SU_CHECK?", [store](const SimRequest& r) {
        bool ok = false;
        const int slot = r.parameters.toInt(&ok);
        if (!ok || slot < 1 || slot > 20 || store->setups[slot - 1].IsEmpty())
            return Error(kInvalidRange);
        return Answer(CheckRecord(*store, store->setups[slot - 1]));
    });
    // "n,REPLACED,k,..." or ",NOT_SET,0" per component.
    sim.Register("SU_CHANGE", [store](const SimRequest& r) {
        // Eleven fields: the slot, then one pair per component in check-record order. Only
        // "REPLACED" pairs change a reference, so
        // "3,REPLACED,5,NOT_SET,0,NOT_SET,0,NOT_SET,0,NOT_SET,0" points the first component of
        // setup 3 at slot 5 of table 0.
        const QStringList f = r.parameters.split(QLatin1Char(','));
        bool ok = false;
        const int slot = f.value(0).toInt(&ok);
        if (!ok || slot < 1 || slot > 20 || f.size() != 11 || store->setups[slot - 1].IsEmpty())
            return Error(kInvalidParameter);
        StoredSetup& setup = store->setups[slot - 1];
        auto refs = DecodeReferences(setup.data);
        for (int g = 0; g < 5; ++g) {
            if (f[1 + 2 * g] != QLatin1String("REPLACED"))
                continue;
            const int k = f[2 + 2 * g].toInt();
            const QList<StoredObject>& table = store->objects[kStoreTable[g]];
            // The long name is copied from the table as it is now, so a following SU_CHECK?
            // reports that component as OK; a k outside 1..20 is kept with an empty name.
            refs[g] = {k, k >= 1 && k <= 20 ? table[k - 1].longName : QString()};
        }
        setup.data = EncodeReferences(refs);
        return SimReply{};
    });
}

const SimExtensionRegistrar registrar({QStringLiteral("config-transfer"), {}, RegisterTransferCommands, QString(), nullptr});

} // namespace
