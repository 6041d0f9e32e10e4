#pragma once

#include <QString>

namespace zev {

// Our report logo: beside the program in the build, with the other shared
// files once installed.
QString ProgramLogoPath();

} // namespace zev
