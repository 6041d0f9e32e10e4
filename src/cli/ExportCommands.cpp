// zevpc-cli db export / db import: datasets to text files, spreadsheets and
// back, and imports from other databases and ZIP files.
#include "CliArguments.h"
#include "CliCommand.h"

#include "core/Prompt.h"
#include "data/Database.h"
#include "data/DatabaseLock.h"
#include "data/DatasetArchiveException.h"
#include "data/exchange/DatasetExporter.h"
#include "data/exchange/DatasetImport.h"
#include "data/exchange/ExistingDatasets.h"
#include "data/exchange/ExportOptions.h"

#include <algorithm>
#include <optional>

namespace zev::cli {
namespace {

// Separator, decimal point and date format options of both commands;
// false with a message on a value outside the choices.
bool TakeFormat(QStringList& arguments, ExportOptions& options)
{
    // A format option that is absent keeps the ExportOptions default; a given value outside the
    // table is a usage error, and each option taken is removed from the list.
    if (const auto separator = TakeValue(arguments, QStringLiteral("--separator"))) {
        static const QHash<QString, QString> separators{
            {"comma", ","}, {"semicolon", ";"}, {"tab", "\t"}, {"system", ""}};
        if (!separators.contains(*separator)) {
            UsageError(QStringLiteral("--separator is comma, semicolon, tab or system"));
            return false;
        }
        options.columnSeparator = separators.value(*separator);
    }
    if (const auto decimal = TakeValue(arguments, QStringLiteral("--decimal"))) {
        static const QHash<QString, QString> points{{"point", "."}, {"comma", ","}, {"system", ""}};
        if (!points.contains(*decimal)) {
            UsageError(QStringLiteral("--decimal is point, comma or system"));
            return false;
        }
        options.decimalPoint = points.value(*decimal);
    }
    // A date format also resets the time format to kDefaultTimeFormat, so the two are always set
    // together.
    if (const auto date = TakeValue(arguments, QStringLiteral("--date-format"))) {
        if (!ExportDateFormats().contains(*date)) {
            UsageError(QStringLiteral("--date-format is one of ") + ExportDateFormats().join(QStringLiteral(", ")));
            return false;
        }
        options.dateFormat = *date;
        options.timeFormat = QLatin1String(kDefaultTimeFormat);
    }
    return true;
}

// Selects the datasets of the rows (as `db list` counts them), or all.
bool SelectRows(Database& db, const std::optional<QList<int>>& rows)
{
    // A false result from ChosenRows ends the command, which RunExport treats as a usage error.
    const auto chosen = ChosenRows(db, rows);
    if (!chosen)
        return false;
    const auto nodes = db.AllDatasets();
    // Every dataset is deselected first, so only the chosen rows are exported; rows are 1-based,
    // e.g. rows 2 and 5 select nodes[1] and nodes[4].
    for (DatasetNode* node : nodes)
        node->header->SetAllSubsSelected(false);
    for (int row : *chosen)
        nodes[std::size_t(row - 1)]->header->SetAllSubsSelected(true);
    // A device counts as selected when any of its datasets has a selected sub-dataset.
    for (const auto& device : db.Tree().Devices())
        device->selected = std::any_of(device->datasets.begin(), device->datasets.end(),
                                       [](const auto& dataset) { return dataset->header->AnySubSelected(); });
    return true;
}

int RunExport(QStringList arguments)
{
    ExportOptions options;
    options.toSpreadsheet = TakeFlag(arguments, QStringLiteral("--xlsx"));
    options.multipleFiles = TakeFlag(arguments, QStringLiteral("--separate-files"));
    const bool yes = TakeFlag(arguments, QStringLiteral("--yes"));
    bool badIndex = false;
    // badIndex marks a malformed --index list, which is reported before anything else is checked.
    const auto rows = TakeIndexes(arguments, badIndex);
    if (badIndex)
        return IndexUsageError();
    // Flags and format options are removed first, so exactly DB.zvd and OUT must remain as
    // positionals.
    if (!TakeFormat(arguments, options)
        || !ExpectPositionals(arguments, {QStringLiteral("DB.zvd"), QStringLiteral("OUT")}))
        return ExitUsage;
    Database db;
    if (!OpenDatabaseArgument(db, arguments[0]))
        return ExitFailure;
    try {
        if (!SelectRows(db, rows))
            return ExitUsage;
        // Without --yes every existing file is kept: the question is answered No.
        FixedAnswerPrompt prompt(yes ? PromptAnswer::Yes : PromptAnswer::No);
        DatasetExporter exporter(options, db, prompt);
        const bool ok = options.toSpreadsheet ? exporter.ExportSheet(arguments[1]) : exporter.ExportText(arguments[1]);
        // Each question that was asked is reported by its first line, followed by the fixed
        // answer: Replaced with --yes, Skipped without it.
        for (const QString& question : prompt.Asked())
            PrintError(question.section(QLatin1Char('\n'), 0, 0)
                       + (yes ? QStringLiteral(" Replaced.") : QStringLiteral(" Skipped.")));
        // The questions are reported before the export error, so the answers given stay visible
        // even when the export fails.
        if (!ok) {
            PrintError(exporter.ErrorText());
            return ExitFailure;
        }
        return ExitOk;
    } catch (const CDatasetArchiveException& e) {
        PrintError(e.Text());
        return ExitFailure;
    }
}

// Imports every source into a staging database, settles the datasets the
// database already holds, and takes the rest over (also after a failure,
// what arrived before it).
int RunImport(QStringList arguments)
{
    ExportOptions options;
    // Without --duplicates, datasets already present are skipped; the value is checked only after
    // the format options and positionals.
    const QString duplicates = TakeValue(arguments, QStringLiteral("--duplicates")).value_or(QStringLiteral("skip"));
    if (!TakeFormat(arguments, options)
        || !ExpectPositionals(arguments, {QStringLiteral("DB.zvd"), QStringLiteral("SOURCE...")}))
        return ExitUsage;
    if (duplicates != QLatin1String("skip") && duplicates != QLatin1String("add"))
        return UsageError(QStringLiteral("--duplicates is skip or add"));
    // Every source is checked by its extension before the database is locked or opened, so a bad
    // name changes nothing.
    for (const QString& source : arguments.mid(1)) {
        const QString lower = source.toLower();
        if (!lower.endsWith(QLatin1String(".zvd")) && !lower.endsWith(QLatin1String(".zip"))
            && !lower.endsWith(QLatin1String(".csv")) && !lower.endsWith(QLatin1String(".txt")))
            return UsageError(QStringLiteral("%1 is no .zvd, .zip, .csv or .txt file").arg(source));
    }
    // The lock is kept in scope until the command returns, covering the whole import.
    const auto lock = LockDatabaseForWriting(arguments[0]);
    if (!lock)
        return ExitFailure;
    Database db;
    if (!OpenDatabaseArgument(db, arguments[0]))
        return ExitFailure;
    try {
        // Sources go into a staging database first; the first failing source stops the loop, but
        // what earlier sources brought is still settled and adopted below.
        const auto staging = db.NewStaging();
        QString failure;
        for (const QString& source : arguments.mid(1)) {
            const QString lower = source.toLower();
            ImportResult result;
            // .zvd and .zip are read as databases and archives; any other accepted extension goes
            // through the text import with the effective format options.
            if (lower.endsWith(QLatin1String(".zvd")))
                result = ImportFromDatabase(*staging, source);
            else if (lower.endsWith(QLatin1String(".zip")))
                result = ImportFromZip(*staging, source);
            else
                result = ImportTextFiles(*staging, {source}, options.Effective());
            if (!result.success) {
                failure = result.errorText;
                break;
            }
        }
        const int incoming = staging->Tree().DatasetCount();
        // Counted before settling, so the message reports the duplicates as they arrived.
        const int existing = CountExistingDatasets(*staging, db);
        // Any question raised while settling is answered Yes without asking.
        FixedAnswerPrompt prompt(PromptAnswer::Yes);
        const bool add = duplicates == QLatin1String("add");
        SettleExistingDatasets(*staging, db, add ? ExistingDatasetsChoice::Add : ExistingDatasetsChoice::Skip, prompt);
        if (existing > 0)
            PrintError(QStringLiteral("%1 of the %2 datasets to import are already in %3: %4")
                           .arg(existing)
                           .arg(incoming)
                           .arg(arguments[0], add ? QStringLiteral("added again (--duplicates add)")
                                                  : QStringLiteral("skipped (--duplicates add imports them)")));
        // Adopted even when a source failed; that failure is reported afterwards and still makes
        // the exit code a failure.
        const int imported = db.AdoptStaged(*staging);
        if (!failure.isEmpty()) {
            PrintError(failure);
            return ExitFailure;
        }
        PrintOut(QStringLiteral("%1 datasets imported").arg(imported));
        return ExitOk;
    } catch (const CDatasetArchiveException& e) {
        PrintError(e.Text());
        return ExitFailure;
    }
}

const CliRegistrar exportRegistrar(
    {{QStringLiteral("db"), QStringLiteral("export")},
     QStringLiteral("Exports datasets (rows of db list, default all) to a text file or an .xlsx workbook."),
     QStringLiteral("DB.zvd OUT [--xlsx] [--separator comma|semicolon|tab|system] "
                    "[--decimal point|comma|system] [--date-format FORMAT] [--separate-files] [--index N...] [--yes]"),
     RunExport});
const CliRegistrar importRegistrar(
    {{QStringLiteral("db"), QStringLiteral("import")},
     QStringLiteral("Imports every dataset of databases, ZIP files or exported text files. Datasets the database "
                    "already holds (same device, type, date and time) are skipped unless --duplicates add."),
     QStringLiteral("DB.zvd SOURCE... [--separator ...] [--decimal ...] [--date-format FORMAT] "
                    "[--duplicates skip|add]"),
     RunImport});

} // namespace
} // namespace zev::cli
