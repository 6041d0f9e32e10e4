#pragma once

#include "survey/SurveyModel.h"

#include <QString>

namespace zev {

class CEasyReport;

// The survey report in each output form. The writers write under a
// temporary name and rename, so a file appears complete or not at all;
// they return the error text ("Unable to write file \"%s\".") or an empty
// text on success.

// Fills a started report: cover, equipment, summary, results, appendix.
void FillSurveyReport(CEasyReport& report, const SurveyReport& survey);
// The PDF (vector charts); `pageCount` receives the number of pages.
QString WriteSurveyPdf(const SurveyReport& survey, const QString& path, int* pageCount = nullptr);

// A self-contained XHTML page: inline SVG charts, no scripts, no outside
// resources, every text escaped.
QString SurveyHtml(const SurveyReport& survey);
QString WriteSurveyHtml(const SurveyReport& survey, const QString& path);

// The summary table as comma-separated values (UTF-8, point as the
// decimal separator, fields with separators, quotes or line breaks quoted).
// A text cell that a spreadsheet would take for a formula (it starts with
// "=", "+", "-", "@", a tab or a carriage return) is quoted and starts with
// a single quote; numbers stay as they are.
QString SurveyCsv(const SurveyReport& survey);
QString WriteSurveyCsv(const SurveyReport& survey, const QString& path);

// The headings and rows of the report's tables, shared by every form.
SurveyTable CoverTable(const SurveyReport& survey);
SurveyTable EquipmentTable(const SurveyReport& survey);
SurveyTable SummaryTable(const SurveyReport& survey);
SurveyTable ThresholdTable(const SurveyReport& survey);
SurveyTable MeasurementInfoTable(const SurveyMeasurement& measurement);
SurveyTable UnreadableTable(const SurveyReport& survey);
// The report title, or a default when none was entered.
QString SurveyTitle(const SurveyReport& survey);
// The heading of a dataset's result section.
QString DatasetHeading(const SurveyDataset& dataset);

} // namespace zev
