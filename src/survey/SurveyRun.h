#pragma once

#include "survey/SurveyCollector.h"

#include <QString>
#include <QStringList>

namespace zev {

// Where the report goes; an empty path is not written.
struct SurveyOutputs {
    QString pdf;
    QString html;
    QString csv;
    bool Any() const { return !pdf.isEmpty() || !html.isEmpty() || !csv.isEmpty(); }
};

struct SurveyRunResult {
    bool cancelled = false;
    // One message per output that could not be written.
    QStringList errors;
    QString identifier;
    int pageCount = 0;
    int datasetCount = 0;
    int unreadableCount = 0;
    bool Ok() const { return !cancelled && errors.isEmpty(); }
};

// The whole job, for the CLI and the wizard's worker alike: collects the
// report of the chosen datasets and writes each requested output. Progress
// counts the datasets and then the outputs; a cancel is honoured between
// them (outputs already written stay, each complete).
SurveyRunResult RunSurvey(Database& database, const std::vector<SurveyChoice>& choices, const SurveyOptions& options,
                          const SurveyOutputs& outputs, const SurveyControl& control = {});

} // namespace zev
