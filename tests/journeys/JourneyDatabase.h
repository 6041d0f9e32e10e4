#pragma once

#include <QString>

namespace zev::test {

// A database file at `path` with three stored spectra of two devices (A-1
// twice, B-2 once), for journeys that open one; returns `path`.
QString WriteSampleDatabase(const QString& path);

} // namespace zev::test
