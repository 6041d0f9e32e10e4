// The instrument behind a serial line of a real speed: with --baud-limit the
// answers leave at baud / 10 bytes per second (start bit, eight data bits,
// stop bit), in small pieces, so the program reads while the line is still
// sending, as it would from a real port. Used to measure read-out speed.
#include "PtyEndpoint.h"
#include "SimExtension.h"
#include "SimInstrument.h"
#include "SimStop.h"

#include <QFile>

#include <chrono>
#include <poll.h>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// Bytes written to the pty at once: small enough that the reader sees a
// steady stream, large enough that the pacing costs little.
constexpr int kPiece = 16;
constexpr int kMaxLine = 1 << 20;

class PacedLine {
public:
    PacedLine(PtyEndpoint& pty, int baud, const QString& bytesLog) : m_pty(pty), m_baud(baud)
    {
        if (!bytesLog.isEmpty()) {
            m_log.setFileName(bytesLog);
            m_log.open(QIODevice::Append | QIODevice::Unbuffered);
        }
    }

    // Sends one answer at the line rate; each piece leaves no earlier than
    // the line would have finished the bytes before it, counted from the
    // moment the command arrived: the simulator's own time to build the
    // answer is not charged to the program, as a real instrument answers
    // without a noticeable pause.
    void Send(const QByteArray& bytes, bool garble, Clock::time_point start)
    {
        if (m_log.isOpen())
            m_log.write(QByteArray::number(bytes.size()) + '\n');
        if (m_baud == 0) {
            m_pty.Send(bytes, 0, garble);
            return;
        }
        for (qsizetype sent = 0; sent < bytes.size(); sent += kPiece) {
            const qsizetype end = std::min<qsizetype>(sent + kPiece, bytes.size());
            std::this_thread::sleep_until(start + std::chrono::microseconds(end * 10LL * 1000000LL / m_baud));
            if (!m_pty.Send(bytes.mid(sent, end - sent), 0, garble))
                return;
        }
    }

private:
    PtyEndpoint& m_pty;
    int m_baud;
    QFile m_log;
};

int ServeAtLineRate(PtyEndpoint& pty, const SimOptions& options)
{
    const int baud = options.Value(QStringLiteral("baud-limit")).toInt();
    if (baud < 0)
        return 2;
    SimInstrument instrument(options);
    PacedLine line(pty, baud, options.Value(QStringLiteral("answer-bytes-log")));
    QFile commandLog;
    if (!options.logPath.isEmpty()) {
        commandLog.setFileName(options.logPath);
        commandLog.open(QIODevice::Append | QIODevice::Unbuffered);
    }
    QByteArray received;
    bool lineGarbled = false;
    char chunk[4096];
    while (!g_stop) {
        pollfd pfd{pty.Fd(), POLLIN, 0};
        if (::poll(&pfd, 1, 200) <= 0)
            continue;
        const ssize_t n = ::read(pty.Fd(), chunk, sizeof chunk);
        if (n <= 0) {
            ::usleep(10000);
            continue;
        }
        // Bytes sent at another speed than the instrument's are noise.
        const bool chunkGarbled = pty.PeerBaud() != instrument.baud;
        lineGarbled = lineGarbled || chunkGarbled;
        for (ssize_t i = 0; i < n; ++i) {
            if (chunk[i] != ';') {
                if (received.size() < kMaxLine)
                    received.append(chunk[i]);
                continue;
            }
            if (!lineGarbled && !received.trimmed().isEmpty()) {
                if (commandLog.isOpen())
                    commandLog.write(received + '\n');
                const Clock::time_point arrived = Clock::now();
                const std::optional<QByteArray> reply = instrument.Process(received);
                if (reply)
                    line.Send(*reply, pty.PeerBaud() != instrument.baud, arrived);
            }
            lineGarbled = chunkGarbled && i + 1 < n;
            received.clear();
            if (options.closeAfter > 0 && instrument.CommandCount() >= options.closeAfter) {
                ::usleep(200000);
                return 0;
            }
        }
    }
    return 0;
}

const SimExtensionRegistrar registrar({
    QStringLiteral("line-rate"),
    {
        QCommandLineOption(QStringLiteral("baud-limit"),
                           QStringLiteral("Send every answer at this line rate (baud / 10 bytes per second; 0: at once)."),
                           QStringLiteral("BAUD")),
        QCommandLineOption(QStringLiteral("answer-bytes-log"),
                           QStringLiteral("With --baud-limit: append the byte count of every answer to FILE."),
                           QStringLiteral("FILE")),
    },
    nullptr,
    QStringLiteral("baud-limit"),
    ServeAtLineRate,
});

} // namespace
