#pragma once

#include "survey/SurveyChart.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace zev {

// What the surveyor enters for the cover.
struct SurveyTexts {
    QString title;
    QString site;
    QString operatorName;
};

// The choices of one survey report besides the datasets.
struct SurveyOptions {
    SurveyTexts texts;
    // A calibration older than this at the measurement date is marked.
    int calibrationMonths = 24;
    // The creation date on the cover; not part of the identifier.
    QDate creationDate;
};

// A table of texts with its headings; `marked` rows are drawn emphasised.
struct SurveyTable {
    QStringList headings;
    std::vector<QStringList> rows;
    std::vector<bool> marked;
    bool Empty() const { return rows.empty(); }
};

// One instrument, antenna or cable named by the datasets.
struct SurveyEquipment {
    QString kind;   // "Instrument", "Antenna", "Cable"
    QString name;   // the antenna or cable name; empty for an instrument
    QString serial;
    QString firmware;          // instruments only; several joined by ", "
    QDate calibration;         // invalid when the dataset gives none
    QDate lastUse;             // latest measurement date that used it
    bool calibrationExpired = false;
};

// One measurement: a sub-dataset of a dataset.
struct SurveyMeasurement {
    int sub = 1; // from 1
    QString date;
    QString time;
    QString storeMode;
    QString comment;
    QString standard;
    QString serviceTable;
    QString unitKeyword;
    // Label and value pairs: the measurement's values (total, maximum,
    // duty cycle, band integral, ...).
    std::vector<std::pair<QString, QString>> values;
    // Services, peaks, cells or history: the measurement's table.
    SurveyTable table;
    std::optional<SurveyChart> chart;
    // The main value of the measurement in its unit and as a sortable
    // linear quantity.
    double total = 0.0;
    QString totalText;
    double totalLinear = 0.0;
    // The total lies below the noise threshold: its text starts with "< ",
    // and it is not ranked against measured totals.
    bool totalBelowNoise = false;
    // Total exposure quotient (1 = the limit) where the unit allows it.
    std::optional<double> exposure;
    // A value above the dataset's threshold; none when the type has no threshold.
    std::optional<bool> overThreshold;
};

// One dataset with its measurements.
struct SurveyDataset {
    int row = 0; // as the database lists it, from 1
    QString device;
    QString typeKeyword;
    QString summary;
    QString threshold; // the threshold text in the dataset's unit, empty when none
    std::vector<SurveyMeasurement> measurements;
    // Measurements over the threshold; none when the type has no threshold.
    std::optional<int> overThresholdCount;
};

// A dataset that could not be read, with the message why.
struct SurveyUnreadable {
    int row = 0;
    QString summary;
    QString message;
};

// One row of the summary: a measurement, ranked by its total among the
// totals of the same unit.
struct SurveySummaryRow {
    int datasetIndex = 0; // into SurveyReport::datasets
    int measurementIndex = 0;
    bool highest = false; // the highest measured total of its unit
    int rank = 0;         // from 1 within its unit; 0 for a total below the noise threshold
};

// Everything a survey report shows, collected once and written as PDF,
// HTML and CSV alike.
struct SurveyReport {
    SurveyOptions options;
    QString identifier;
    std::vector<SurveyEquipment> equipment;
    std::vector<SurveyDataset> datasets;
    std::vector<SurveySummaryRow> summary;
    std::vector<SurveyUnreadable> unreadable;

    const SurveyMeasurement& Measurement(const SurveySummaryRow& row) const
    {
        return datasets[std::size_t(row.datasetIndex)].measurements[std::size_t(row.measurementIndex)];
    }
};

} // namespace zev
