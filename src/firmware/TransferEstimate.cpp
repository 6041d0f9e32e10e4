/*
 * Turns the bytes sent during an image transfer into a percentage and a remaining-time estimate,
 * packs that estimate into one int, and lets EstimateGate pass only the first estimate and later
 * smaller ones.
 */
#include "firmware/TransferEstimate.h"

#include <algorithm>

namespace zev {

int TransferPercentOf(qint64 bytesSent, qint64 fileSize)
{
    return fileSize > 0 ? int(bytesSent * 100 / fileSize) : 0;
}

qint64 EstimateSecondsLeft(qint64 fileSize, qint64 bytesSent, qint64 blockMs, int blockSize)
{
    if (blockSize <= 0)
        return 0;
    // Example: 10240 bytes left at 500 ms per 1024-byte block gives 10240*500/1000/1024 = 5
    // seconds.
    return std::max<qint64>(0, fileSize - bytesSent) * blockMs / 1000 / blockSize;
}

int PackMinutesSeconds(qint64 secondsLeft)
{
    const qint64 minutes = std::min<qint64>(secondsLeft / 60, 0xFFFF);
    return int((minutes << 16) | (secondsLeft % 60));
}

bool EstimateGate::Accept(qint64 secondsLeft, qint64 nowMs)
{
    if (m_posted && (secondsLeft >= m_lastSeconds || nowMs - m_lastPostMs < MinIntervalMs))
        return false;
    m_posted = true;
    m_lastSeconds = secondsLeft;
    m_lastPostMs = nowMs;
    return true;
}

} // namespace zev
