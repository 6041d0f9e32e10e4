#pragma once

#include "survey/SurveyModel.h"

#include <QList>

#include <functional>
#include <optional>

namespace zev {

class Database;
struct DatasetNode;

// A dataset of the report and its row as the database lists it (from 1).
struct SurveyChoice {
    int row = 0;
    DatasetNode* node = nullptr;
};

// Every dataset of every device, in the database's order: the whole
// database. The selection flags (which earlier exports and wizards leave
// behind) play no part.
std::vector<SurveyChoice> CompleteSurveyChoice(Database& database);
// The datasets of the given rows (as `db list` counts them, from 1); rows
// outside the database are left out and returned in `badRows`.
std::vector<SurveyChoice> SurveyChoiceOfRows(Database& database, const QList<int>& rows, QList<int>& badRows);

// What a long survey reports and reads: a step per dataset and per output,
// with the text of what comes next, and a cancel flag read between steps.
struct SurveyControl {
    std::function<void(int done, int total, const QString& text)> progress;
    std::function<bool()> cancelled;

    bool Cancelled() const { return cancelled && cancelled(); }
    void Report(int done, int total, const QString& text) const
    {
        if (progress)
            progress(done, total, text);
    }
};

// Reads every sub-dataset of the chosen datasets and collects the report:
// the measurements, the equipment with calibrations older than the chosen
// months marked, the ranked summary, the datasets that could not be read
// and the identifier. Steps 0..choices.size() of `totalSteps`; nullopt when
// cancelled.
std::optional<SurveyReport> CollectSurvey(Database& database, const std::vector<SurveyChoice>& choices,
                                          const SurveyOptions& options, const SurveyControl& control = {},
                                          int totalSteps = 0);

} // namespace zev
