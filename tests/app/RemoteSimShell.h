#pragma once

#include "ScopedExtraPorts.h"
#include "ShellFixture.h"
#include "SimProcess.h"

#include <gtest/gtest.h>

namespace zev {
class CMainFrame;
class RemoteOperation;
} // namespace zev

namespace zev::test {

// How the program finds the instrument at start.
struct RemoteStart {
    bool automaticConnection = true; // connect at start
    bool liveSignal = true;          // the live signal was on at the last exit
    bool portSearch = false;         // search the ports instead of using the configured one
};

// A virtual instrument and the program started on it in "Remote & Data
// Analysis". The instrument is the only extra port while this lives; the
// program goes first, then the port variable, then the instrument.
class RemoteSimShell {
public:
    explicit RemoteSimShell(const QStringList& simArguments = {});

    // Starts the instrument, then the program with `start`'s settings.
    ::testing::AssertionResult Start(const RemoteStart& start = {});
    // Runs the event loop until the status bar says "Connected".
    ::testing::AssertionResult WaitUntilConnected(int timeoutMs = 20000);

    CMainFrame& Frame();
    RemoteOperation& Remote();
    // What the program asked the user, "|"-separated, for failure messages.
    std::string Asked() const;

    SimProcess sim;
    ScopedExtraPorts ports;
    ShellInstance shell;
};

} // namespace zev::test
