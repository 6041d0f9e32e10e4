/*
 * Builds the factory contents of the shared configuration store as instrument texts: a
 * comma-separated head line, then data lines, each ended by CR. It also encodes which component a
 * setup uses, answers the slot list queries and renames stored objects in place. SharedConfigStore
 * creates and fills the store on its first call. Every later caller receives the same instance, so
 * a change made through one handle is seen through all of them.
 */
#include "SimConfigStore.h"

#include <QStringList>

QString Cr()
{
    return QStringLiteral("\r");
}

// The head line shows the range in MHz and GHz. Three points follow at the start, middle and end
// of the range. For 1e8 to 3e9 these read "100 MHz", "3 GHz", then "1e+08,31.5", "1.55e+09,35.25"
// and "3e+09,42".
QString AntennaText(const QString& s, const QString& l, const QString& property, double from, double to)
{
    QString text = QStringList{s, l, "Tavomi", "Field Probe", "FP-3", "A1234", "12.05.25",
                               QString::number(from / 1e6) + " MHz", QString::number(to / 1e9) + " GHz", property,
                               "-30", "3CH", "3"}.join(',') + Cr();
    text += QStringLiteral("%1,%2").arg(from, 0, 'g').arg(31.5) + Cr();
    text += QStringLiteral("%1,%2").arg((from + to) / 2, 0, 'g').arg(35.25) + Cr();
    text += QStringLiteral("%1,%2").arg(to, 0, 'g').arg(42.0) + Cr();
    return text;
}

namespace {

QString CableText(const QString& s, const QString& l)
{
    return QStringList{s, l, "Tavomi", "RF Cable", "C-10", "C77", "02.02.26", "9 kHz", "6 GHz", "2"}.join(',') + Cr()
         + "9000,0.1" + Cr() + "6e+09,3.5" + Cr();
}

QString ServiceTableText(const QString& s, const QString& l)
{
    // The head line's third field is the count of following "low,high,name" lines, here 3.
    return QStringList{s, l, "3"}.join(',') + Cr() + "8.75e+07,1.08e+08,FM Radio" + Cr()
         + "9.25e+08,9.6e+08,GSM 900" + Cr() + "2.11e+09,2.17e+09,UMTS" + Cr();
}

QString CellNameText(const QString& s, const QString& l)
{
    return QStringList{s, l, "2"}.join(',') + Cr() + "17,Tower North" + Cr() + "244,Main Station" + Cr();
}

QString StandardText(const QString& s, const QString& l)
{
    return QStringList{s, l, "2"}.join(',') + Cr() + "1e+06,87,0" + Cr() + "3e+09,61,0" + Cr() + "1" + Cr()
         + "1e+06,0.73,0" + Cr();
}


} // namespace

// Component letters in setup data, in check-record order: antenna, cable,
// standard, service table, cell-name table; with the store table of each.
static const char kLetters[5] = {'A', 'C', 'S', 'V', 'N'};
// Maps component order to store table: antenna 0, cable 1, standard 4, service table 2, cell-name
// table 3.
static const int kStoreTable[5] = {0, 1, 4, 2, 3};

// Expects each table to hold 20 slots. A slot outside 1 to 20 keeps its number but gets an empty
// name. For example, {3,0,1,2,0} gives "A3=H-Field Probe|C0=|S1=ICNIRP General
// Public|V2=Broadcast|N0=".
QString SetupDataFor(const SimConfigStore& store, const int slotOf[5])
{
    QStringList parts;
    for (int g = 0; g < 5; ++g) {
        const int slot = slotOf[g];
        const QString name = slot >= 1 && slot <= 20 ? store.objects[kStoreTable[g]][slot - 1].longName : QString();
        parts << QStringLiteral("%1%2=%3").arg(QLatin1Char(kLetters[g])).arg(slot).arg(name);
    }
    return parts.join(QLatin1Char('|'));
}

static void FillDefaults(SimConfigStore& tables)
{
    // Every table gets 20 empty objects first, which the slot indexing in SetupDataFor, ListAnswer
    // and RenameStoredObject relies on.
    for (auto& table : tables.objects)
        table = QList<StoredObject>(20);
    tables.objects[0][0] = {"EF-1", "E-Field Probe 1", AntennaText("EF-1", "E-Field Probe 1", "E-FIELD", 1e8, 3e9)};
    tables.objects[0][1] = {"EF-2", "E-Field Probe 2", AntennaText("EF-2", "E-Field Probe 2", "E-FIELD", 2.7e7, 6e9)};
    tables.objects[0][2] = {"HF-1", "H-Field Probe", AntennaText("HF-1", "H-Field Probe", "H-FIELD", 9e3, 3e7)};
    tables.objects[1][0] = {"C1.5", "Cable 1.5 m", CableText("C1.5", "Cable 1.5 m")};
    tables.objects[2][0] = {"Mobile", "Mobile Services", ServiceTableText("Mobile", "Mobile Services")};
    tables.objects[2][1] = {"Broadcast", "Broadcast", ServiceTableText("Broadcast", "Broadcast")};
    tables.objects[3][0] = {"City", "City Cells", CellNameText("City", "City Cells")};
    tables.objects[4][0] = {"ICNIRP", "ICNIRP General Public", StandardText("ICNIRP", "ICNIRP General Public")};
}

QString ListAnswer(const QList<StoredObject>& table)
{
    QStringList records;
    for (int i = 0; i < table.size(); ++i) {
        const StoredObject& o = table[i];
        // A slot counts as empty when its text is empty, regardless of its names, so slot 4 of an
        // empty table reads "4,noData". Records are joined by CR with none after the last one.
        records << (o.text.isEmpty() ? QStringLiteral("%1,noData").arg(i + 1) : o.shortName + ',' + o.longName);
    }
    return records.join(Cr());
}


std::shared_ptr<SimConfigStore> SharedConfigStore()
{
    // The lambda runs only once, on first use. The setups are built after FillDefaults because
    // SetupDataFor reads the long names of the filled tables.
    static std::shared_ptr<SimConfigStore> store = [] {
        auto s = std::make_shared<SimConfigStore>();
        FillDefaults(*s);
        s->setups = QList<StoredSetup>(20);
        const int survey[5] = {1, 1, 1, 1, 0};
        s->setups[0] = {QStringLiteral("Survey A"), QStringLiteral("01.12.26"), QStringLiteral("10:00:00"),
                        SetupDataFor(*s, survey), QString()};
        const int roof[5] = {3, 0, 1, 2, 0};
        s->setups[1] = {QStringLiteral("Roof"), QStringLiteral("02.12.26"), QStringLiteral("11:30:00"),
                        SetupDataFor(*s, roof), QString()};
        return s;
    }();
    return store;
}

bool RenameStoredObject(SimConfigStore& store, const QString& spec)
{
    static const QStringList tables = {"ANT", "CBL", "SRV", "CLN", "STN"};
    const qsizetype colon = spec.indexOf(QLatin1Char(':'));
    const qsizetype equals = spec.indexOf(QLatin1Char('='));
    // A missing '=' gives -1, which also fails this test, as does an '=' that comes before the
    // ':'.
    if (colon < 0 || equals < colon)
        return false;
    // The table name is not case-sensitive. For example, "srv:2=Events" selects service table slot
    // 2.
    const qsizetype table = tables.indexOf(spec.left(colon).toUpper());
    bool ok = false;
    const int slot = spec.mid(colon + 1, equals - colon - 1).toInt(&ok);
    if (table < 0 || !ok || slot < 1 || slot > 20)
        return false;
    StoredObject& object = store.objects[table][slot - 1];
    // The long name is the second field of the head line.
    const qsizetype first = object.text.indexOf(QLatin1Char(','));
    const qsizetype second = object.text.indexOf(QLatin1Char(','), first + 1);
    // Only an occupied slot whose head line has at least two commas can be renamed.
    if (object.text.isEmpty() || first < 0 || second < 0)
        return false;
    object.longName = spec.mid(equals + 1);
    // Only the second head field changes. "Broadcast,Broadcast,3" followed by data lines becomes
    // "Broadcast,Events,3" with the same data lines, and the short name stays as it was.
    object.text = object.text.left(first + 1) + object.longName + object.text.mid(second);
    return true;
}
