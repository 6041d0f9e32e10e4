#include "SimProcess.h"

#include <QFile>

namespace zev::test {

SimProcess::SimProcess(const QStringList& arguments) : m_arguments(arguments) {}

SimProcess::~SimProcess()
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
    if (!m_process.waitForStarted(5000))
        return false;
    while (!m_process.canReadLine()) {
        if (!m_process.waitForReadyRead(5000))
            return false;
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

bool SimProcess::WaitForExit(int milliseconds)
{
    return m_process.state() == QProcess::NotRunning || m_process.waitForFinished(milliseconds);
}

} // namespace zev::test
