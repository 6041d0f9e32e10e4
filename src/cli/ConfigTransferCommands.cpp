// zevpc-cli device config-pull / config-push: the configuration transfer.
#include "CliCommand.h"
#include "CliDeviceSession.h"

#include "config/ArchiveError.h"
#include "config/ConfigDocument.h"
#include "config/transfer/ConfigTransfer.h"

#include <QFileInfo>

namespace zev::cli {
namespace {

// Answers the setup check dialog: ignore, delete, or pick the component of
// the same long name where the document has one (else ignore).
class CliSetupChooser : public SetupCheckChooser {
public:
    explicit CliSetupChooser(QString policy) : m_policy(std::move(policy)) {}

    // For each group that needs a choice, the expected text is searched among the choices from
    // index 1 on, and only a match above 0 is stored. Example: choices {"x","Dipole","Loop"} with
    // "Loop" expected sets selections[g] to 2. A needed group with no match clears allFound.
    Answer Choose(const SetupCheck& check, std::array<int, kSetupComponentCount>& selections) override
    {
        static const char* const names[] = {"Antenna", "Cable", "Standard", "Service", "Cell Name"};
        PrintOut(QStringLiteral("Setup Error: the following components in setup \"%1\" are missing or have been changed.")
                     .arg(check.setupName.trimmed()));
        bool allFound = true;
        for (int g = 0; g < kSetupComponentCount; ++g) {
            const SetupCheckGroup& group = check.groups[g];
            PrintOut(QStringLiteral("  Expected: %1 \"%2\"%3").arg(QLatin1String(names[g]), group.expectedText,
                                                               group.needsChoice ? QStringLiteral(" (choice needed)") : QString()));
            if (!group.needsChoice)
                continue;
            const qsizetype match = group.choices.indexOf(group.expectedText, 1);
            if (match > 0)
                selections[g] = int(match);
            else
                allFound = false;
        }
        // "delete" always wins. "auto" stores only when every needed group matched and
        // CanStoreSelections agrees. Everything else, including the "ignore" policy, ignores.
        if (m_policy == QLatin1String("delete")) {
            PrintOut(QStringLiteral("  -> Delete"));
            return Answer::Delete;
        }
        if (m_policy == QLatin1String("auto") && allFound && CanStoreSelections(check, selections)) {
            PrintOut(QStringLiteral("  -> Store"));
            return Answer::Store;
        }
        PrintOut(QStringLiteral("  -> Ignore"));
        return Answer::Ignore;
    }

private:
    QString m_policy;
};

// A row with an empty reason is a table below its minimum size; a row with a reason is an object
// whose texts the device cannot read. The two kinds go to standard error as separate
// comma-separated blocks.
void PrintStatusRows(const std::vector<MinSizeRow>& rows)
{
    std::vector<MinSizeRow> tooShort, unreadable;
    for (const MinSizeRow& row : rows)
        (row.reason.isEmpty() ? tooShort : unreadable).push_back(row);
    if (!tooShort.empty()) {
        PrintError(QStringLiteral("Configuration Status Error: The following tables are not transferable to the device "
                                  "because they do not contain enough elements:"));
        PrintError(QStringLiteral("Table Type, Table Name, Number of Elements, Min. Size Required"));
        for (const MinSizeRow& row : tooShort)
            PrintError(QStringLiteral("%1, %2, %3, %4").arg(row.tableLabel, row.name).arg(row.entries).arg(row.minimum));
    }
    if (!unreadable.empty()) {
        PrintError(QStringLiteral("Configuration Status Error: The following objects are not transferable to the device "
                                  "because the device cannot read their texts:"));
        PrintError(QStringLiteral("Table Type, Table Name, Reason"));
        for (const MinSizeRow& row : unreadable)
            PrintError(QStringLiteral("%1, %2, %3").arg(row.tableLabel, row.name, row.reason));
    }
}

// Only an explicit Yes replaces the file. With --yes the CliPrompt answers Yes; without a terminal
// it answers No.
bool ConfirmReplace(Prompt& prompt, const QString& path)
{
    return prompt.Ask(QStringLiteral("The file \"%1\" already exists.\nDo you want to replace it?").arg(path),
                      PromptIcon::Question, PromptButtons::YesNo)
        == PromptAnswer::Yes;
}

int RunTransfer(QStringList arguments, bool push)
{
    QString policy = QStringLiteral("ignore");
    const qsizetype at = arguments.indexOf(QStringLiteral("--setup-check"));
    if (at >= 0) {
        policy = arguments.value(at + 1);
        // This removes the option and its value, or only the option when it stands last. Example:
        // ["a.zvc","--setup-check"] removes one word, leaves the policy empty, and so ends in the
        // usage error.
        arguments.remove(at, qMin<qsizetype>(2, arguments.size() - at));
        if (!QStringList{"ignore", "delete", "auto"}.contains(policy))
            return UsageError(QStringLiteral("--setup-check takes ignore, delete or auto"));
    }
    // The session takes --port and --yes out of the arguments first, so they are not counted as
    // positionals.
    CliDeviceSession session(arguments);
    if (!ExpectPositionals(arguments, {push ? QStringLiteral("IN.zvc") : QStringLiteral("OUT.zvc")}))
        return ExitUsage;
    const QString path = arguments[0];
    CConfigDoc document;
    // A pull reads into this fresh document; a push overwrites it with the loaded file.
    document.New();
    if (push) {
        try {
            document.Load(path);
        } catch (const ArchiveError&) {
            PrintError(ArchiveError::UnexpectedFormatText());
            return ExitFailure;
        } catch (const DocumentFileError& error) {
            PrintError(error.message());
            return ExitFailure;
        }
    }
    InstrumentSession& s = session.Session();
    CliSetupChooser chooser(policy);
    ConfigTransfer transfer(document, s.Link(), s.State().Info(), session.Messages(), chooser, PrintStatusRows);
    // The window asks before it empties its document; here the document is
    // new, and only a file that exists is at stake.
    if (push) {
        // The push is prepared before any connection; a false return ends the job without touching
        // the device.
        if (!transfer.TransferToDevice(nullptr))
            return ExitFailure;
    } else if (QFileInfo::exists(path) && !ConfirmReplace(session.Messages(), path)) {
        return ExitCancelled;
    }
    bool started = false;
    // The operation runs only after the session's set-up has finished. started keeps the wait
    // below from ending before the transfer has begun, while Running is still false.
    session.SetOperation([&] {
        started = true;
        if (push)
            transfer.WriteAll();
        else
            transfer.ReadAll();
    });
    if (!session.Connect(push ? ConnectTask::TransferToDevice : ConnectTask::TransferFromDevice))
        return ExitFailure;
    // The wait is at most 300000 ms, five minutes. After a timeout, Completed alone decides the
    // result.
    InstrumentSession::RunUntil([&] { return started && !transfer.Running(); }, 300000);
    if (!transfer.Completed())
        return ExitFailure;
    // The file is saved only after a complete read, so a failed pull leaves an existing file as it
    // was.
    if (!push) {
        try {
            document.Save(path);
        } catch (const DocumentFileError& error) {
            PrintError(error.message());
            return ExitFailure;
        }
    }
    PrintOut(push ? QStringLiteral("Configuration written to the device.")
                  : QStringLiteral("Configuration read from the device into %1.").arg(path));
    return ExitOk;
}

// Both commands share RunTransfer; the lambda fixes the direction, false for pull and true for
// push.
const CliRegistrar pullRegistrar({{QStringLiteral("device"), QStringLiteral("config-pull")},
                                  QStringLiteral("Reads the instrument's whole configuration into a configuration file."),
                                  QStringLiteral("OUT.zvc [--port PATH] [--yes]"),
                                  [](const QStringList& a) { return RunTransfer(a, false); }});
const CliRegistrar pushRegistrar({{QStringLiteral("device"), QStringLiteral("config-push")},
                                  QStringLiteral("Replaces the instrument's configuration by a configuration file and checks its setups."),
                                  QStringLiteral("IN.zvc [--port PATH] [--yes] [--setup-check ignore|delete|auto]"),
                                  [](const QStringList& a) { return RunTransfer(a, true); }});

} // namespace
} // namespace zev::cli
