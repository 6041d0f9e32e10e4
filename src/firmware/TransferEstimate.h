#pragma once

#include <QtGlobal>

namespace zev {

// Percent of the image acknowledged so far (0 for an empty image).
int TransferPercentOf(qint64 bytesSent, qint64 fileSize);

// Seconds left when the rest of the file goes at the pace of the last block:
// (file size - bytes sent) x (milliseconds that block took) / 1000 / block size.
qint64 EstimateSecondsLeft(qint64 fileSize, qint64 bytesSent, qint64 blockMs, int blockSize);

// The value of an estimate post: minutes in the high 16 bits, seconds in the
// low 16 bits.
int PackMinutesSeconds(qint64 secondsLeft);
inline int PackedMinutes(int value) { return (value >> 16) & 0xFFFF; }
inline int PackedSeconds(int value) { return value & 0xFFFF; }

// Decides which estimates reach the display: the first one, then only
// smaller ones, and never two within a second, so the shown time does not
// jump up and down with the pace of single blocks.
class EstimateGate {
public:
    static constexpr qint64 MinIntervalMs = 1000;

    // True when `secondsLeft`, computed at `nowMs`, is to be posted; it then
    // counts as the last posted estimate.
    bool Accept(qint64 secondsLeft, qint64 nowMs);

private:
    bool m_posted = false;
    qint64 m_lastSeconds = 0;
    qint64 m_lastPostMs = 0;
};

} // namespace zev
