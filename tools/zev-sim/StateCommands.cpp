// The instrument's state as the connection set-up, the state refresh and the
// status poll read it: measurement parameters and limits, clock, setups,
// stored objects with their selections, power, battery, memory and axis.
#include "SimExtension.h"
#include "SimConfigStore.h"
#include "SimInstrument.h"

#include <QDateTime>
#include <QStringList>

namespace {

// 401 is the wrong-command code the interpreter also uses for unknown names, and 404 answers slots
// outside their range.
constexpr int kWrongCommand = 401;
constexpr int kInvalidRange = 404;

// Parameters the program reads with "X?" and changes with "X value".
const char* const kParameterDefaults[][2] = {
    {"NUM_FORMAT", "NORMAL"}, {"MR_SEARCH_MODE", "NORMAL"}, {"MR_SEARCH_SETUP", "OFF"}, {"N_AVG", "16"},
    {"MR_AUTO", "ON"}, {"MR", "1"}, {"RBW_AUTO", "ON"}, {"RBW", "100000"}, {"F_MIN", "1e+08"},
    {"F_MAX", "3e+09"}, {"F_CENT", "1.55e+09"}, {"F_SPAN", "2.9e+09"}, {"FE_MIN", "8e+07"}, {"FE_MAX", "6e+09"},
    {"F_MODE", "MIN_MAX"}, {"TRACE", "ACT"}, {"UNIT", "V/m"}, {"Y_RANGE", "60"}, {"Y_REF_AUTO", "ON"},
    {"Y_REF", "1"}, {"THRESH", "0.01"}, {"IE_MIN", "1"}, {"IE_MAX", "12"}, {"DISPLAY_COND", "DETAIL"},
    {"GRAPH_CONTENT", "VALUE"}, {"POWER_CORR_FACT", "1"}, {"POWER_CORR_MODE", "OFF"},
    {"DISPLAY_UMTS", "TABLE_NORMAL"}, {"UMTS_SORT", "CODE"}, {"UMTS_PARAM", "FAST"}, {"T_OBS", "360"},
    {"DETECT", "RMS"}, {"T_AVG", "6"}, {"DISPLAY", "NUM"}, {"AVG_METHOD", "NUMBER"}, {"TIME_AVG", "360"},
    {"NOISE_CAP_FACT", "0"}, {"NOISE_CAP", "OFF"},
    // Limits: low,high.
    {"F_LIMITS", "9000,6e+09"}, {"IE_LIMITS", "1,50"}, {"MR_LIMITS", "0.01,100"}, {"THRESH_LIMITS", "0.0001,100"},
    {"RBW_LIMITS", "100,5e+06"}, {"Y_LIMITS", "-100,100"},
    // Status.
    {"POWER_MODE", "BATTERY"}, {"BATTERY", "87"}, {"DL_MEMORY", "12"}, {"AXIS", "SINGLE"},
};

// Queries that instruments before firmware 1.5 do not know.
const char* const kSince15[] = {"MR_SEARCH_MODE?", "MR_SEARCH_SETUP?", "AVG_METHOD?", "TIME_AVG?",
                                "NOISE_CAP_FACT?", "NOISE_CAP?", "T_OBS?", "MEAS_RUN?", "MEAS_RUN", "DEV_DIAG?"};

// Skips the first character of the firmware text and reads major and minor from the dotted rest.
// "V1.4.2" gives 1.4, below 1.5, and "V1.5.7" does not. Missing or non-numeric parts read as 0.
bool FirmwareBelow15(const QString& firmware)
{
    const QStringList parts = firmware.mid(1).split('.');
    const int major = parts.value(0).toInt();
    const int minor = parts.value(1).toInt();
    return major < 1 || (major == 1 && minor < 5);
}

// Registers the parameter, clock, setup and stored-object commands. Settings without a handler of
// their own go to the generic store, which is seeded here.
void RegisterStateCommands(SimInstrument& sim)
{
    const SimOptions& options = sim.Options();
    // Answers preset on the command line win over the defaults.
    for (const auto& pair : kParameterDefaults) {
        const QString name = QString::fromLatin1(pair[0]);
        if (!sim.store.contains(name))
            sim.store.insert(name, QString::fromLatin1(pair[1]));
    }
    if (options.IsSet("mode"))
        sim.mode = options.Value("mode");
    if (options.IsSet("iso"))
        sim.store.insert("ISO_MODE", options.Value("iso"));
    // Without the flag, MEAS_RUN gets no preset value here.
    if (options.IsSet("meas-stopped"))
        sim.store.insert("MEAS_RUN", "STOP");

    // A registered handler is needed to refuse these, since the generic store would otherwise
    // accept the settings and answer defaulted queries such as T_OBS?.
    if (FirmwareBelow15(options.firmware)) {
        for (const char* name : kSince15)
            sim.Register(QString::fromLatin1(name), [](const SimRequest&) { return Error(kWrongCommand); });
    }

    if (!FirmwareBelow15(options.firmware)) {
        sim.Register("DEV_DIAG?", [](const SimRequest&) {
            return Answer(QStringLiteral("0000,0004,0000,0000,OK,ZEVDISK,ready,ready,0000,0000,RS232,230400,115200,"
                                         "B1.2,RF2.0.1,0,7.4,36.5,31.2,0"));
        });
    }
    // The clock runs with the PC's until "DATE" or "TIME" sets it.
    sim.Register("DATE?", [&sim](const SimRequest&) {
        // A value stored by DATE is returned as sent, without any check of its format.
        return Answer(sim.store.value(QStringLiteral("DATE"), QDate::currentDate().toString(QStringLiteral("dd.MM.yy"))));
    });
    sim.Register("TIME?", [&sim](const SimRequest&) {
        return Answer(sim.store.value(QStringLiteral("TIME"), QTime::currentTime().toString(QStringLiteral("HH:mm:ss"))));
    });
    sim.Register("SU_LIST?", [&sim](const SimRequest&) {
        std::shared_ptr<SimConfigStore> store = SharedConfigStore();
        QStringList records;
        // Lists at most setup-records entries and never more than the store holds, and an empty
        // setup is listed as a default record. With "--setup-records 3" and three setups of which
        // only the first is named, the answer is that setup plus two default records.
        const int count = sim.Options().Value("setup-records", "20").toInt();
        for (int i = 0; i < count && i < store->setups.size(); ++i) {
            const StoredSetup& setup = store->setups[i];
            records << (setup.IsEmpty() ? QStringLiteral("default,01.01.00,00:00:00")
                                        : QStringList{setup.name, setup.date, setup.time}.join(','));
        }
        return Answer(records.join(Cr()));
    });

    std::shared_ptr<SimConfigStore> tables = SharedConfigStore();
    // The given slots replace table 0, the CT_ANT table, as a whole. "--antenna-slots 3,25" leaves
    // 20 empty slots except slot 3, named A3; 25 and non-numeric entries (toInt gives 0) are
    // skipped.
    if (options.IsSet("antenna-slots")) {
        // Antennas only in the given slots, named after them.
        tables->objects[0] = QList<StoredObject>(20);
        for (const QString& slotText : options.Value("antenna-slots").split(',')) {
            const int slot = slotText.toInt();
            if (slot < 1 || slot > 20)
                continue;
            const QString shortName = QStringLiteral("A%1").arg(slot);
            const QString longName = QStringLiteral("Antenna in slot %1").arg(slot);
            tables->objects[0][slot - 1] = {shortName, longName, AntennaText(shortName, longName, "E-FIELD", 1e8, 3e9)};
        }
    }
    // Renames apply after the slot layout, so they can target the antennas it creates.
    for (const QString& rename : options.extras.value("long-name")) {
        if (!RenameStoredObject(*tables, rename))
            qWarning("zev-sim: --long-name %s names no stored object", qPrintable(rename));
    }
    const char* const lists[] = {"CT_ANT", "CT_CBL", "CT_SRV", "CT_CLN", "CT_STN"};
    // Each table t serves four commands, its prefix plus _LST?, _DS?, _SEL and _SEL?. The handlers
    // capture the shared_ptr, so the tables outlive this function and all the handlers share them.
    for (int t = 0; t < 5; ++t) {
        const QString prefix = QString::fromLatin1(lists[t]);
        sim.Register(prefix + "_LST?", [tables, t](const SimRequest&) { return Answer(ListAnswer(tables->objects[t])); });
        sim.Register(prefix + "_DS?", [tables, t](const SimRequest& r) {
            bool ok = false;
            // A non-numeric slot or anything outside 1..20 answers 404, and an empty slot answers
            // noData.
            const int slot = r.parameters.toInt(&ok);
            // Slot 21 too: the carried object has no data set of its own.
            if (!ok || slot < 1 || slot > 20)
                return Error(kInvalidRange);
            const StoredObject& o = tables->objects[t][slot - 1];
            return Answer(o.text.isEmpty() ? QStringLiteral("noData") : o.text);
        });
        sim.Register(prefix + "_SEL", [tables, t](const SimRequest& r) {
            bool ok = false;
            const int slot = r.parameters.toInt(&ok);
            // 0 is accepted here, unlike in _DS?, and _SEL? answers it as a bare "0".
            if (!ok || slot < 0 || slot > 20)
                return Error(kInvalidRange);
            // 21 cannot be stored, and _SEL? reports it only through the carried-object counters.
            tables->selection[t] = slot;
            return SimReply{};
        });
        sim.Register(prefix + "_SEL?", [tables, t, &sim](const SimRequest&) {
            // t 2 is CT_SRV, and this fixed answer ignores any stored selection.
            if (t == 2 && sim.Options().IsSet("no-service-table"))
                return Answer(QStringLiteral("20,noData,"));
            int selection = tables->selection[t];
            // The user picks the answer-carried antenna or cable at the device.
            static const char* const carriedAfter[] = {"antenna-21-after", "cable-21-after"};
            // Every query counts, and once the count passes the limit each later one reports 21
            // without changing the stored selection. With --antenna-21-after 2 the third
            // CT_ANT_SEL? answers the carried probe. Tables 2 to 4 keep no count.
            if (t <= 1 && ++tables->selectionQueries[t] > sim.Options().Value(carriedAfter[t], "1000000").toInt())
                selection = 21;
            if (selection == 21)
                return Answer(t == 0 ? QStringLiteral("21,Ext,External Probe") : QStringLiteral("21,ExtC,External Cable"));
            // value gives an empty object for an index outside the list, so selection 0 or a
            // selected slot without data answers its number alone.
            const StoredObject& o = tables->objects[t].value(selection - 1);
            return Answer(selection == 0 || o.text.isEmpty() ? QString::number(selection)
                                                              : QStringLiteral("%1,%2,%3").arg(selection).arg(o.shortName, o.longName));
        });
    }
}

// "Remote switched off at the device" after a number of remote polls.
void RegisterRemoteSwitch(SimInstrument& sim)
{
    if (!sim.Options().IsSet("remote-off-after"))
        return;
    const int limit = sim.Options().Value("remote-off-after").toInt();
    // The count lives in a shared_ptr so the copy held by the std::function keeps its state across
    // calls.
    auto polls = std::make_shared<int>(0);
    sim.Register("REMOTE?", [&sim, limit, polls](const SimRequest&) {
        // With --remote-off-after 3 the first three polls answer the current state, and the fourth
        // switches remote off and answers OFF. Nothing here turns it back on.
        if (++*polls > limit)
            sim.remote = false;
        return Answer(sim.remote ? QStringLiteral("ON") : QStringLiteral("OFF"));
    });
}

const SimExtensionRegistrar registrar({
    QStringLiteral("state"),
    {
        QCommandLineOption(QStringLiteral("mode"), QStringLiteral("Measurement mode at start."), QStringLiteral("MODE")),
        QCommandLineOption(QStringLiteral("iso"), QStringLiteral("ISO_MODE at start (UNI_ISO, UNI_SINGLE)."), QStringLiteral("ISO")),
        QCommandLineOption(QStringLiteral("meas-stopped"), QStringLiteral("The measurement is stopped at start.")),
        QCommandLineOption(QStringLiteral("no-service-table"), QStringLiteral("Answer \"20,noData,\" to CT_SRV_SEL?.")),
        QCommandLineOption(QStringLiteral("remote-off-after"), QStringLiteral("Switch remote off at the device after N remote polls."), QStringLiteral("N")),
        QCommandLineOption(QStringLiteral("antenna-21-after"), QStringLiteral("Select the answer-carried antenna after N antenna queries."), QStringLiteral("N")),
        QCommandLineOption(QStringLiteral("cable-21-after"), QStringLiteral("Select the answer-carried cable after N cable queries."), QStringLiteral("N")),
        QCommandLineOption(QStringLiteral("antenna-slots"), QStringLiteral("Hold antennas only in these slots (comma-separated)."), QStringLiteral("LIST")),
        QCommandLineOption(QStringLiteral("long-name"), QStringLiteral("Give a stored object another long name, e.g. ANT:2=E-Field Probe 1 (repeatable)."), QStringLiteral("TABLE:SLOT=NAME")),
        QCommandLineOption(QStringLiteral("setup-records"), QStringLiteral("Number of records SU_LIST? answers (default 20)."), QStringLiteral("N")),
    },
    [](SimInstrument& sim) {
        RegisterStateCommands(sim);
        RegisterRemoteSwitch(sim);
    },
    QString(),
    nullptr,
});

} // namespace
