// zevpc-cli record: recording into a database without a window, as the
// storing bar runs it: one line per stored record; ends by itself, or with
// Ctrl+C keeping what was stored. Exits 0 only when the run reached its
// planned end.
#include "CliCommand.h"
#include "CliRemoteSession.h"

#include "data/Database.h"
#include "data/DatabaseLock.h"
#include "data/DatasetArchiveException.h"
#include "data/DatabaseTree.h"
#include "link/InstrumentState.h"
#include "storing/RecordingTarget.h"
#include "storing/StoringSession.h"
#include "storing/TimeText.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <csignal>
#include <limits>

namespace zev::cli {
namespace {

// Written only by OnInterrupt and read by the wait loop in RunRecord. Being volatile and of type
// sig_atomic_t makes a write from inside the signal handler and a read in normal code well
// defined. RunRecord resets it to 0 before it installs the handler.
volatile std::sig_atomic_t g_interrupted = 0;

// Handler for SIGINT. It only raises the flag; the storing session is stopped later, in normal
// control flow, once RunUntil has seen the flag and returned.
void OnInterrupt(int)
{
    g_interrupted = 1;
}

// None means no mode word was given, and Parse rejects that. Each mode word overwrites kind, so
// when several are given the last one decides.
enum class Kind { None, Single, Conditional, Timed };

// The parsed command line. RunRecord fills options.startDate and then hands options to the
// StoringSession unchanged. programmed records that --start was given.
struct RecordArguments {
    QString database;
    Kind kind = Kind::None;
    StoringOptions options;
    bool programmed = false;
    bool json = false;
};

// Prints the usage problem and returns false, so a parser can report a problem and fail with a
// single return statement.
bool Fail(const QString& problem)
{
    UsageError(problem);
    return false;
}

// A time length "HH:MM:SS" of --interval or --duration.
bool ParseLength(const QString& option, const QString& text, qint64& seconds)
{
    // The form is checked first, so a bare number such as "2" gets a message that shows the
    // expected layout. ParseHms then checks the field values and supplies its own message.
    if (!HasHmsForm(text))
        return Fail(QStringLiteral("%1 takes a time length as HH:MM:SS (00:00:02 for two seconds), not '%2'")
                        .arg(option, text));
    QString message;
    if (!ParseHms(text, 99, seconds, message))
        return Fail(message);
    return true;
}

// Words are read left to right, and an option that takes a value consumes the following word. The
// checks that combine options run only after the loop, so options may come in any order:
// "--duration 00:01:00 --timed --interval 00:00:05" passes.
bool Parse(QStringList arguments, RecordArguments& r)
{
    bool interval = false;
    bool duration = false;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString word = arguments[i];
        // Moves i onto the value, so the loop's ++i continues with the word after it. Fails when
        // the option is the last word.
        auto value = [&](QString& out) {
            if (i + 1 >= arguments.size())
                return Fail(QStringLiteral("%1 needs a value").arg(word));
            out = arguments[++i];
            return true;
        };
        QString v;
        if (word == QLatin1String("--json")) {
            r.json = true;
        } else if (word == QLatin1String("--db")) {
            if (!value(r.database))
                return false;
        } else if (word == QLatin1String("--single")) {
            r.kind = Kind::Single;
        } else if (word == QLatin1String("--conditional")) {
            if (!value(v))
                return false;
            // The match is exact, so any other word is refused, including a differently cased
            // "ALL".
            if (v != QLatin1String("first") && v != QLatin1String("all"))
                return Fail(QStringLiteral("--conditional takes first or all"));
            r.kind = Kind::Conditional;
            r.options.storingType = StoringOptions::Conditional;
            r.options.conditionalMode = v == QLatin1String("all") ? StoringOptions::AllOverThreshold
                                                                  : StoringOptions::FirstOverThreshold;
        } else if (word == QLatin1String("--max")) {
            if (!value(v))
                return false;
            bool ok = false;
            r.options.numberOfDatasets = v.toInt(&ok);
            // A value that is not a number, zero or negative is refused, so "--max 0" and "--max
            // x" both fail here.
            if (!ok || r.options.numberOfDatasets < 1)
                return Fail(QStringLiteral("--max takes a number of records, at least 1"));
        } else if (word == QLatin1String("--timed")) {
            r.kind = Kind::Timed;
            r.options.storingType = StoringOptions::TimeControlled;
        } else if (word == QLatin1String("--interval")) {
            if (!value(v) || !ParseLength(word, v, r.options.resolutionSeconds))
                return false;
            interval = true;
            // --interval and --as-often-as-possible set the same flag, so either one satisfies the
            // --timed check. Whichever comes last decides asOftenAsPossible.
            r.options.asOftenAsPossible = false;
        } else if (word == QLatin1String("--as-often-as-possible")) {
            interval = true;
            r.options.asOftenAsPossible = true;
        } else if (word == QLatin1String("--duration")) {
            if (!value(v) || !ParseLength(word, v, r.options.durationSeconds))
                return false;
            duration = true;
        } else if (word == QLatin1String("--start")) {
            if (!value(v))
                return false;
            // Only this exact layout parses. The date and time are separated by a space, so the
            // value must be quoted to stay one word. An impossible date gives an invalid QDateTime
            // and is refused.
            r.options.startDate = QDateTime::fromString(v, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
            if (!r.options.startDate.isValid())
                return Fail(QStringLiteral("--start takes \"YYYY-MM-DD HH:MM:SS\""));
            r.programmed = true;
        } else {
            return Fail(QStringLiteral("unexpected argument '%1'").arg(word));
        }
    }
    if (r.database.isEmpty())
        return Fail(QStringLiteral("missing --db DB.zvd"));
    if (r.kind == Kind::None)
        return Fail(QStringLiteral("missing --single, --conditional or --timed"));
    // The local interval and duration flags record whether those options were seen, because
    // options itself is not inspected for that.
    if (r.kind == Kind::Timed && (!interval || !duration))
        return Fail(QStringLiteral("--timed needs --interval or --as-often-as-possible, and --duration"));
    if (r.kind != Kind::Timed && (interval || duration || r.programmed))
        return Fail(QStringLiteral("--interval, --as-often-as-possible, --duration and --start belong to --timed"));
    // The check treats -1 as "no --max given". Any other value outside a conditional run is
    // refused.
    if (r.kind != Kind::Conditional && r.options.numberOfDatasets != -1)
        return Fail(QStringLiteral("--max belongs to --conditional"));
    return true;
}

// Called on each recordStored signal. The run node's last sub-dataset is taken as the record just
// stored, so sub is also its 1-based number: with SubCount 3, the time comes from sub-dataset
// index 2 and the line says "sub 3". Prints nothing while there is no run node.
void PrintRecord(const StoringSession& storing, const QString& serial, bool json)
{
    const DatasetNode* node = storing.RunNode();
    if (node == nullptr)
        return;
    const CDatasetHeader& header = *node->header;
    const int sub = header.SubCount();
    const QString moment = header.SubDateTimeAt(sub - 1).value.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (json) {
        const QJsonObject line{{"record", storing.RecordsInRun()}, {"device", serial}, {"type", header.TypeKeyword()},
                               {"storeMode", header.StoreModeKeyword()}, {"subDataset", sub}, {"time", moment},
                               {"file", QFileInfo(node->filePath).fileName()}};
        // Compact output keeps each record on a single line, one JSON object per line.
        PrintOut(QString::fromUtf8(QJsonDocument(line).toJson(QJsonDocument::Compact)));
        return;
    }
    PrintOut(QStringLiteral("%1 record %2 %3 %4 sub %5 device %6").arg(moment).arg(storing.RecordsInRun())
                 .arg(header.TypeKeyword(), header.StoreModeKeyword()).arg(sub).arg(serial));
}

int RunRecord(const QStringList& args)
{
    QStringList arguments = args;
    CliRemoteSession session(arguments);
    RecordArguments r;
    if (!Parse(arguments, r))
        return ExitUsage;

    // Taken before the database is opened or created, and kept alive in lock until RunRecord
    // returns. If it fails, the database file is not touched.
    const auto lock = LockDatabaseForWriting(r.database);
    if (!lock)
        return ExitFailure;
    Database database;
    try {
        // An existing path is opened and a missing one is created. Either call can throw
        // CDatasetArchiveException, which ends the command as a failure.
        if (QFileInfo::exists(r.database))
            database.OpenDatabase(r.database);
        else
            database.CreateDatabase(r.database);
    } catch (const CDatasetArchiveException& error) {
        PrintError(error.Text());
        return ExitFailure;
    }
    // Refused before the instrument is even reached.
    const QString refusal = RecordingRefusal(database);
    // A non-empty text means this database may not be recorded into. The instrument session has
    // not been opened at this point.
    if (!refusal.isEmpty()) {
        PrintError(refusal);
        return ExitFailure;
    }

    // The options of this run stay out of the user's settings.
    QTemporaryDir scratch;
    // The storing settings go to an INI file inside a temporary directory. scratch is declared
    // before store and storing, so it is destroyed after them and the file outlives both.
    QSettings store(scratch.filePath(QStringLiteral("storing.ini")), QSettings::IniFormat);
    StoringSession storing(session.Remote(), store);
    // Without --start, the run starts from the current moment. With --start, the parsed moment is
    // kept for ProgrammedStart.
    r.options.startDate = r.programmed ? r.options.startDate : QDateTime::currentDateTime();
    storing.SetOptions(r.options);
    // The callback returns the local database. database is declared before storing, so it outlives
    // it.
    storing.SetDatabase([&database] { return &database; });
    QString serial;
    // serial is captured by reference and is still empty here. It is filled right after the
    // session opens, before any start call, so every printed record carries it.
    QObject::connect(&storing, &StoringSession::recordStored, [&](int) { PrintRecord(storing, serial, r.json); });

    // The flag is reset before the handler goes in, so an earlier interrupt cannot end this run.
    g_interrupted = 0;
    auto previous = std::signal(SIGINT, OnInterrupt);
    // The destructor puts the previous SIGINT handler back on every return from here on, including
    // the early failure returns.
    struct Restore {
        void (*handler)(int);
        ~Restore() { std::signal(SIGINT, handler); }
    } restore{previous};

    // If opening fails, the command ends here; restore still reinstates the old handler.
    if (!session.Open())
        return ExitFailure;
    serial = session.Session().State().Info().SerialNumber();
    bool started = false;
    // Single stores one record. Timed uses ProgrammedStart when --start was given and StartNow
    // otherwise. Conditional goes through the default branch and starts now.
    switch (r.kind) {
    case Kind::Single: started = storing.SaveSingleRecord(); break;
    case Kind::Timed: started = r.programmed ? storing.ProgrammedStart() : storing.StartNow(); break;
    default: started = storing.StartNow(); break;
    }
    if (!started) {
        // The generic text is printed only when the device's message list holds no error that
        // accounts for the refusal.
        if (session.Device().Messages().Errors().isEmpty())
            PrintError(QStringLiteral("Unable to continue current task due to an internal error."));
        return ExitFailure;
    }
    QString countdown;
    // While the session is Armed, each change of the countdown label is printed through
    // PrintError; nothing is printed in JSON mode. countdown is updated even when nothing is
    // printed, so a label that repeats is not printed twice.
    QObject::connect(&storing, &StoringSession::labelChanged, [&] {
        const QString label = storing.CountdownLabel();
        if (storing.CurrentPhase() == StoringSession::Phase::Armed && label != countdown && !r.json)
            PrintError(label);
        countdown = label;
    });
    // The event loop runs until Ctrl+C, until the session returns to Idle because the run ended,
    // or until the connection drops. The largest int is passed as the limit.
    InstrumentSession::RunUntil(
        [&] { return g_interrupted || storing.CurrentPhase() == StoringSession::Phase::Idle || !session.Connected(); },
        std::numeric_limits<int>::max());
    // On Ctrl+C a run that is still going is stopped, which keeps the records stored so far. A run
    // that already reached Idle is left alone.
    if (g_interrupted && storing.CurrentPhase() != StoringSession::Phase::Idle)
        storing.Stop();
    // A run counts as completed only when its last end is Completed. Any error message in the
    // device makes the result a failure even then.
    const bool failed = !session.Device().Messages().Errors().isEmpty();
    const bool completed = storing.LastRunEnd() == StoringSession::RunEnd::Completed;
    session.Close();
    // An interrupt decides the exit code first, even when the run also completed.
    if (g_interrupted)
        return ExitInterrupted;
    if (completed && !failed)
        return ExitOk;
    // An early end with no error message to explain it, such as a lost connection, gets a summary
    // with the number of records stored. When an error message exists, only the exit code reports
    // the failure here.
    if (!failed)
        PrintError(QStringLiteral("record: the run ended before its planned end; %1 record(s) stored.")
                       .arg(storing.RecordsInRun()));
    return ExitFailure;
}

const CliRegistrar registrar({{QStringLiteral("record")},
                              QStringLiteral("Records live measurements into a database, as the storing bar does."),
                              QStringLiteral("--db DB.zvd [--port PATH] (--single | --conditional first|all [--max N] | "
                                             "--timed (--interval HH:MM:SS | --as-often-as-possible) --duration HH:MM:SS "
                                             "[--start \"YYYY-MM-DD HH:MM:SS\"]) [--json]"),
                              RunRecord, false,
                              QStringLiteral(
                                  "Single record, conditional (first value over the instrument's threshold\n"
                                  "per excursion, or all values over it, at most N records) or time-controlled\n"
                                  "recording; the records of a run are the sub-datasets of one dataset under\n"
                                  "the connected device. One line per stored record; Ctrl+C stops and keeps\n"
                                  "what was stored. A database that cannot be written is refused before\n"
                                  "anything is measured. On a file error the run stops and keeps every\n"
                                  "record stored before it.\n"
                                  "Exit codes: 0 the run reached its planned end (the single record, the\n"
                                  "record limit, the end of the duration); 1 it ended early (an error, the\n"
                                  "connection or remote mode ended at the instrument); 130 Ctrl+C.")});

} // namespace
} // namespace zev::cli
