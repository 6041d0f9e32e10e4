#pragma once

#include "core/Prompt.h"
#include "link/ConnectionControl.h"
#include "link/InstrumentSession.h"

#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace zev::cli {

// Prints every message box to standard error. A question is answered Yes
// by --yes; without it the user answers on the terminal, and when standard
// input is no terminal the answer is No, with the option that says Yes.
class CliPrompt : public Prompt {
public:
    explicit CliPrompt(bool yes) : m_yes(yes) {}
    PromptAnswer Ask(const QString& text, PromptIcon icon, PromptButtons buttons) override;
    const QStringList& Errors() const { return m_errors; }
    // The device the session opens, named when it cannot be opened.
    void SetPortDevice(const QString& device) { m_device = device; }

private:
    bool m_yes;
    QString m_device;
    QStringList m_errors;
};

// A session for one device job of the command-line tool: the stored
// communication settings, or `--port PATH` given explicitly (then the user's
// settings stay untouched), with the connection's windows answered in text.
class CliDeviceSession : public ConnectionView, public StatusDisplay {
public:
    // Takes --port PATH and --yes out of `arguments`.
    explicit CliDeviceSession(QStringList& arguments);

    // Connects for a one-off operation; false (with the message printed) when it fails.
    bool Connect(ConnectTask task = ConnectTask::LiveSignal, int timeoutMs = 60000);
    // What runs once the set-up has finished (by default nothing more).
    void SetOperation(std::function<void()> operation) { m_operation = std::move(operation); }
    InstrumentSession& Session() { return *m_session; }
    CliPrompt& Messages() { return m_prompt; }

    // ConnectionView and StatusDisplay: quiet, the CLI prints results only.
    void ShowConnectionPane(ConnectionPane, bool) override {}
    bool ShowCommunicationSettings() override { return false; }
    void SetWaitCursor(bool) override {}
    void ShowLiveBars(bool) override {}
    void ShowMessage(const QString&) override {}
    void PinMessage(const QString&) override {}
    void UnpinMessage() override {}
    void SetProgress(int) override {}

private:
    QTemporaryDir m_dir;
    std::unique_ptr<QSettings> m_store;
    CliPrompt m_prompt;
    std::unique_ptr<InstrumentSession> m_session;
    bool m_connected = false;
    std::function<void()> m_operation;
};

} // namespace zev::cli
