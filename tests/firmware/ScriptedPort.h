#pragma once

#include "link/SerialLink.h"
#include "link/SerialPort.h"

#include <QByteArray>
#include <QList>

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace zev::test {

// The other side of a scripted serial line: given each write, what comes
// back, byte by byte or as failed and silent reads. Everything written is
// kept. It outlives the port, which the transfer worker destroys when done.
class LineScript {
public:
    struct Read {
        ReadStatus status;
        char byte;
    };
    using Responder = std::function<std::vector<Read>(const QByteArray& written)>;

    explicit LineScript(Responder responder) : m_responder(std::move(responder)) {}

    static std::vector<Read> Bytes(const QByteArray& bytes)
    {
        std::vector<Read> reads;
        for (const char c : bytes)
            reads.push_back({ReadStatus::Byte, c});
        return reads;
    }
    static std::vector<Read> Failures(int count) { return std::vector<Read>(size_t(count), {ReadStatus::Failed, 0}); }

    qint64 Write(const QByteArray& bytes)
    {
        std::lock_guard lock(m_mutex);
        if (m_failFrom >= 0 && bytes.size() >= m_failFrom)
            return -1;
        m_writes.append(QByteArray(bytes.constData(), bytes.size())); // the caller may pass raw data
        for (const Read& read : m_responder(bytes))
            m_input.push_back(read);
        return bytes.size();
    }

    ReadStatus ReadByte(char& byte)
    {
        std::lock_guard lock(m_mutex);
        ++m_reads;
        if (m_input.empty())
            return ReadStatus::Timeout;
        const Read read = m_input.front();
        m_input.pop_front();
        byte = read.byte;
        return read.status;
    }

    // Writes of at least `length` bytes fail from now on.
    void FailWritesFrom(qsizetype length)
    {
        std::lock_guard lock(m_mutex);
        m_failFrom = length;
    }
    // What was sent before a write and not read yet is gone.
    void Purge()
    {
        std::lock_guard lock(m_mutex);
        m_input.clear();
    }
    QList<QByteArray> Writes() const
    {
        std::lock_guard lock(m_mutex);
        return m_writes;
    }
    int Reads() const
    {
        std::lock_guard lock(m_mutex);
        return m_reads;
    }

private:
    Responder m_responder;
    mutable std::mutex m_mutex;
    std::deque<Read> m_input;
    QList<QByteArray> m_writes;
    qsizetype m_failFrom = -1;
    int m_reads = 0;
};

// A port whose line is a LineScript.
class ScriptedPort final : public SerialPort {
public:
    explicit ScriptedPort(std::shared_ptr<LineScript> script) : m_script(std::move(script)) {}

    bool Open(const QString&) override { return m_open = true; }
    bool IsOpen() const override { return m_open; }
    void Close() override { m_open = false; }
    bool Configure(int) override { return true; }
    bool SetBaudRate(int) override { return true; }
    bool SetWriteTimeout(int) override { return true; }
    bool Purge() override
    {
        m_script->Purge();
        return true;
    }
    qint64 Write(const QByteArray& bytes) override { return m_script->Write(bytes); }
    ReadStatus ReadByte(char& byte, int) override { return m_script->ReadByte(byte); }

private:
    std::shared_ptr<LineScript> m_script;
    bool m_open = false;
};

// An open link on a scripted line.
inline std::unique_ptr<SerialLink> ScriptedLink(const std::shared_ptr<LineScript>& script)
{
    auto link = std::make_unique<SerialLink>(std::make_unique<ScriptedPort>(script));
    link->SetCloseDelay(0);
    link->OpenDevice(QStringLiteral("scripted"), CommSettings());
    return link;
}

} // namespace zev::test
