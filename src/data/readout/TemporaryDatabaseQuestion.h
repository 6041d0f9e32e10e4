#pragma once

#include <functional>

namespace zev {

class Database;
class Prompt;

// Asked before datasets are read into a database that lives in temporary
// memory only: Yes runs the caller's Save As and goes on only when it
// succeeded, No goes on into the temporary database, Cancel stops. A
// database on disk goes on without a question. True when the read-out may
// start.
bool ConfirmReadoutTarget(const Database& database, Prompt& prompt, const std::function<bool()>& saveAs);

} // namespace zev
