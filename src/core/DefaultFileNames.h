#pragma once

#include <QDateTime>
#include <QString>

namespace zev {

// The name a save dialog offers for the report of one dataset: the
// database's name, the dataset's type and its date and time
// ("site_SPEC_2026-12-14_153012.pdf"). Parts that are not known are left
// out; with none at all the name is "report.pdf".
QString ReportFileName(const QString& databasePath, const QString& typeKeyword, const QDateTime& dateTime);

// A file named after the database, beside it in spirit: "site.zvd" gives
// "site<tail>" ("site-survey.pdf"); without a database `fallback`.
QString NameAfterDatabase(const QString& databasePath, const QString& tail, const QString& fallback);

} // namespace zev
