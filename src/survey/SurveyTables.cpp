/*
 * Builds the text tables shared by every output form: cover, equipment, ranked summary,
 * thresholds, one info table per measurement and the unreadable datasets. Each one turns fields of
 * the collected report into display strings and puts a dash where a text is empty. Tables with
 * emphasis push one `marked` flag per row, parallel to the rows.
 */
#include "survey/SurveyText.h"
#include "survey/SurveyWriters.h"

#include "config/DisplayDate.h"
#include "remote/ValueFormat.h"

namespace zev {
namespace {

QString DateText(const QDate& date)
{
    return FormatDisplayDate(date);
}

QString OrDash(const QString& text)
{
    return text.isEmpty() ? QStringLiteral("-") : text;
}

} // namespace

QString SurveyTitle(const SurveyReport& survey)
{
    return survey.options.texts.title.isEmpty() ? Survey::tr("Survey Report") : survey.options.texts.title;
}

QString DatasetHeading(const SurveyDataset& dataset)
{
    return Survey::tr("Dataset %1: %2").arg(dataset.row).arg(dataset.summary);
}

// The cover has no headings. Its rows are label and value pairs.
SurveyTable CoverTable(const SurveyReport& survey)
{
    int measurements = 0;
    for (const SurveyDataset& dataset : survey.datasets)
        measurements += int(dataset.measurements.size());
    SurveyTable table;
    table.rows = {
        {Survey::tr("Site"), OrDash(survey.options.texts.site)},
        {Survey::tr("Operator"), OrDash(survey.options.texts.operatorName)},
        {Survey::tr("Created"), DateText(survey.options.creationDate)},
        {Survey::tr("Report identifier"), survey.identifier},
        {Survey::tr("Datasets"), QString::number(survey.datasets.size() + survey.unreadable.size())},
        {Survey::tr("Measurements"), QString::number(measurements)},
    };
    return table;
}

SurveyTable EquipmentTable(const SurveyReport& survey)
{
    SurveyTable table;
    table.headings = {Survey::tr("Equipment"), Survey::tr("Name"), Survey::tr("Serial No."), Survey::tr("Firmware"),
                      Survey::tr("Calibration"), Survey::tr("Last use"), Survey::tr("Calibration status")};
    for (const SurveyEquipment& item : survey.equipment) {
        // An expired calibration takes precedence. Otherwise a present date reads valid and a
        // missing one reads unknown.
        const QString status =
            item.calibrationExpired
                ? Survey::tr("EXPIRED")
                : item.calibration.isValid() ? Survey::tr("valid") : Survey::tr("unknown");
        table.rows.push_back({item.kind, OrDash(item.name), OrDash(item.serial), OrDash(item.firmware),
                              DateText(item.calibration), DateText(item.lastUse), status});
        table.marked.push_back(item.calibrationExpired);
    }
    return table;
}

SurveyTable SummaryTable(const SurveyReport& survey)
{
    SurveyTable table;
    table.headings = {Survey::tr("Rank"), Survey::tr("Dataset"), Survey::tr("Sub"), Survey::tr("Type"),
                      Survey::tr("Date/Time"), Survey::tr("Comment"), Survey::tr("Total"),
                      Survey::tr("Exposure quotient"), Survey::tr("Mark")};
    for (const SurveySummaryRow& row : survey.summary) {
        const SurveyDataset& dataset = survey.datasets[std::size_t(row.datasetIndex)];
        const SurveyMeasurement& m = survey.Measurement(row);
        // The quotient shows four decimals. Below noise it is only an upper bound, so it gets the
        // same "< " as the total text: 0.0123 becomes "< 0.0123".
        QString quotient = m.exposure ? QString::number(*m.exposure, 'f', 4) : QStringLiteral("-");
        if (m.exposure && m.totalBelowNoise)
            quotient.prepend(QStringLiteral("< "));
        // PdfSummaryTable relies on this column order: Dataset at 1, Sub at 2 and Comment at 5.
        // Unranked rows show a dash.
        table.rows.push_back({row.rank > 0 ? QString::number(row.rank) : QStringLiteral("-"), QString::number(dataset.row),
                              QString::number(m.sub), dataset.typeKeyword, m.date + QLatin1Char(' ') + m.time, m.comment,
                              m.totalText, quotient, row.highest ? Survey::tr("HIGHEST") : QString()});
        table.marked.push_back(row.highest);
    }
    return table;
}

SurveyTable ThresholdTable(const SurveyReport& survey)
{
    SurveyTable table;
    table.headings = {Survey::tr("Dataset"), Survey::tr("Type"), Survey::tr("Device"), Survey::tr("Threshold"),
                      Survey::tr("Over threshold")};
    for (const SurveyDataset& dataset : survey.datasets) {
        // A type without a threshold says so instead of giving a count. 2 of 7 measurements over
        // the threshold read "2 of 7".
        const QString over = dataset.overThresholdCount
                                 ? Survey::tr("%1 of %2").arg(*dataset.overThresholdCount).arg(dataset.measurements.size())
                                 : Survey::tr("no threshold");
        table.rows.push_back({QString::number(dataset.row), dataset.typeKeyword, OrDash(dataset.device),
                              OrDash(dataset.threshold), over});
        // Only datasets with at least one measurement over the threshold are marked.
        table.marked.push_back(dataset.overThresholdCount.value_or(0) > 0);
    }
    return table;
}

SurveyTable MeasurementInfoTable(const SurveyMeasurement& m)
{
    SurveyTable table;
    // The fixed rows come first, followed by the measurement's own label and value pairs in their
    // stored order.
    table.rows = {
        {Survey::tr("Date"), m.date},
        {Survey::tr("Time"), m.time},
        {Survey::tr("Store Mode"), m.storeMode},
        {Survey::tr("Comment"), OrDash(m.comment)},
        {Survey::tr("Standard Name"), OrDash(m.standard)},
        {Survey::tr("Service Table Name"), OrDash(m.serviceTable)},
        {Survey::tr("Unit"), UnitDisplayText(m.unitKeyword)},
    };
    for (const auto& [label, value] : m.values)
        table.rows.push_back({label, value});
    return table;
}

SurveyTable UnreadableTable(const SurveyReport& survey)
{
    SurveyTable table;
    // This table leaves `marked` empty.
    table.headings = {Survey::tr("Dataset"), Survey::tr("Index entry"), Survey::tr("Message")};
    for (const SurveyUnreadable& item : survey.unreadable)
        table.rows.push_back({QString::number(item.row), item.summary, item.message});
    return table;
}

} // namespace zev
