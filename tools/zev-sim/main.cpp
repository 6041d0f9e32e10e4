// zev-sim: a virtual ZEV instrument on a pseudo-terminal.
//
// Prints the device path that the program should open as its first line of
// output, then answers the instrument's command language until it is ended.
#include "NmeaBabble.h"
#include "PtyEndpoint.h"
#include "SimExtension.h"
#include "SimInstrument.h"
#include "SimOptions.h"
#include "SimStop.h"

#include <QCoreApplication>
#include <QFile>

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

volatile std::sig_atomic_t g_stop = 0;

namespace {

void OnSignal(int)
{
    g_stop = 1;
}

// Longest command line kept; the rest of an overlong line is dropped.
constexpr int kMaxLine = 1 << 20;

class CommandLog {
public:
    explicit CommandLog(const QString& path)
    {
        if (!path.isEmpty()) {
            m_file.setFileName(path);
            m_file.open(QIODevice::Append | QIODevice::Unbuffered);
        }
    }
    void Write(const QByteArray& line)
    {
        if (m_file.isOpen())
            m_file.write(line + '\n');
    }

private:
    QFile m_file;
};

// The name of a received command line, as the fault options name it.
QString CommandName(const QByteArray& line)
{
    QString text = QString::fromLatin1(line).trimmed().toUpper();
    while (text.startsWith(QLatin1Char(';')))
        text.remove(0, 1);
    return text.left(text.indexOf(QLatin1Char(' ')));
}

// The stream of a babbling device: written whenever the line takes more,
// without blocking, so commands are still read (and logged) meanwhile.
class Babbler {
public:
    explicit Babbler(const SimOptions& options) : m_pauseUs(options.babblePauseUs) {}

    void Start(int fd)
    {
        if (m_on)
            return;
        m_on = true;
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    }
    bool On() const { return m_on; }

    void WriteSome(int fd)
    {
        if (m_pending.isEmpty())
            m_pending = m_babble.NextSentence();
        const ssize_t n = ::write(fd, m_pending.constData(), size_t(m_pending.size()));
        if (n > 0)
            m_pending.remove(0, n);
        if (m_pending.isEmpty() && m_pauseUs > 0)
            ::usleep(useconds_t(m_pauseUs));
    }

private:
    NmeaBabble m_babble;
    QByteArray m_pending;
    int m_pauseUs = 0;
    bool m_on = false;
};

int Serve(PtyEndpoint& pty, SimInstrument& instrument, const SimOptions& options)
{
    CommandLog log(options.logPath);
    Babbler babbler(options);
    if (options.babble)
        babbler.Start(pty.Fd());
    QByteArray line;
    bool lineGarbled = false;
    char chunk[4096];
    while (!g_stop) {
        pollfd pfd{pty.Fd(), short(POLLIN | (babbler.On() ? POLLOUT : 0)), 0};
        const int ready = ::poll(&pfd, 1, 200);
        if (ready <= 0)
            continue;
        if (pfd.revents & POLLOUT)
            babbler.WriteSome(pty.Fd());
        if (!(pfd.revents & POLLIN))
            continue;
        const ssize_t n = ::read(pty.Fd(), chunk, sizeof chunk);
        if (n <= 0) {
            ::usleep(10000);
            continue;
        }
        // The line speed is sampled as the bytes arrive: bytes sent at
        // another speed than ours are noise, whatever happens later.
        const bool chunkGarbled = pty.PeerBaud() != instrument.baud;
        if (chunkGarbled)
            lineGarbled = true;
        for (ssize_t i = 0; i < n; ++i) {
            if (chunk[i] != ';') {
                if (line.size() < kMaxLine)
                    line.append(chunk[i]);
                continue;
            }
            if (!lineGarbled && !line.trimmed().isEmpty()) {
                log.Write(line); // as received, so tests see the exact bytes
                if (options.babbleOn.contains(CommandName(line)))
                    babbler.Start(pty.Fd());
                // A babbling device hears the command and answers nothing.
                const std::optional<QByteArray> reply
                    = babbler.On() ? std::nullopt : instrument.Process(line);
                if (reply)
                    pty.Send(*reply, options.byteDelayUs, pty.PeerBaud() != instrument.baud);
                if (options.babbleAfter > 0 && instrument.CommandCount() >= options.babbleAfter)
                    babbler.Start(pty.Fd());
            }
            lineGarbled = chunkGarbled && i + 1 < n; // the rest of this chunk starts the next line
            line.clear();
            if (options.closeAfter > 0 && instrument.CommandCount() >= options.closeAfter) {
                ::usleep(200000); // let the last answer be read before the line drops
                return 0;
            }
        }
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    SimOptions options;
    QString error;
    if (!ParseSimOptions(app.arguments(), options, error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return error.startsWith(QLatin1String("Usage")) ? 0 : 2;
    }

    PtyEndpoint pty;
    if (!pty.Open(error)) {
        std::fprintf(stderr, "zev-sim: %s\n", qPrintable(error));
        return 1;
    }
    if (!options.linkPath.isEmpty()) {
        QFile::remove(options.linkPath);
        if (!QFile::link(pty.DevicePath(), options.linkPath)) {
            std::fprintf(stderr, "zev-sim: cannot create link %s\n", qPrintable(options.linkPath));
            return 1;
        }
    }
    std::printf("%s\n", qPrintable(pty.DevicePath()));
    std::fflush(stdout);

    std::signal(SIGTERM, OnSignal);
    std::signal(SIGINT, OnSignal);
    int rc = -1;
    for (const SimExtension& extension : SimExtensions()) {
        if (!extension.runModeFlag.isEmpty() && options.IsSet(extension.runModeFlag)) {
            rc = extension.runMode(pty, options);
            break;
        }
    }
    if (rc < 0) {
        SimInstrument instrument(options);
        rc = Serve(pty, instrument, options);
    }
    pty.Close();
    if (!options.linkPath.isEmpty())
        QFile::remove(options.linkPath);
    return rc;
}
