#pragma once

#include <QByteArray>
#include <QElapsedTimer>

class PtyEndpoint;

// The bootloader's end of the serial line, byte by byte, optionally held to
// a line rate: a pseudo-terminal moves kilobytes at once, while a real line
// needs 10 bit times for every byte in each direction.
class BootloaderLine {
public:
    BootloaderLine(PtyEndpoint& pty, int lineRate);

    // One byte within `timeoutMs`; false on silence or when the simulator
    // is told to stop.
    bool ReadByte(char& byte, int timeoutMs);

    // `count` bytes, each within `timeoutMs` of the one before.
    bool ReadExactly(QByteArray& bytes, int count, int timeoutMs);

    // Returns once the bytes read so far would have arrived on the limited
    // line; an answer cannot leave before the data it answers is in.
    void WaitForLine();

    // Sends after the time the bytes need on the line.
    void Send(const QByteArray& bytes);
    void Send(char byte) { Send(QByteArray(1, byte)); }

private:
    bool Fill(int timeoutMs);
    qint64 LineTimeUs(qsizetype bytes) const;

    PtyEndpoint& m_pty;
    int m_lineRate;
    QElapsedTimer m_clock;
    qint64 m_lineFreeAtUs = 0;
    QByteArray m_buffer;
    qsizetype m_position = 0;
};
