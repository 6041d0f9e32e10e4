/*
 * Runs one survey job: collects the report of the chosen datasets, then writes each output whose
 * path is set, in the order PDF, HTML, CSV. Progress has one step per dataset choice plus one per
 * output. A cancel is checked before each write.
 */
#include "survey/SurveyRun.h"

#include "survey/SurveyText.h"
#include "survey/SurveyWriters.h"

namespace zev {

SurveyRunResult RunSurvey(Database& database, const std::vector<SurveyChoice>& choices, const SurveyOptions& options,
                          const SurveyOutputs& outputs, const SurveyControl& control)
{
    SurveyRunResult result;
    const int outputCount = int(!outputs.pdf.isEmpty()) + int(!outputs.html.isEmpty()) + int(!outputs.csv.isEmpty());
    const int total = int(choices.size()) + outputCount;
    // An empty result from collecting means the run was cancelled, so nothing is written and the
    // counts stay zero.
    const std::optional<SurveyReport> report = CollectSurvey(database, choices, options, control, total);
    if (!report) {
        result.cancelled = true;
        return result;
    }
    result.identifier = report->identifier;
    result.datasetCount = int(report->datasets.size());
    result.unreadableCount = int(report->unreadable.size());
    // The writers continue the count where collecting stopped. With 3 choices and PDF plus CSV,
    // the total is 5 and the PDF is reported as step 3.
    int done = int(choices.size());
    const auto write = [&](const QString& path, const std::function<QString()>& writer) {
        // After a cancel no further output is started, while a writer's error does not stop the
        // outputs after it.
        if (path.isEmpty() || result.cancelled)
            return;
        if (control.Cancelled()) {
            result.cancelled = true;
            return;
        }
        control.Report(done, total, path);
        const QString error = writer();
        if (!error.isEmpty())
            result.errors << error;
        ++done;
    };
    write(outputs.pdf, [&] { return WriteSurveyPdf(*report, outputs.pdf, &result.pageCount); });
    write(outputs.html, [&] { return WriteSurveyHtml(*report, outputs.html); });
    write(outputs.csv, [&] { return WriteSurveyCsv(*report, outputs.csv); });
    if (!result.cancelled)
        control.Report(total, total, QString());
    return result;
}

} // namespace zev
