#pragma once

#include "CZEVPCApp.h"

#include <memory>

class QApplication;

namespace zev {

class AppSettings;

// What main() does before the event loop, in one place so a test can start
// the program exactly as the user does, with its own dialog answers.

// Names the program for its settings file and sets the window behaviour.
void SetUpProgramIdentity(QApplication& application);

// The application object with every document type and device operation of
// the program, not started yet.
std::unique_ptr<CZEVPCApp> CreateProgram(AppSettings& settings, CZEVPCApp::Services services);

} // namespace zev
