// zevpc-cli device list / readout / delete / comment: the datasets stored on
// the instrument.
#include "CliCommand.h"
#include "CliDeviceSession.h"

#include "data/Database.h"
#include "data/DatabaseLock.h"
#include "data/DatasetArchiveException.h"
#include "data/readout/DatasetReadout.h"
#include "data/readout/DatasetSelection.h"
#include "data/readout/TemporaryDatabaseQuestion.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace zev::cli {
namespace {

// One hour: the longest a device task may run before RunTask reports a timeout.
constexpr int kSequenceTimeoutMs = 3600000;

// Removes the first occurrence of name and its value and returns the value; present tells whether
// name appeared. The next word is taken even if it starts with '--'. If name is the last word, it
// is removed and gives an empty value with present true.
QString TakeValue(QStringList& arguments, const QString& name, bool& present)
{
    const qsizetype at = arguments.indexOf(name);
    present = at >= 0;
    if (at < 0 || at + 1 >= arguments.size()) {
        if (at >= 0)
            arguments.removeAt(at);
        return QString();
    }
    const QString value = arguments[at + 1];
    arguments.remove(at, 2);
    return value;
}

// "--all" or "--index N [N:S] ..." (N an instrument index, S one of its
// sub-datasets). False on a malformed list.
bool TakeSelection(QStringList& arguments, IndexSelection& selection, bool& given)
{
    given = false;
    // --all and --index may both be given; either one marks the selection as given.
    if (arguments.removeAll(QStringLiteral("--all")) > 0) {
        selection = IndexSelection::All();
        given = true;
    }
    qsizetype at = arguments.indexOf(QStringLiteral("--index"));
    // Each --index takes the words up to the next option; e.g. '--index 3 5:2' adds index 3 and
    // sub-dataset 2 of index 5. An --index with no number after it, a number below 1, a non-number
    // or a third ':' part fails.
    while (at >= 0) {
        arguments.removeAt(at);
        int taken = 0;
        while (at < arguments.size() && !arguments[at].startsWith(QLatin1String("--"))) {
            const QStringList parts = arguments[at].split(QLatin1Char(':'));
            bool ok = false;
            const int index = parts[0].toInt(&ok);
            if (!ok || index < 1 || parts.size() > 2)
                return false;
            if (parts.size() == 2) {
                const int sub = parts[1].toInt(&ok);
                if (!ok || sub < 1)
                    return false;
                selection.AddSub(index, sub);
            } else {
                selection.AddIndex(index);
            }
            arguments.removeAt(at);
            ++taken;
        }
        if (taken == 0)
            return false;
        given = true;
        at = arguments.indexOf(QStringLiteral("--index"));
    }
    return true;
}

// Completed and NoDatasets both succeed, a cancel has its own code, and every other outcome is a
// failure.
int ExitFor(DeviceDatasetOutcome outcome)
{
    switch (outcome) {
    case DeviceDatasetOutcome::Completed:
    case DeviceDatasetOutcome::NoDatasets:
        return ExitOk;
    case DeviceDatasetOutcome::Cancelled:
        return ExitCancelled;
    default:
        return ExitFailure;
    }
}

// Connects, runs the task to its end and reports indexes the list lacked.
int RunTask(CliDeviceSession& session, DatasetReadout& job, DeviceDatasetTask task, ConnectTask connectTask,
            const IndexSelection* selection)
{
    // The session's operation callback starts the job after connecting; started records whether
    // job.Start accepted it.
    bool started = false;
    session.SetOperation([&] { started = job.Start(task); });
    if (!session.Connect(connectTask))
        return ExitFailure;
    // If the start failed, the job is not running and the wait ends at once; a job still running
    // after kSequenceTimeoutMs has timed out.
    InstrumentSession::RunUntil([&] { return !job.Running(); }, kSequenceTimeoutMs);
    if (!started) {
        PrintError(QStringLiteral("Unable to start: another operation is using the device."));
        return ExitFailure;
    }
    if (job.Running()) {
        PrintError(QStringLiteral("The device operation did not finish in time."));
        return ExitFailure;
    }
    // Requested indexes the device did not have are reported, but the exit code still comes from
    // the job's outcome.
    if (selection != nullptr && !selection->Missing().empty()) {
        QStringList missing;
        for (int index : selection->Missing())
            missing << QString::number(index);
        PrintError(QStringLiteral("The device has no dataset or sub-dataset for index %1.").arg(missing.join(", ")));
    }
    return ExitFor(job.Outcome());
}

void PrintList(const DeviceDatasetList& list, bool json)
{
    // JSON gives one indented array of objects; text gives a tab-separated table with a header
    // row. Both carry the same six fields per entry.
    if (json) {
        QJsonArray rows;
        for (const DeviceDatasetEntry& entry : list.Entries()) {
            const CDatasetHeader& h = *entry.header;
            rows.append(QJsonObject{{"index", entry.index}, {"sub", h.SubCount()}, {"type", h.TypeKeyword()},
                                    {"store", h.StoreModeKeyword()}, {"dateTime", FormatDatasetDateTime(h.DateTime())},
                                    {"comment", h.Comment()}});
        }
        PrintOut(QString::fromUtf8(QJsonDocument(rows).toJson(QJsonDocument::Indented)).trimmed());
        return;
    }
    PrintOut(QStringLiteral("Index\tSub\tType\tStore\tDate/Time\tComment"));
    for (const DeviceDatasetEntry& entry : list.Entries()) {
        const CDatasetHeader& h = *entry.header;
        PrintOut(QStringLiteral("%1\t%2\t%3\t%4\t%5\t%6")
                     .arg(entry.index)
                     .arg(h.SubCount())
                     .arg(h.TypeKeyword(), h.StoreModeKeyword(), FormatDatasetDateTime(h.DateTime()), h.Comment()));
    }
}

bool NoArgumentsLeft(const QStringList& arguments)
{
    return ExpectPositionals(arguments, {});
}

int SelectionUsageError()
{
    return UsageError(QStringLiteral("--index takes instrument indexes from 1 (N, or N:S for a sub-dataset)"));
}

int RunList(QStringList arguments)
{
    // Every --json is removed, so a repeat does no harm.
    const bool json = arguments.removeAll(QStringLiteral("--json")) > 0;
    CliDeviceSession session(arguments);
    if (!NoArgumentsLeft(arguments))
        return ExitUsage;
    // An empty selection: the list-only task reads only the device's list.
    IndexSelection none;
    DatasetReadout job(session.Session().Link(), session.Session().State().Info(), session.Messages(), none);
    const int code = RunTask(session, job, DeviceDatasetTask::ListOnly, ConnectTask::ImportFromDevice, nullptr);
    if (code == ExitOk)
        PrintList(job.List(), json);
    return code;
}

int RunReadout(QStringList arguments)
{
    bool dbGiven = false;
    const QString path = TakeValue(arguments, QStringLiteral("--db"), dbGiven);
    IndexSelection selection;
    bool selectionGiven = false;
    // A missing --db and a bare --db with no value both come back empty, and both get this usage
    // error.
    if (path.isEmpty())
        return UsageError(QStringLiteral("missing --db DB.zvd"));
    if (!TakeSelection(arguments, selection, selectionGiven))
        return SelectionUsageError();
    // Without --all or --index, every dataset is read.
    if (!selectionGiven)
        selection = IndexSelection::All();
    CliDeviceSession session(arguments);
    if (!NoArgumentsLeft(arguments))
        return ExitUsage;
    // The lock stays in scope until the command returns, covering open, readout and store.
    const auto lock = LockDatabaseForWriting(path);
    if (!lock)
        return ExitFailure;
    Database database;
    try {
        // An existing file is opened and a missing one is created; an archive error from either
        // ends the command as a failure.
        if (QFileInfo::exists(path))
            database.OpenDatabase(path);
        else
            database.CreateDatabase(path);
    } catch (const CDatasetArchiveException& error) {
        PrintError(error.Text());
        return ExitFailure;
    }
    // If ConfirmReadoutTarget declines, the command ends as cancelled before connecting.
    if (!ConfirmReadoutTarget(database, session.Messages(), nullptr))
        return ExitCancelled;
    InstrumentSession& s = session.Session();
    DatasetReadout job(s.Link(), s.State().Info(), session.Messages(), selection, &database);
    const int code = RunTask(session, job, DeviceDatasetTask::Readout, ConnectTask::ImportFromDevice, &selection);
    // The summary is printed whatever the exit code, so a readout that ended early still reports
    // what was stored.
    int subs = 0;
    for (const DatasetNode* node : job.StoredDatasets())
        subs += node->header->SubCount();
    PrintOut(QStringLiteral("Read %1 dataset(s) with %2 sub-dataset(s) into %3.")
                 .arg(job.StoredDatasets().size())
                 .arg(subs)
                 .arg(path));
    return code;
}

int RunDelete(QStringList arguments)
{
    IndexSelection selection;
    bool selectionGiven = false;
    if (!TakeSelection(arguments, selection, selectionGiven))
        return SelectionUsageError();
    // Deleting needs an explicit --all or --index; there is no default selection.
    if (!selectionGiven)
        return UsageError(QStringLiteral("missing --all or --index N..."));
    CliDeviceSession session(arguments);
    if (!NoArgumentsLeft(arguments))
        return ExitUsage;
    InstrumentSession& s = session.Session();
    DatasetReadout job(s.Link(), s.State().Info(), session.Messages(), selection);
    const int code = RunTask(session, job, DeviceDatasetTask::Deletion, ConnectTask::DeleteDeviceDatasets, &selection);
    if (code == ExitOk)
        PrintList(job.List(), false);
    return code;
}

int RunComment(QStringList arguments)
{
    bool textGiven = false;
    const QString text = TakeValue(arguments, QStringLiteral("--text"), textGiven);
    IndexSelection selection;
    bool selectionGiven = false;
    // --text is checked only for presence, so an empty text passes here and IsValidDeviceComment
    // decides.
    if (!textGiven)
        return UsageError(QStringLiteral("missing --text TEXT"));
    if (!TakeSelection(arguments, selection, selectionGiven))
        return SelectionUsageError();
    if (!selectionGiven)
        return UsageError(QStringLiteral("missing --index N..."));
    if (!IsValidDeviceComment(text)) {
        PrintError(QStringLiteral("A comment has at most %1 characters and no ',' or ';'.").arg(kDeviceCommentLength));
        return ExitUsage;
    }
    // The comment is stored in the selection before the job is built from it.
    selection.SetComment(text);
    CliDeviceSession session(arguments);
    if (!NoArgumentsLeft(arguments))
        return ExitUsage;
    InstrumentSession& s = session.Session();
    DatasetReadout job(s.Link(), s.State().Info(), session.Messages(), selection);
    const int code =
        RunTask(session, job, DeviceDatasetTask::CommentChange, ConnectTask::ChangeDeviceComments, &selection);
    if (code == ExitOk)
        PrintList(job.List(), false);
    return code;
}

// The lambda passes a copy of the arguments, which RunList edits as it takes its options.
const CliRegistrar listRegistrar({{QStringLiteral("device"), QStringLiteral("list")},
                                  QStringLiteral("Lists the datasets stored on the instrument."),
                                  QStringLiteral("[--port PATH] [--json]"),
                                  [](const QStringList& a) { return RunList(a); }});
const CliRegistrar readoutRegistrar({{QStringLiteral("device"), QStringLiteral("readout")},
                                     QStringLiteral("Reads stored datasets from the instrument into a database (created when missing)."),
                                     QStringLiteral("--db DB.zvd [--port PATH] [--all | --index N[:S]...]"), [](const QStringList& a) { return RunReadout(a); }});
const CliRegistrar deleteRegistrar({{QStringLiteral("device"), QStringLiteral("delete")},
                                    QStringLiteral("Deletes stored datasets on the instrument (asks; --yes confirms)."),
                                    QStringLiteral("(--all | --index N...) [--yes] [--port PATH]"), [](const QStringList& a) { return RunDelete(a); }});
const CliRegistrar commentRegistrar({{QStringLiteral("device"), QStringLiteral("comment")},
                                     QStringLiteral("Changes the comment of stored datasets on the instrument."),
                                     QStringLiteral("--index N... --text TEXT [--port PATH]"), [](const QStringList& a) { return RunComment(a); }});

} // namespace
} // namespace zev::cli
