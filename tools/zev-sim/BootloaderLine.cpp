/*
 * Reads bytes from the pseudo-terminal in chunks and hands them out one at a time, while tracking
 * when the data read so far would have finished arriving at the configured line rate. Fill refills
 * the buffer and moves that finish time forward. WaitForLine sleeps until the finish time, and
 * Send delays its own bytes by their line time before writing.
 */
#include "BootloaderLine.h"

#include "PtyEndpoint.h"
#include "SimStop.h"

#include <algorithm>
#include <poll.h>
#include <thread>
#include <unistd.h>

namespace {

// Longest single wait, so that a stop request is seen soon.
constexpr int kPollSliceMs = 100;

} // namespace

BootloaderLine::BootloaderLine(PtyEndpoint& pty, int lineRate) : m_pty(pty), m_lineRate(lineRate)
{
    m_clock.start();
}

qint64 BootloaderLine::LineTimeUs(qsizetype bytes) const
{
    // Ten bit times per byte: at 115200 bit/s a 133-byte block takes 133*10*1000000/115200, about
    // 11545 µs; a rate of 0 gives no delay at all.
    return m_lineRate > 0 ? qint64(bytes) * 10 * 1000000 / m_lineRate : 0;
}

bool BootloaderLine::Fill(int timeoutMs)
{
    QElapsedTimer waited;
    waited.start();
    while (!g_stop) {
        const int left = timeoutMs - int(waited.elapsed());
        if (left < 0)
            return false;
        pollfd pfd{m_pty.Fd(), POLLIN, 0};
        // The wait is cut into slices of at most 100 ms, so g_stop is checked that often even
        // under a long timeout.
        const int ready = ::poll(&pfd, 1, std::min(left, kPollSliceMs));
        if (ready <= 0)
            continue;
        char chunk[4096];
        const ssize_t n = ::read(m_pty.Fd(), chunk, sizeof chunk);
        if (n <= 0) {
            // The program has closed its end; wait for it to come back.
            ::usleep(10000);
            continue;
        }
        m_buffer = QByteArray(chunk, n);
        m_position = 0;
        const qint64 nowUs = m_clock.nsecsElapsed() / 1000;
        // A chunk that arrives while the previous one is still on the line queues behind it, so
        // back-to-back chunks add up instead of overlapping.
        m_lineFreeAtUs = std::max(m_lineFreeAtUs, nowUs) + LineTimeUs(n);
        return true;
    }
    return false;
}

bool BootloaderLine::ReadByte(char& byte, int timeoutMs)
{
    if (m_position >= m_buffer.size() && !Fill(timeoutMs))
        return false;
    byte = m_buffer[m_position++];
    return true;
}

bool BootloaderLine::ReadExactly(QByteArray& bytes, int count, int timeoutMs)
{
    bytes.clear();
    bytes.reserve(count);
    char byte = 0;
    while (bytes.size() < count) {
        if (!ReadByte(byte, timeoutMs))
            return false;
        bytes.append(byte);
    }
    return true;
}

void BootloaderLine::WaitForLine()
{
    const qint64 waitUs = m_lineFreeAtUs - m_clock.nsecsElapsed() / 1000;
    if (waitUs > 0)
        std::this_thread::sleep_for(std::chrono::microseconds(waitUs));
}

void BootloaderLine::Send(const QByteArray& bytes)
{
    const qint64 us = LineTimeUs(bytes.size());
    if (us > 0)
        std::this_thread::sleep_for(std::chrono::microseconds(us));
    m_pty.Send(bytes, 0, false);
}
