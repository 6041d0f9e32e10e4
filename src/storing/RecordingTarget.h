#pragma once

#include <QString>

namespace zev {

class Database;

// Why records cannot go into the database now: it lies on disk and its
// index file, the folder the index is saved in or its data directory cannot
// be written, or its document was opened read-only. Empty when they can.
// Asked before a recording measures anything, by the window and the CLI.
QString RecordingRefusal(const Database& database, bool documentReadOnly = false);

} // namespace zev
