#pragma once

#include <QByteArray>
#include <QString>

// The instrument's end of a pseudo-terminal. The program opens the other end
// (the slave device) as if it were a serial port.
class PtyEndpoint {
public:
    PtyEndpoint() = default;
    ~PtyEndpoint();
    PtyEndpoint(const PtyEndpoint&) = delete;
    PtyEndpoint& operator=(const PtyEndpoint&) = delete;

    bool Open(QString& error);
    void Close();

    QString DevicePath() const { return m_slavePath; }
    int Fd() const { return m_master; }

    // The line speed the program has configured on its end of the pty. The
    // pair shares one termios, so the instrument can see it and garble what
    // it exchanges at a different speed, as a real line would.
    int PeerBaud() const;

    // Sends bytes, pausing `byteDelayUs` before each; garbled bytes never
    // contain the terminator, so the program sees noise and then silence.
    bool Send(const QByteArray& bytes, int byteDelayUs, bool garble);

private:
    int m_master = -1;
    int m_slave = -1; // held open so the line survives the program closing it
    QString m_slavePath;
};
