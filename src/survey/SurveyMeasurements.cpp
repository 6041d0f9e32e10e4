/*
 * Turns one stored sub-dataset into a SurveyMeasurement. MeasureSubDataset fills the fields common
 * to all types, then dispatches by content type to a builder that adds labelled values, a table,
 * an optional chart and the total. The shared tail then formats the total and derives its linear
 * value and exposure quotient from whatever total the builder left. Levels are written with
 * FormatValue and get a "< " prefix when their noise flag says they lie below the noise threshold.
 */
#include "survey/SurveyMeasurements.h"

#include "config/DisplayDate.h"
#include "data/DatasetData.h"
#include "data/DatasetHeader.h"
#include "data/DatasetLabels.h"
#include "data/DatasetTypes.h"
#include "data/ListData.h"
#include "data/SpecData.h"
#include "data/TabData.h"
#include "data/UtabData.h"
#include "data/ValData.h"
#include "remote/DisplayModel.h"
#include "remote/DisplayRows.h"
#include "remote/SpectrumEvaluation.h"
#include "remote/TimeAnalysis.h"
#include "remote/ValueFormat.h"
#include "survey/SurveyText.h"

#include <algorithm>
#include <cmath>

namespace zev {
namespace {

// The most points a chart line keeps: enough for the page's resolution.
constexpr int kChartColumns = 400;

// A "noData" value counts as missing and gives an empty text.
QString ParameterText(const CDatasetData& content, int label)
{
    const FieldValue* value = content.Parameter(label);
    if (!value)
        return {};
    const QString text = value->ToDisplayText();
    return text == QLatin1String("noData") ? QString() : text;
}

double ParameterNumber(const CDatasetData& content, int label)
{
    const FieldValue* value = content.Parameter(label);
    return value ? value->ToText().toDouble() : 0.0;
}

// A level with its unit; "< " ahead when it lies below the noise threshold,
// as the instrument's tables show it.
QString Level(double value, const QString& unit, int noiseFlag = 0)
{
    const QString text = FormatValue(value, unit, true);
    return IsBelowNoise(noiseFlag) ? QStringLiteral("< ") + text : text;
}

QString Quotient(double quotient, int noiseFlag = 0)
{
    // Four decimals: 0.03456 becomes "0.0346".
    const QString text = QString::number(quotient, 'f', 4);
    return IsBelowNoise(noiseFlag) ? QStringLiteral("< ") + text : text;
}

// Frequencies of a table in MHz with the decimals that tell its points apart.
QString Frequency(double hertz, double fmin, double fmax)
{
    return FormatFrequency(hertz, fmin, fmax);
}

QString Frequency(double hertz)
{
    // A single frequency is formatted against a range made of itself alone.
    return FormatFrequency(hertz, hertz, hertz);
}

// Mean and highest linear power of a series of levels, and its duty cycle
// (mean over highest), as the time analysis defines it.
struct SeriesStats {
    double mean = 0.0;
    double maximum = 0.0;
    double minimum = 0.0;
    std::optional<double> dutyCycle;
};

// An empty series returns zeros and no duty cycle.
SeriesStats StatsOf(const std::vector<float>& levels, const QString& unit)
{
    SeriesStats stats;
    if (levels.empty())
        return stats;
    // Only the values of the records are set, because DutyCycle is given just the levels.
    std::vector<HistoryRecord> records(levels.size());
    double sum = 0.0;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        records[i].value = levels[i];
        sum += ToLinear(levels[i], unit);
    }
    // The levels are averaged after ToLinear and converted back with the unit's scale, so the mean
    // is taken in linear terms rather than over the displayed levels.
    stats.mean = LinearScale(unit).FromLinear(sum / double(levels.size()));
    // The minimum and maximum are taken over the levels as given, not in linear terms.
    auto [low, high] = std::minmax_element(levels.begin(), levels.end());
    stats.minimum = *low;
    stats.maximum = *high;
    stats.dutyCycle = DutyCycle(records, unit);
    return stats;
}

// A line of at most kChartColumns points: each column keeps its highest level.
QList<QPointF> ReducedLine(const std::vector<float>& levels, double step)
{
    QList<QPointF> points;
    // perColumn is the ceiling of size / 400 and at least 1: 1000 levels give 3 per column and 334
    // points, while 250 levels give 1 per column and 250 points.
    const std::size_t perColumn = std::max<std::size_t>(1, (levels.size() + kChartColumns - 1) / kChartColumns);
    for (std::size_t first = 0; first < levels.size(); first += perColumn) {
        const std::size_t end = std::min(levels.size(), first + perColumn);
        const auto highest = std::max_element(levels.begin() + std::ptrdiff_t(first), levels.begin() + std::ptrdiff_t(end));
        // x is the index of the column's highest level times the step, so a peak keeps its own
        // position: with a step of 0.5 and the highest value at index 7, x is 3.5.
        points << QPointF(double(highest - levels.begin()) * step, *highest);
    }
    return points;
}

void MeasureSpectrum(SurveyMeasurement& m, const CDatasetHeader& header, std::unique_ptr<CDatasetData> content)
{
    // The content moves into the display model, and spec refers into the model's dataset, so it is
    // valid only while the model lives. The cast to a reference throws std::bad_cast for any other
    // type, which is why this is called only for CSpecData.
    CDisplayModel model;
    model.SetStoredDataset(std::move(content), header.Settings());
    const auto& spec = dynamic_cast<const CSpecData&>(*model.Dataset());
    const QString& unit = m.unitKeyword;
    const SpectrumGrid grid = GridOf(spec);
    // The whole span is integrated with the RBW parameter, which is 0 when that parameter is
    // missing.
    const BandIntegration whole =
        IntegrateBand(spec.Values(), grid, unit, ParameterNumber(spec, label::Rbw), grid.Span());
    if (whole.valid) {
        m.total = whole.level;
        m.values.push_back({Survey::tr("Total (whole span)"), Level(whole.level, unit)});
    } else if (!spec.Values().empty()) {
        m.total = *std::max_element(spec.Values().begin(), spec.Values().end());
        m.values.push_back({Survey::tr("Highest level"), Level(m.total, unit)});
    }
    const SpectrumState& state = model.Spectrum();
    // The band integral is added only when integration is switched on in the model and its result
    // is valid.
    if (IntegrationOn(model) && state.integrationValid) {
        const FrequencyRange band = BandRange(state, grid);
        m.values.push_back({Survey::tr("Band integral (%1 to %2)")
                                .arg(Frequency(band.min, grid.fmin, grid.Last()), Frequency(band.max, grid.fmin, grid.Last())),
                            Level(state.integrationLevel, unit)});
    }
    m.values.push_back({Survey::tr("Frequency range"),
                        Survey::tr("%1 to %2").arg(Frequency(grid.fmin, grid.fmin, grid.Last()), Frequency(grid.Last(), grid.fmin, grid.Last()))});

    // Peak rows are numbered from 1, and each peak is also a mark on the chart.
    const std::vector<SpectrumPeak> peaks = PeakTableRows(model);
    m.table.headings = {Survey::tr("No."), Survey::tr("Frequency"), Survey::tr("Level [%1]").arg(UnitDisplayText(unit)),
                        Survey::tr("Service")};
    SurveyChart chart;
    for (std::size_t i = 0; i < peaks.size(); ++i) {
        m.table.rows.push_back({QString::number(i + 1), Frequency(peaks[i].frequency, grid.fmin, grid.Last()),
                                Level(peaks[i].level, unit), peaks[i].service});
        chart.marks << QPointF(peaks[i].frequency, peaks[i].level);
    }
    const ReducedTrace trace =
        ReduceTrace(spec.Values(), grid, IndexRange{0, grid.count ? grid.count - 1 : 0}, kChartColumns);
    for (qsizetype i = 0; i < trace.frequencies.size(); ++i)
        chart.points << QPointF(trace.frequencies[i], trace.levels[i]);
    chart.title = Survey::tr("Spectrum");
    chart.xLabel = Survey::tr("Frequency [MHz]");
    chart.yLabel = UnitDisplayText(unit);
    chart.xIsFrequency = true;
    chart.unitKeyword = unit;
    if (!chart.points.isEmpty())
        m.chart = chart;
}

void MeasureTable(SurveyMeasurement& m, const CTabData& tab)
{
    const QString& unit = m.unitKeyword;
    // A probe with 0.0 tells whether the unit gives quotients at all; only "%" does.
    const bool quotients = ExposureQuotient(0.0, unit).has_value();
    m.total = tab.Total();
    // The shared tail reads this flag to put "< " before the total text.
    m.totalBelowNoise = IsBelowNoise(tab.TotalNoiseFlag());
    m.values.push_back({Survey::tr("Total"), Level(tab.Total(), unit, tab.TotalNoiseFlag())});
    m.values.push_back({Survey::tr("Others"), Level(tab.Others(), unit, tab.OthersNoiseFlag())});
    if (quotients) {
        m.values.push_back({Survey::tr("Total exposure quotient"),
                            Quotient(*ExposureQuotient(tab.Total(), unit), tab.TotalNoiseFlag())});
    } else {
        m.values.push_back({Survey::tr("Total exposure quotient"),
                            Survey::tr("not available for the unit %1").arg(UnitDisplayText(unit))});
    }
    m.table.headings = {Survey::tr("Service"), Survey::tr("From"), Survey::tr("To"),
                        Survey::tr("Value [%1]").arg(UnitDisplayText(unit))};
    if (quotients)
        m.table.headings << Survey::tr("Exposure quotient");
    SurveyChart chart;
    for (const TabServiceRecord& service : tab.Services()) {
        QStringList row{service.serviceName, Frequency(service.lowerFrequency), Frequency(service.upperFrequency),
                        Level(service.value, unit, service.noiseFlag)};
        // The quotient cell is added under the same condition as its heading, so rows and headings
        // keep the same column count.
        if (quotients)
            row << Quotient(*ExposureQuotient(service.value, unit), service.noiseFlag);
        m.table.rows.push_back(row);
        chart.barLabels << service.serviceName;
        chart.barValues << service.value;
    }
    chart.kind = SurveyChart::Kind::Bars;
    chart.title = Survey::tr("Services");
    chart.yLabel = UnitDisplayText(unit);
    chart.unitKeyword = unit;
    if (!chart.barValues.isEmpty())
        m.chart = chart;
}

// Shared by LIST and VAL: the maximum, the minimum, and the duty cycle with four decimals.
void AddSeriesValues(SurveyMeasurement& m, const SeriesStats& stats)
{
    const QString& unit = m.unitKeyword;
    m.values.push_back({Survey::tr("Maximum"), Level(stats.maximum, unit)});
    m.values.push_back({Survey::tr("Minimum"), Level(stats.minimum, unit)});
    m.values.push_back({Survey::tr("Duty cycle (Pavg/Pmax)"),
                        stats.dutyCycle ? QString::number(*stats.dutyCycle, 'f', 4) : QStringLiteral("-")});
}

SurveyChart TimeChart(const QString& title, const QString& unit)
{
    SurveyChart chart;
    chart.title = title;
    chart.xLabel = Survey::tr("Time [s]");
    chart.yLabel = UnitDisplayText(unit);
    chart.unitKeyword = unit;
    return chart;
}

void MeasureList(SurveyMeasurement& m, const CListData& list)
{
    std::vector<float> levels;
    for (const ListRecord& record : list.Records())
        levels.push_back(record.value);
    const SeriesStats stats = StatsOf(levels, m.unitKeyword);
    // For a LIST, the total is the linear mean of the records.
    m.total = stats.mean;
    m.values.push_back({Survey::tr("Value (mean)"), Level(stats.mean, m.unitKeyword)});
    AddSeriesValues(m, stats);
    m.values.push_back({Survey::tr("Records"), QString::number(levels.size())});
    m.values.push_back({Survey::tr("Time resolution"), QStringLiteral("%1 s").arg(list.Resolution())});
    SurveyChart chart = TimeChart(Survey::tr("List"), m.unitKeyword);
    // The list resolution is the x step, so the points are placed in seconds.
    chart.points = ReducedLine(levels, list.Resolution());
    if (!chart.points.isEmpty())
        m.chart = chart;
}

std::vector<float> HistoryLevels(const CHistoryData& data)
{
    std::vector<float> levels;
    for (const HistoryRecord& record : data.History())
        levels.push_back(record.value);
    return levels;
}

QList<QPointF> HistoryLine(const CHistoryData& data)
{
    QList<QPointF> points;
    for (const HistoryRecord& record : data.History())
        points << QPointF(record.time, record.value);
    return points;
}

void MeasureValue(SurveyMeasurement& m, const CValData& val)
{
    std::vector<float> levels = HistoryLevels(val);
    // For a VAL, the total is the current value, not a figure from its history.
    m.total = val.Value();
    m.totalBelowNoise = IsBelowNoise(val.ValueNoiseFlag());
    m.values.push_back({Survey::tr("Value"), Level(val.Value(), m.unitKeyword, val.ValueNoiseFlag())});
    SeriesStats stats = StatsOf(levels, m.unitKeyword);
    if (levels.empty()) {
        // Without history, the maximum and minimum are the current value and the duty cycle stays
        // "-". With history, the current value also counts toward the maximum.
        stats.maximum = stats.minimum = val.Value();
    } else {
        stats.maximum = std::max<double>(stats.maximum, val.Value());
    }
    AddSeriesValues(m, stats);
    m.values.push_back({Survey::tr("History entries"), QString::number(levels.size())});
    SurveyChart chart = TimeChart(Survey::tr("History"), m.unitKeyword);
    // The history line uses each record's own time.
    chart.points = HistoryLine(val);
    if (!chart.points.isEmpty())
        m.chart = chart;
}

void MeasureUmts(SurveyMeasurement& m, const CUtabData& utab)
{
    const QString& unit = m.unitKeyword;
    m.total = utab.Total();
    m.values.push_back({Survey::tr("Total"), Level(utab.Total(), unit)});
    m.values.push_back({Survey::tr("Total maximum"), Level(utab.TotalMax(), unit)});
    m.values.push_back({Survey::tr("Analog"), Level(utab.Analog(), unit, utab.AnalogNoiseFlag())});
    m.values.push_back({Survey::tr("Analog maximum"), Level(utab.AnalogMax(), unit, utab.AnalogMaxNoiseFlag())});
    // For a UTAB, only the duty cycle of the history is reported.
    const SeriesStats stats = StatsOf(HistoryLevels(utab), unit);
    m.values.push_back({Survey::tr("Duty cycle (Pavg/Pmax)"),
                        stats.dutyCycle ? QString::number(*stats.dutyCycle, 'f', 4) : QStringLiteral("-")});
    m.table.headings = {Survey::tr("Scrambling code"), Survey::tr("Cell"),
                        Survey::tr("Value [%1]").arg(UnitDisplayText(unit)),
                        Survey::tr("Maximum [%1]").arg(UnitDisplayText(unit))};
    SurveyChart chart;
    for (const UtabCellRecord& cell : utab.Cells()) {
        // Cell values are formatted without noise flags.
        m.table.rows.push_back({QString::number(cell.scramblingCode), cell.cellName, Level(cell.value, unit),
                                Level(cell.maximum, unit)});
        chart.barLabels << QString::number(cell.scramblingCode);
        chart.barValues << cell.value;
    }
    chart.kind = SurveyChart::Kind::Bars;
    chart.title = Survey::tr("Scrambling codes");
    chart.yLabel = UnitDisplayText(unit);
    chart.unitKeyword = unit;
    if (!chart.barValues.isEmpty())
        m.chart = chart;
}

} // namespace

std::optional<double> ExposureQuotient(double value, const QString& unitKeyword)
{
    // For example, 45 % gives a quotient of 0.45.
    if (unitKeyword == QLatin1String("%"))
        return value / 100.0;
    return std::nullopt;
}

SurveyMeasurement MeasureSubDataset(const CDatasetHeader& header, int sub, std::unique_ptr<CDatasetData> content)
{
    SurveyMeasurement m;
    // Sub-datasets are stored counting from 1 for display.
    m.sub = sub + 1;
    const QDateTime when = content->DateTime();
    m.date = FormatDisplayDate(when.date());
    m.time = when.time().toString(QStringLiteral("HH:mm:ss"));
    m.storeMode = header.StoreModeKeyword();
    m.comment = header.SubComment(sub);
    // Comment fallback order: the sub-dataset's own comment, then the header comment (for the
    // first sub-dataset only), then the content's comment.
    if (m.comment.isEmpty() && sub == 0)
        m.comment = header.Comment();
    if (m.comment.isEmpty())
        m.comment = content->Comment();
    m.standard = ParameterText(*content, label::StandardName);
    m.serviceTable = ParameterText(*content, label::ServiceTableName);
    m.unitKeyword = content->UnitKeyword();
    // overThreshold is set only when the content has a threshold parameter; otherwise it keeps its
    // default.
    if (const FieldValue* threshold = content->Parameter(label::Threshold))
        m.overThreshold = content->HasValueAbove(threshold->ToText().toDouble());

    // The spectrum case moves the content away, so it comes last in the chain, and nothing after
    // it reads content. An unknown type leaves the total and the values at their defaults.
    if (const auto* tab = dynamic_cast<const CTabData*>(content.get()))
        MeasureTable(m, *tab);
    else if (const auto* list = dynamic_cast<const CListData*>(content.get()))
        MeasureList(m, *list);
    else if (const auto* val = dynamic_cast<const CValData*>(content.get()))
        MeasureValue(m, *val);
    else if (const auto* utab = dynamic_cast<const CUtabData*>(content.get()))
        MeasureUmts(m, *utab);
    else if (dynamic_cast<const CSpecData*>(content.get()))
        MeasureSpectrum(m, header, std::move(content));

    // Level gets no noise flag here, so the "< " comes only from totalBelowNoise, which only the
    // TAB and VAL builders set.
    m.totalText = m.totalBelowNoise ? QStringLiteral("< ") + Level(m.total, m.unitKeyword) : Level(m.total, m.unitKeyword);
    m.totalLinear = ToLinear(m.total, m.unitKeyword);
    // The quotient is present only for "%" totals, for example 12 % gives 0.12.
    m.exposure = ExposureQuotient(m.total, m.unitKeyword);
    return m;
}

} // namespace zev
