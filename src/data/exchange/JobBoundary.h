#pragma once

#include <QString>

#include <functional>

namespace zev {

// The edge of a worker job: runs its body and turns whatever it throws (a
// file error of the database layer, no memory left, any other exception)
// into the job's failure message, so a worker never ends the program.
// Returns the message; empty when the body ran to its end.
QString RunJobBody(const std::function<void()>& body);

} // namespace zev
