/*
 * Turns chosen dataset entries of the database into a SurveyReport. Choices name entries by their
 * 1-based row in the order AllDatasets returns. CollectSurvey reads each entry's sub-datasets,
 * measures them and gathers their equipment. It also gives a SurveyIdentifier each file's bytes
 * together with its index texts. Entries that fail to read are listed with their error text and
 * still feed the identifier; calibrations, summary and identifier result are computed once all
 * entries are done.
 */
#include "survey/SurveyCollector.h"

#include "data/Database.h"
#include "data/DatasetArchiveException.h"
#include "data/DatasetData.h"
#include "data/DatasetFile.h"
#include "data/DatasetHeader.h"
#include "data/DatasetLabels.h"
#include "remote/ValueFormat.h"
#include "survey/SurveyEquipment.h"
#include "survey/SurveyIdentifier.h"
#include "survey/SurveyMeasurements.h"
#include "survey/SurveySummary.h"
#include "survey/SurveyText.h"

#include <QFile>

namespace zev {
namespace {

QStringList IndexTexts(const CDatasetHeader& header)
{
    // Order matters to the identifier: summary, comment, then each sub-dataset comment in turn.
    QStringList texts{header.SummaryText(), header.Comment()};
    for (int sub = 0; sub < header.SubCount(); ++sub)
        texts << header.SubComment(sub);
    return texts;
}

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened contributes empty bytes rather than an error.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

std::vector<SurveyChoice> CompleteSurveyChoice(Database& database)
{
    std::vector<SurveyChoice> choices;
    int row = 0;
    for (DatasetNode* node : database.AllDatasets())
        choices.push_back({++row, node});
    return choices;
}

std::vector<SurveyChoice> SurveyChoiceOfRows(Database& database, const QList<int>& rows, QList<int>& badRows)
{
    const std::vector<DatasetNode*> nodes = database.AllDatasets();
    std::vector<SurveyChoice> choices;
    for (int row : rows) {
        // Rows outside 1..count go to badRows in the given order; a repeated valid row yields one
        // choice per mention.
        if (row < 1 || row > int(nodes.size()))
            badRows << row;
        else
            choices.push_back({row, nodes[std::size_t(row - 1)]});
    }
    return choices;
}

std::optional<SurveyReport> CollectSurvey(Database& database, const std::vector<SurveyChoice>& choices,
                                          const SurveyOptions& options, const SurveyControl& control, int totalSteps)
{
    SurveyReport report;
    report.options = options;
    SurveyIdentifier identifier;
    // The total is never below the number of choices, so done never exceeds it.
    const int total = std::max(totalSteps, int(choices.size()));
    int done = 0;
    for (const SurveyChoice& choice : choices) {
        // Checked before each entry; cancelling discards everything collected so far.
        if (control.Cancelled())
            return std::nullopt;
        const CDatasetHeader& header = *choice.node->header;
        control.Report(done, total, header.SummaryText());
        SurveyDataset dataset;
        dataset.row = choice.row;
        dataset.typeKeyword = header.TypeKeyword();
        dataset.summary = header.SummaryText();
        std::vector<SurveyEquipment> equipment;
        try {
            const auto reader = database.ReadSubDatasets(*choice.node);
            for (int sub = 0; sub < header.SubCount(); ++sub) {
                std::unique_ptr<CDatasetData> content = reader->Read(sub);
                NoteEquipment(equipment, *content);
                // Device serial and threshold are taken from the first sub-dataset only.
                if (sub == 0) {
                    if (const FieldValue* serial = content->Parameter(label::DeviceSerial))
                        dataset.device = serial->ToText();
                    if (const FieldValue* threshold = content->Parameter(label::Threshold))
                        dataset.threshold = FormatValue(threshold->ToText().toDouble(), content->UnitKeyword(), true);
                }
                dataset.measurements.push_back(MeasureSubDataset(header, sub, std::move(content)));
            }
            identifier.AddDataset(FileBytes(choice.node->filePath), IndexTexts(header));
        } catch (const CDatasetArchiveException& e) {
            // This entry's partial measurements and equipment are dropped, and its error text
            // stands in for the file bytes.
            report.unreadable.push_back({choice.row, header.SummaryText(), e.Text()});
            identifier.AddDataset(e.Text().toUtf8(), IndexTexts(header));
            ++done;
            continue;
        }
        // Counted only when the first measurement has a threshold verdict at all: flags true,
        // false and unset give a count of 1.
        if (!dataset.measurements.empty() && dataset.measurements.front().overThreshold) {
            int over = 0;
            for (const SurveyMeasurement& m : dataset.measurements)
                over += m.overThreshold.value_or(false) ? 1 : 0;
            dataset.overThresholdCount = over;
        }
        for (SurveyEquipment& item : equipment)
            NoteEquipmentItem(report.equipment, std::move(item));
        report.datasets.push_back(std::move(dataset));
        ++done;
    }
    // Runs after the loop because it needs the merged equipment of every readable entry.
    MarkExpiredCalibrations(report.equipment, options.calibrationMonths);
    report.summary = RankSummary(report.datasets);
    report.identifier = identifier.Result(options.texts, options.calibrationMonths);
    return report;
}

} // namespace zev
