#pragma once

#include "link/SerialPort.h"

#include <deque>
#include <functional>

namespace zev::test {

// A scripted port: bytes to deliver, then a timeout or a failure.
class FakeSerialPort : public SerialPort {
public:
    struct Script {
        bool openFails = false;
        bool highSpeedFails = false;
        QByteArray incoming;
        ReadStatus afterIncoming = ReadStatus::Timeout;
        // After `incoming`: this text again and again instead of
        // `afterIncoming`, until `guardBytes` of it have gone; then reads
        // fail, so a read that never stops ends the test instead of hanging it.
        QByteArray endless;
        qsizetype guardBytes = 0;
        // Called before every read with the number of bytes delivered so far.
        std::function<void(qsizetype)> beforeRead;
    };

    explicit FakeSerialPort(Script* script) : m_script(script) {}

    bool Open(const QString&) override { return !m_script->openFails && (m_open = true); }
    bool IsOpen() const override { return m_open; }
    void Close() override { m_open = false; }
    bool Configure(int) override { return m_open; }
    bool SetBaudRate(int baud) override { return !(baud == 230400 && m_script->highSpeedFails); }
    bool SetWriteTimeout(int) override { return m_open; }
    bool Purge() override { return m_open; }
    qint64 Write(const QByteArray& bytes) override
    {
        written += bytes;
        return bytes.size();
    }
    ReadStatus ReadByte(char& byte, int) override
    {
        if (m_script->beforeRead)
            m_script->beforeRead(delivered);
        if (m_position < m_script->incoming.size()) {
            byte = m_script->incoming[m_position++];
            ++delivered;
            return ReadStatus::Byte;
        }
        if (!m_script->endless.isEmpty()) {
            if (m_endlessSent >= m_script->guardBytes)
                return ReadStatus::Failed;
            byte = m_script->endless[m_endlessSent++ % m_script->endless.size()];
            ++delivered;
            return ReadStatus::Byte;
        }
        return m_script->afterIncoming;
    }

    QByteArray written;
    qsizetype delivered = 0;

private:
    Script* m_script;
    bool m_open = false;
    qsizetype m_position = 0;
    qsizetype m_endlessSent = 0;
};

} // namespace zev::test
