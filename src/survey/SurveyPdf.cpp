#include "survey/SurveyText.h"
#include "survey/SurveyWriters.h"

#include "report/CEasyReport.h"
#include "report/ReportOutput.h"
#include "survey/SurveyChart.h"

#include <QCoreApplication>
#include <QDir>

#include <QFontMetricsF>

#include <cmath>
#include <numeric>

namespace zev {
namespace {

// Height of a measurement's chart in report units (tenths of a millimetre).
constexpr double kChartHeight = 600.0;

// Report tables add this much padding to each column (report units).
constexpr double kCellPadding = 16.0;

qsizetype ColumnCount(const SurveyTable& table)
{
    return table.headings.isEmpty() ? table.rows.front().size() : table.headings.size();
}

// The width of each column's widest text (a heading by its widest line), in
// report units as the page draws them.
std::vector<double> TextWidths(const CEasyReport& report, const SurveyTable& table, int font)
{
    const QFontMetricsF metrics(report.Fonts().Font(font));
    const QFontMetricsF bold(report.Fonts().Font(ReportFonts::Bold));
    const qsizetype count = ColumnCount(table);
    std::vector<double> widths(std::size_t(count), 0.0);
    for (qsizetype c = 0; c < count; ++c) {
        double width = 0.0;
        for (const QString& line : table.headings.value(c).split(QLatin1Char('\n')))
            width = std::max(width, bold.horizontalAdvance(line));
        for (const QStringList& row : table.rows)
            width = std::max(width, metrics.horizontalAdvance(row.value(c)));
        widths[std::size_t(c)] = width;
    }
    return widths;
}

// The room for the texts of a table's columns beside their padding.
double TextRoom(const CEasyReport& report, qsizetype count)
{
    return report.PageSize().width() - CEasyReport::kLeftMargin - CEasyReport::kRightMargin
           - kCellPadding * double(count);
}

// A table too wide for the page breaks its headings of several words before
// their last word.
void FitHeadings(const CEasyReport& report, SurveyTable& table, int font)
{
    const std::vector<double> widths = TextWidths(report, table, font);
    if (std::accumulate(widths.begin(), widths.end(), 0.0) <= TextRoom(report, ColumnCount(table)))
        return;
    for (QString& heading : table.headings) {
        const qsizetype space = heading.lastIndexOf(QLatin1Char(' '));
        if (space > 0 && !heading.contains(QLatin1Char('\n')))
            heading[space] = QLatin1Char('\n');
    }
}

// Columns as wide as their widest text; when the page is too narrow for all
// of them, the widest give up room first.
std::vector<ReportColumn> Columns(const CEasyReport& report, const SurveyTable& table, int font = ReportFonts::Text)
{
    const std::vector<double> widths = TextWidths(report, table, font);
    const qsizetype count = ColumnCount(table);
    const double room = TextRoom(report, count);
    // Too wide: the widest columns (comments, messages) give up room first,
    // down to a common cap, so short columns stay readable.
    std::vector<double> sorted = widths;
    std::sort(sorted.begin(), sorted.end());
    double cap = sorted.empty() ? 0.0 : sorted.back();
    double below = 0.0;
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        const double rest = double(sorted.size() - i);
        if (below + sorted[i] * rest >= room) {
            cap = std::max(0.0, (room - below) / rest);
            break;
        }
        below += sorted[i];
    }
    // The layout counts widths in average characters: a column that fits
    // gets the next whole count above its text, a capped one the count below
    // its cap, so the page is never exceeded.
    const double charWidth = report.Fonts().AverageCharWidth(font);
    std::vector<ReportColumn> columns;
    for (qsizetype c = 0; c < count; ++c) {
        const double width = widths[std::size_t(c)];
        const double chars = width <= cap ? std::ceil(width / charWidth) : std::floor(cap / charWidth);
        columns.push_back({table.headings.value(c), std::max(1, int(chars)), 0});
    }
    return columns;
}

void AddTable(CEasyReport& report, SurveyTable table)
{
    if (table.rows.empty())
        return;
    FitHeadings(report, table, ReportFonts::Text);
    const auto columns = Columns(report, table);
    report.DefineColumns(columns);
    for (const QStringList& row : table.rows)
        for (qsizetype c = 0; c < row.size() && c < qsizetype(columns.size()); ++c)
            report.AddCell(int(c), row[c]);
    report.EndTable();
}

// The summary as the A4 page holds it: dataset and sub-dataset in one
// column ("6/1") and the comment (in each result section) left out, so every
// cell shows its whole text. The CSV keeps the full table.
SurveyTable PdfSummaryTable(const SurveyReport& survey)
{
    SurveyTable table = SummaryTable(survey);
    // Columns of the full table: Rank, Dataset, Sub, Type, Date/Time, Comment, ...
    constexpr qsizetype kDatasetColumn = 1;
    constexpr qsizetype kSubColumn = 2;
    constexpr qsizetype kCommentColumn = 5;
    table.headings[kDatasetColumn] += QLatin1Char('\n') + table.headings[kSubColumn];
    for (QStringList& row : table.rows) {
        row[kDatasetColumn] = Survey::tr("%1/%2", "dataset/sub-dataset").arg(row[kDatasetColumn], row[kSubColumn]);
        row.removeAt(kCommentColumn);
        row.removeAt(kSubColumn);
    }
    table.headings.removeAt(kCommentColumn);
    table.headings.removeAt(kSubColumn);
    return table;
}

void AddHeading(CEasyReport& report, const QString& text)
{
    report.AddSpace();
    report.AddText(text, ReportFonts::Bold);
}

void AddMeasurement(CEasyReport& report, const SurveyMeasurement& m)
{
    AddHeading(report, Survey::tr("Measurement %1").arg(m.sub));
    AddTable(report, MeasurementInfoTable(m));
    if (!m.table.Empty()) {
        report.AddSpace();
        AddTable(report, m.table);
    }
    if (m.chart) {
        report.AddSpace();
        report.AddChart(SurveyChartPicture(*m.chart), kChartHeight);
    }
}

} // namespace

void FillSurveyReport(CEasyReport& report, const SurveyReport& survey)
{
    report.AddSpace();
    report.AddText(SurveyTitle(survey), ReportFonts::Title, CTextBox::Centre);
    report.AddSpace();
    AddTable(report, CoverTable(survey));

    AddHeading(report, Survey::tr("1. Equipment"));
    report.AddText(Survey::tr("Calibrations older than %n months at the last measurement are marked EXPIRED.", nullptr,
                              survey.options.calibrationMonths));
    AddTable(report, EquipmentTable(survey));
    if (survey.equipment.empty())
        report.AddText(Survey::tr("No equipment named."));

    report.NewPage();
    report.AddText(Survey::tr("2. Summary"), ReportFonts::Bold);
    AddTable(report, PdfSummaryTable(survey));
    AddHeading(report, Survey::tr("Measurements over the threshold"));
    AddTable(report, ThresholdTable(survey));

    int section = 0;
    for (const SurveyDataset& dataset : survey.datasets) {
        report.NewPage();
        if (section == 0)
            report.AddText(Survey::tr("3. Results"), ReportFonts::Bold);
        report.AddText(Survey::tr("3.%1 %2").arg(++section).arg(DatasetHeading(dataset)), ReportFonts::Bold);
        for (const SurveyMeasurement& m : dataset.measurements)
            AddMeasurement(report, m);
    }

    report.NewPage();
    report.AddText(Survey::tr("4. Appendix: datasets that could not be read"), ReportFonts::Bold);
    if (survey.unreadable.empty())
        report.AddText(Survey::tr("None."));
    AddTable(report, UnreadableTable(survey));
}

QString WriteSurveyPdf(const SurveyReport& survey, const QString& path, int* pageCount)
{
    CEasyReport report;
    report.SetTitle(Survey::tr("ZEV-PC Survey Report"));
    report.SetLogoPath(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("logo.svg")));
    if (survey.options.creationDate.isValid())
        report.SetPrintDate(survey.options.creationDate);
    const PdfResult result = WriteReportPdf(path, report, [&survey](CEasyReport& out) { FillSurveyReport(out, survey); });
    if (pageCount)
        *pageCount = result.pageCount;
    return result.ok ? QString() : result.errorText;
}

} // namespace zev
