#include "SimProcess.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

#include <gtest/gtest.h>

#include <sys/resource.h>

namespace zev::test {

SimProcess::SimProcess(const QStringList& arguments) : m_arguments(arguments)
{
    // A test with a virtual instrument searches among the virtual ones only:
    // a real device on this machine must never receive its bytes.
    qputenv("ZEVPC_NO_SYSTEM_PORTS", "1");
}

SimProcess::~SimProcess()
{
    Stop();
}

void SimProcess::Stop()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.terminate();
        if (!m_process.waitForFinished(3000))
            m_process.kill();
        m_process.waitForFinished(1000);
    }
}

QString SimProcess::ExecutablePath()
{
    const QString fromEnv = qEnvironmentVariable("ZEV_SIM_PATH");
    return fromEnv.isEmpty() ? QStringLiteral(ZEV_SIM_DEFAULT_PATH) : fromEnv;
}

bool SimProcess::Start()
{
    QStringList arguments = m_arguments;
    arguments << QStringLiteral("--log") << m_dir.filePath(QStringLiteral("commands.log"));
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
    m_process.start(ExecutablePath(), arguments);
    // Generous: a loaded machine may take seconds to start a process.
    if (!m_process.waitForStarted(30000)) {
        ADD_FAILURE() << "zev-sim did not start: " << m_process.errorString().toStdString();
        return false;
    }
    // The instrument answers within its protocol's time limits even while
    // builds load the machine: where allowed, it runs ahead of them.
    ::setpriority(PRIO_PROCESS, id_t(m_process.processId()), -10);
    while (!m_process.canReadLine()) {
        if (!m_process.waitForReadyRead(30000)) {
            ADD_FAILURE() << "zev-sim named no device: " << m_process.readAllStandardError().toStdString();
            return false;
        }
    }
    m_device = QString::fromLocal8Bit(m_process.readLine()).trimmed();
    return !m_device.isEmpty();
}

QStringList SimProcess::ReceivedCommands() const
{
    QFile log(m_dir.filePath(QStringLiteral("commands.log")));
    if (!log.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

int SimProcess::Count(const QString& commandLine) const
{
    return int(ReceivedCommands().count(commandLine));
}

bool SimProcess::WaitForCommand(const QString& commandLine, int milliseconds) const
{
    QDeadlineTimer deadline(milliseconds);
    while (Count(commandLine) == 0) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(5);
    }
    return true;
}

bool SimProcess::WaitForExit(int milliseconds)
{
    return m_process.state() == QProcess::NotRunning || m_process.waitForFinished(milliseconds);
}

} // namespace zev::test
