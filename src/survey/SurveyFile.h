#pragma once

#include <QByteArray>
#include <QString>

namespace zev {

// Writes `bytes` under a temporary name and renames it to `path`; returns
// "Unable to write file \"%1\"." on failure, an empty text on success.
QString SaveSurveyFile(const QString& path, const QByteArray& bytes);

} // namespace zev
