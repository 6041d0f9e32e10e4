#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

namespace zev {

// Result of one single-byte read.
enum class ReadStatus { Byte, Timeout, Failed };

// The operating-system port behind a SerialLink. The POSIX implementation
// drives real serial devices and pseudo-terminals; unit tests substitute
// their own to script timeouts and failures.
class SerialPort {
public:
    virtual ~SerialPort() = default;

    // Opens the device exclusively for reading and writing.
    virtual bool Open(const QString& device) = 0;
    virtual bool IsOpen() const = 0;
    virtual void Close() = 0;

    // Raw 8N1 line without flow control, at the given speed.
    virtual bool Configure(int baud) = 0;
    virtual bool SetBaudRate(int baud) = 0;

    // Write timeout for the next writes, in milliseconds.
    virtual bool SetWriteTimeout(int milliseconds) = 0;

    // Discards pending input and output.
    virtual bool Purge() = 0;

    // Writes all bytes; returns the number written, or -1 when the call failed.
    virtual qint64 Write(const QByteArray& bytes) = 0;

    // Waits at most `timeoutMs` for one byte.
    virtual ReadStatus ReadByte(char& byte, int timeoutMs) = 0;
};

std::unique_ptr<SerialPort> CreatePosixSerialPort();

} // namespace zev
