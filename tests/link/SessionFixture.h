#pragma once

#include "QueueFixture.h"
#include "ScopedExtraPorts.h"
#include "SimProcess.h"
#include "TestSettings.h"

#include "link/InstrumentSession.h"

#include <functional>
#include <memory>

namespace zev::test {

// A connection view that remembers the panes it was told to show.
class RecordingView : public ConnectionView {
public:
    void ShowConnectionPane(ConnectionPane pane, bool) override { panes.push_back(pane); }
    bool ShowCommunicationSettings() override
    {
        ++dialogs;
        return onDialog ? onDialog(dialogs) : dialogAnswer;
    }
    void SetWaitCursor(bool) override {}
    void ShowLiveBars(bool show) override { liveBars = show; }

    std::vector<ConnectionPane> panes;
    int dialogs = 0;
    bool dialogAnswer = false;
    // Answers the dialog instead, given its number (1 for the first); may
    // change the stored settings as the user would.
    std::function<bool(int)> onDialog;
    bool liveBars = false;
};

// One or more virtual instruments and a session connected to the first,
// in remote mode, through the extra-port numbers 225 and up.
using Sims = std::vector<QStringList>;

class SessionFixture {
public:
    explicit SessionFixture(std::vector<QStringList> simArguments);

    bool StartedSims() const { return m_started; }
    SimProcess& Sim(int i = 0) { return *m_sims[i]; }
    InstrumentSession& Session() { return *m_session; }
    Connection& Conn() { return m_session->Connect(); }
    InstrumentState& State() { return m_session->State(); }

    // Manual port 225, no dialog.
    void UseManualPort(bool highBaud = false);
    void UseAutomaticSearch(int configuredPort);

    // Connects with the given task and waits for the set-up to end.
    bool ConnectAndWait(ConnectTask task, bool liveSignal, int timeoutMs = 15000);
    QStringList CommandsWithoutErrorQueries(int sim = 0);

    TestSettings settings;
    RecordingStatus status;
    RecordingPrompt prompt{status};
    RecordingView view;
    std::vector<ConnectTask> started;

private:
    std::vector<std::unique_ptr<SimProcess>> m_sims;
    ScopedExtraPorts m_ports;
    std::unique_ptr<InstrumentSession> m_session;
    bool m_started = true;
};

} // namespace zev::test
