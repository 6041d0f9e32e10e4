// zevpc-cli device setup / device clock / device select: the setups of the
// instrument and its instrument-wide settings, each one command sequence
// followed by the state refresh, as the setup and configuration bars run them.
#include "CliCommand.h"
#include "CliRemoteSession.h"

#include "link/InstrumentState.h"
#include "remote/ConfigurationCommands.h"
#include "storing/SetupCommands.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace zev::cli {
namespace {

// The shared message for a failure that left no error message in the device.
QString InternalError()
{
    return QStringLiteral("Unable to continue current task due to an internal error.");
}

// Rows come from the state the session holds. JSON output is one array on a single line; text
// output prints the index right-aligned to width 2, followed by tab-separated fields.
void PrintSetups(const InstrumentState& state, bool json)
{
    const std::vector<SetupRow> rows = SetupRows(state);
    if (json) {
        QJsonArray list;
        for (const SetupRow& row : rows)
            list.append(QJsonObject{{"index", row.index}, {"name", row.name}, {"dateTime", row.dateTime}});
        PrintOut(QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Compact)));
        return;
    }
    for (const SetupRow& row : rows)
        PrintOut(QStringLiteral("%1\t%2\t%3").arg(row.index, 2).arg(row.name, row.dateTime));
}

// Runs `start` on an open session and waits for its sequence and the refresh
// that follows; the exit code.
int RunOnInstrument(CliRemoteSession& session, const std::function<bool()>& start, const QString& refused)
{
    // When opening fails, the command ends here with a failure and no further message.
    if (!session.Open())
        return ExitFailure;
    // start returning false means no sequence was started, and refused explains why.
    if (!start()) {
        PrintError(refused);
        return ExitFailure;
    }
    // The sequence, then the refresh it starts.
    InstrumentSession::RunUntil([&] { return !session.Connected() || !session.Remote().CanStartSequence(); }, 2000);
    if (!session.WaitUntilFree()) {
        if (session.Device().Messages().Errors().isEmpty())
            PrintError(InternalError());
        return ExitFailure;
    }
    // After the waits, any error message recorded by the device still turns the result into a
    // failure.
    return session.Device().Messages().Errors().isEmpty() ? ExitOk : ExitFailure;
}

// Both bounds are inclusive. Text that is not a number fails through ok.
bool ParseIndex(const QString& text, int low, int high, int& index)
{
    bool ok = false;
    index = text.toInt(&ok);
    return ok && index >= low && index <= high;
}

int RunSetup(const QStringList& args)
{
    QStringList arguments = args;
    // --json is removed wherever it appears, before the session and the action see the arguments.
    const bool json = arguments.removeAll(QStringLiteral("--json")) > 0;
    CliRemoteSession session(arguments);
    // value(0) gives an empty string when there are no arguments, which the action.isEmpty branch
    // handles.
    const QString action = arguments.value(0);
    const QStringList rest = arguments.mid(1);
    std::function<bool()> start;
    QString refused = InternalError();
    if (action == QLatin1String("list") && rest.isEmpty()) {
        // list starts no sequence, so the setups printed are the ones in the state held by the
        // opened session.
        start = [] { return true; };
    } else if (action == QLatin1String("store") && rest.size() == 1) {
        // The name is checked before the instrument is contacted.
        if (const QString problem = SetupCommands::NameProblem(rest[0]); !problem.isEmpty())
            return UsageError(problem);
        // rest is captured by reference, which holds because start runs inside RunSetup while rest
        // still exists.
        start = [&] { return SetupCommands::Store(session.Remote(), rest[0]); };
        refused = QStringLiteral("device setup store: the instrument holds 20 setups already");
    } else if (action == QLatin1String("default") && rest.isEmpty()) {
        // default recalls index 0. recall only accepts 1 to 20, so index 0 is reachable only
        // through default.
        start = [&] { return SetupCommands::Recall(session.Remote(), 0); };
    } else if (action == QLatin1String("recall") && rest.size() == 1) {
        int index = 0;
        if (!ParseIndex(rest[0], 1, 20, index))
            return UsageError(QStringLiteral("recall: N is a setup index from 1 to 20"));
        // index belongs to this branch and no longer exists when start runs, so it is captured by
        // value; the same holds for indexes below.
        start = [&session, index] { return SetupCommands::Recall(session.Remote(), index); };
    } else if (action == QLatin1String("delete") && !rest.isEmpty()) {
        std::vector<int> indexes;
        for (const QString& word : rest) {
            int index = 0;
            if (!ParseIndex(word, 1, 20, index))
                return UsageError(QStringLiteral("delete: N is a setup index from 1 to 20"));
            indexes.push_back(index);
        }
        start = [&session, indexes] { return SetupCommands::Delete(session.Remote(), indexes); };
    } else if (action.isEmpty()) {
        return UsageError(QStringLiteral("missing list, store NAME, recall N, default or delete N..."));
    } else if (QStringList{"list", "store", "recall", "default", "delete"}.contains(action)) {
        return UsageError(rest.isEmpty() ? QStringLiteral("%1: missing its argument").arg(action)
                                         : QStringLiteral("unexpected argument '%1'").arg(rest.last()));
    } else {
        return UsageError(QStringLiteral("unknown action '%1'").arg(action));
    }
    const int code = RunOnInstrument(session, start, refused);
    // The setup list is printed only on success, from the state that was refreshed after the
    // sequence.
    if (code == ExitOk)
        PrintSetups(session.Session().State(), json);
    return code;
}

int RunClock(const QStringList& args)
{
    QStringList arguments = args;
    CliRemoteSession session(arguments);
    QDate date;
    QTime time;
    // --now must be the only argument. The time is cut to whole seconds to match the HH:mm:ss form
    // used by --time.
    if (arguments == QStringList{QStringLiteral("--now")}) {
        const QDateTime now = QDateTime::currentDateTime();
        date = now.date();
        time = QTime(now.time().hour(), now.time().minute(), now.time().second());
    } else if (arguments.size() == 4 && arguments[0] == QLatin1String("--date") && arguments[2] == QLatin1String("--time")) {
        date = QDate::fromString(arguments[1], Qt::ISODate);
        time = QTime::fromString(arguments[3], QStringLiteral("HH:mm:ss"));
        // The time is checked before the date, so when both are wrong the time message is shown.
        if (!time.isValid())
            return UsageError(QStringLiteral("Invalid Input: Legal values range from 00:00:00 to 23:59:59."));
        if (!date.isValid())
            return UsageError(QStringLiteral("--date takes YYYY-MM-DD"));
    } else if (arguments.isEmpty()) {
        return UsageError(QStringLiteral("missing --now or --date YYYY-MM-DD --time HH:MM:SS"));
    } else {
        return UsageError(QStringLiteral("expected --now or --date YYYY-MM-DD --time HH:MM:SS"));
    }
    if (!session.Open())
        return ExitFailure;
    // Each value goes only when it differs from the instrument's.
    for (int step = 0; step < 2; ++step) {
        RemoteOperation& remote = session.Remote();
        // Step 0 sends the date and step 1 the time. When sent is false, nothing went to the
        // instrument and there is nothing to wait for.
        const bool sent = step == 0 ? configuration::SetDate(remote, date) : configuration::SetTime(remote, time);
        if (sent && !session.WaitUntilFree()) {
            if (session.Device().Messages().Errors().isEmpty())
                PrintError(InternalError());
            return ExitFailure;
        }
    }
    const InstrumentState& state = session.Session().State();
    // Prints the instrument's date and time as held in the session state after both steps.
    PrintOut(QStringLiteral("%1 %2").arg(state.instrumentDate.toString(Qt::ISODate), state.instrumentTime.toString(QStringLiteral("HH:mm:ss"))));
    return ExitOk;
}

int RunSelect(const QStringList& args)
{
    QStringList arguments = args;
    CliRemoteSession session(arguments);
    static const std::pair<const char*, configuration::Selection> kinds[] = {
        {"antenna", configuration::Selection::Antenna},
        {"cable", configuration::Selection::Cable},
        {"service-table", configuration::Selection::ServiceTable},
        {"cell-name-table", configuration::Selection::CellNameTable},
        {"standard", configuration::Selection::Standard},
    };
    // Looked up before the count is checked; value(0) gives an empty string on an empty list, so
    // kind then equals end.
    const auto* kind = std::find_if(std::begin(kinds), std::end(kinds),
                                    [&](const auto& k) { return arguments.value(0) == QLatin1String(k.first); });
    int index = 0;
    // A wrong number of words is reported before an unknown list name.
    if (!ExpectPositionals(arguments, {QStringLiteral("antenna|cable|service-table|cell-name-table|standard"),
                                       QStringLiteral("INDEX")}))
        return ExitUsage;
    if (kind == std::end(kinds))
        return UsageError(QStringLiteral("unknown list '%1'").arg(arguments[0]));
    // Unlike setup indexes, 0 is accepted here.
    if (!ParseIndex(arguments[1], 0, 20, index))
        return UsageError(QStringLiteral("INDEX is a list index from 0 to 20"));
    const configuration::Selection selection = kind->second;
    // Any refusal by Select is reported with the same text, which names the carried antenna or
    // cable.
    return RunOnInstrument(session, [&] { return configuration::Select(session.Remote(), selection, index); },
                           QStringLiteral("device select: the instrument reports its carried antenna or cable; the selection is refused"));
}

const CliRegistrar setupRegistrar({{QStringLiteral("device"), QStringLiteral("setup")},
                                   QStringLiteral("Lists, stores, recalls and deletes the instrument's setups."),
                                   QStringLiteral("(list | store NAME | recall N | default | delete N...) [--port PATH] [--json]"),
                                   RunSetup, false,
                                   QStringLiteral("Runs the action, reads the instrument state again and prints the setup\n"
                                                  "list (index 0 is \"Factory Settings\"). NAME is cut to 15 characters\n"
                                                  "and may not contain a comma, a semicolon or a line break.")});
const CliRegistrar clockRegistrar({{QStringLiteral("device"), QStringLiteral("clock")},
                                   QStringLiteral("Sets the instrument's date and time."),
                                   QStringLiteral("(--now | --date YYYY-MM-DD --time HH:MM:SS) [--port PATH]"),
                                   RunClock});
const CliRegistrar selectRegistrar({{QStringLiteral("device"), QStringLiteral("select")},
                                    QStringLiteral("Selects a stored antenna, cable, service table, cell-name table or standard."),
                                    QStringLiteral("antenna|cable|service-table|cell-name-table|standard INDEX [--port PATH]"),
                                    RunSelect, false,
                                    QStringLiteral("INDEX is a list index from 0 to 20.")});

} // namespace
} // namespace zev::cli
