#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace zev::test {

// A zev-sim started for one test, with its own command log. Ended when the
// object goes. Creating one restricts the port search of this process to the
// virtual instruments (ZEVPC_NO_SYSTEM_PORTS).
class SimProcess {
public:
    explicit SimProcess(const QStringList& arguments = {});
    ~SimProcess();

    // Starts the simulator and waits for its device path.
    bool Start();
    QString Device() const { return m_device; }

    // Command lines the instrument received so far, trimmed, oldest first.
    QStringList ReceivedCommands() const;
    int Count(const QString& commandLine) const;
    // True once the instrument has received that command line; false when it
    // has not within the time.
    bool WaitForCommand(const QString& commandLine, int milliseconds) const;

    // True once the simulator has ended (for instance after --close-after).
    bool WaitForExit(int milliseconds);
    // Ends the simulator now: its line drops, so a read on it fails at once
    // (a test that saw a read hang ends it this way instead of hanging too).
    void Stop();

    static QString ExecutablePath();

private:
    QStringList m_arguments;
    QTemporaryDir m_dir;
    QProcess m_process;
    QString m_device;
};

} // namespace zev::test
