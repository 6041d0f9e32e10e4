// zevpc-cli db survey-report: the survey report of chosen datasets as PDF,
// HTML and CSV, from the same engine as the window's wizard.
#include "CliArguments.h"
#include "CliCommand.h"

#include "data/Database.h"
#include "survey/SurveyRun.h"

#include <QDate>

namespace zev::cli {
namespace {


// A value option that must not be empty when given.
bool TakeText(QStringList& arguments, const QString& name, QString& value)
{
    // TakeValue gives no value when the option is absent. That counts as success and leaves the
    // target as it was.
    const auto text = TakeValue(arguments, name);
    if (!text)
        return true;
    // A value that starts with "--" is treated as a missing value, so "--title --site" is reported
    // instead of setting the title to "--site".
    if (text->isEmpty() || text->startsWith(QLatin1String("--"))) {
        UsageError(QStringLiteral("%1 needs a value").arg(name));
        return false;
    }
    value = *text;
    return true;
}

int RunSurveyReport(QStringList arguments)
{
    const QString command = QStringLiteral("db survey-report");
    bool badIndex = false;
    // The index error is only recorded here. It is reported after the text options are parsed, so
    // a bad text option is reported first.
    const auto rows = TakeIndexes(arguments, badIndex);
    SurveyOptions options;
    options.creationDate = QDate::currentDate();
    SurveyOutputs outputs;
    QString months;
    // The && chain stops at the first bad option, whose usage error TakeText has already printed,
    // so the options after it are never taken.
    const bool textsOk = TakeText(arguments, QStringLiteral("--title"), options.texts.title)
                         && TakeText(arguments, QStringLiteral("--site"), options.texts.site)
                         && TakeText(arguments, QStringLiteral("--operator"), options.texts.operatorName)
                         && TakeText(arguments, QStringLiteral("--calibration-months"), months)
                         && TakeText(arguments, QStringLiteral("--pdf"), outputs.pdf)
                         && TakeText(arguments, QStringLiteral("--html"), outputs.html)
                         && TakeText(arguments, QStringLiteral("--csv"), outputs.csv);
    if (!textsOk)
        return ExitUsage;
    // The string is empty only when the option was not given, since TakeText rejects an empty
    // value, so the default stays. "12" gives 12, while "0" or "x" is a usage error.
    if (!months.isEmpty()) {
        bool ok = false;
        options.calibrationMonths = months.toInt(&ok);
        if (!ok || options.calibrationMonths < 1)
            return UsageError(QStringLiteral("--calibration-months needs a number of months from 1"));
    }
    if (badIndex)
        return IndexUsageError();
    // All options have been taken out by now, so what is left should be just the database path.
    if (!ExpectPositionals(arguments, {QStringLiteral("DB.zvd")}))
        return ExitUsage;
    // An unknown option left in the list would otherwise be opened as the database path.
    if (arguments[0].startsWith(QLatin1String("--")))
        return UsageError(QStringLiteral("unexpected argument '%1'").arg(arguments[0]));
    // At least one output file must be named.
    if (!outputs.Any())
        return UsageError(QStringLiteral("missing --pdf, --html or --csv"));
    Database db;
    if (!OpenDatabaseArgument(db, arguments[0]))
        return ExitFailure;
    const auto chosen = ChosenRows(db, rows);
    if (!chosen)
        return ExitUsage;
    QList<int> badRows;
    const std::vector<SurveyChoice> choices = SurveyChoiceOfRows(db, *chosen, badRows);

    const SurveyRunResult result = RunSurvey(db, choices, options, outputs);
    // Errors are printed but do not stop the run, so files that were written are still listed
    // below.
    for (const QString& error : result.errors)
        PrintError(error);
    if (result.unreadableCount > 0)
        PrintError(QStringLiteral("%1: %2 datasets could not be read (listed in the appendix)")
                       .arg(command)
                       .arg(result.unreadableCount));
    PrintOut(QStringLiteral("Report %1: %2 datasets").arg(result.identifier).arg(result.datasetCount));
    // A path is reported as written only when no error text contains it. This depends on file
    // errors naming their path.
    for (const QString& path : {outputs.pdf, outputs.html, outputs.csv})
        if (!path.isEmpty() && !result.errors.join(QLatin1Char('\n')).contains(path))
            PrintOut(QStringLiteral("written to %1").arg(path));
    // Exit 1 whenever an error occurred or any dataset was unreadable, even if every file was
    // written.
    return result.Ok() && result.unreadableCount == 0 ? ExitOk : ExitFailure;
}

const CliRegistrar surveyReportRegistrar(
    {{QStringLiteral("db"), QStringLiteral("survey-report")},
     QStringLiteral("Writes the survey report of datasets (rows of db list, default all) as PDF, HTML and CSV; "
                    "exit code 1 when a dataset could not be read (listed in the appendix) or a file not written."),
     QStringLiteral("DB.zvd [--index N...] [--title T] [--site S] [--operator O] [--calibration-months N] "
                    "[--pdf OUT.pdf] [--html OUT.html] [--csv OUT.csv]"),
     RunSurveyReport, true});

} // namespace
} // namespace zev::cli
