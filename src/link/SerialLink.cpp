#include "link/SerialLink.h"

#include "core/Windows1252.h"
#include "link/CommandNames.h"
#include "link/Protocol.h"
#include "link/SerialPortNames.h"

#include <QDeadlineTimer>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstring>
#include <thread>

namespace zev {
namespace {

constexpr int kReadBufferSize = 4096;
// How long a read waits before it looks at the abort flag again.
constexpr int kAbortSliceMs = 50;
// Write timeout left in force by every read.
constexpr int kWriteTimeoutDuringRead = 5000;
// After an answer was given up: the silence that shows the instrument has
// stopped sending it, and how much longer than the time-out that may take.
constexpr int kQuietMs = 100;
constexpr int kSettleExtraMs = 2000;

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

void TrimBlanks(QByteArray& text)
{
    qsizetype end = text.size();
    while (end > 0 && IsBlank(text[end - 1]))
        --end;
    qsizetype start = 0;
    while (start < end && IsBlank(text[start]))
        ++start;
    text = text.mid(start, end - start);
}

void SleepMs(int milliseconds)
{
    if (milliseconds > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

} // namespace

SerialLink::SerialLink(std::unique_ptr<SerialPort> port) : m_port(std::move(port)) {}

int SerialLink::Open(const CommSettings& settings)
{
    return OpenDevice(SerialPortNames::DeviceForPort(settings.port), settings);
}

int SerialLink::OpenDevice(const QString& device, const CommSettings& settings)
{
    m_timeout = settings.timeout;
    m_waitAfterWrite = settings.waitTimeAfterWrite;
    m_repeatCount = settings.repeatCount;
    m_unsettled = false;

    if (device.isEmpty() || !m_port->Open(device))
        return 1;
    if (!m_port->Configure(115200) || !m_port->SetWriteTimeout(m_timeout)) {
        m_port->Close();
        return 1;
    }
    if (settings.highBaudRate && !m_port->SetBaudRate(230400)) {
        m_port->Close();
        return 2;
    }
    return 0;
}

void SerialLink::Close()
{
    if (!m_port->IsOpen())
        return;
    SleepMs(m_closeDelayMs);
    m_port->Close();
    m_unsettled = false;
}

int SerialLink::PurgeAndWrite(const char* bytes, qsizetype length)
{
    if (!m_port->IsOpen() || !m_port->Purge())
        return LINK_NO_RESPONSE;
    const qint64 written = m_port->Write(QByteArray::fromRawData(bytes, length));
    if (written < 0)
        return LINK_IO_ERROR;
    return written < length ? LINK_NO_RESPONSE : LINK_OK;
}

int SerialLink::WriteLine(const QByteArray& line)
{
    int result = LINK_OK;
    const qint64 written = m_port->Write(line);
    if (written < 0)
        result = LINK_IO_ERROR;
    else if (written < line.size())
        result = LINK_NO_RESPONSE;
    // The instrument needs a moment after every line, whatever happened.
    SleepMs(m_waitAfterWrite);
    return result;
}

bool SerialLink::Aborting() const
{
    return m_abortRequested.load() || (m_abort != nullptr && m_abort->load());
}

// Waits in short slices, so an abort from another thread ends the wait soon
// instead of after the whole time-out.
SerialLink::Wait SerialLink::WaitForByte(char& byte, int timeoutMs)
{
    int waited = 0;
    for (;;) {
        if (Aborting())
            return Wait::Aborted;
        // A negative time-out waits without limit.
        const int slice = timeoutMs < 0 ? kAbortSliceMs : std::min(kAbortSliceMs, timeoutMs - waited);
        const ReadStatus status = m_port->ReadByte(byte, slice);
        if (status == ReadStatus::Byte)
            return Wait::Byte;
        if (status == ReadStatus::Failed)
            return Wait::Failed;
        waited += slice;
        if (timeoutMs >= 0 && waited >= timeoutMs)
            return Wait::Timeout;
    }
}

int SerialLink::ReadUntil(QByteArray& out, int timeoutMs, const char* terminators, int count, bool keep)
{
    const ReadLimits limits{answer_limits::kBulkBytes, ShortAnswerLimits(timeoutMs).deadlineMs};
    return ReadUntil(out, timeoutMs, terminators, count, keep, limits);
}

int SerialLink::ReadUntil(QByteArray& out, int timeoutMs, const char* terminators, int count, bool keep,
                          const ReadLimits& limits)
{
    if (!m_port->SetWriteTimeout(kWriteTimeoutDuringRead))
        return LINK_NO_RESPONSE;
    out.clear();
    const QDeadlineTimer deadline(limits.deadlineMs);
    // Bytes are gathered in a fixed buffer and appended in blocks, so long
    // answers cost few reallocations.
    char buffer[kReadBufferSize];
    int filled = 0;
    for (;;) {
        // A line that keeps sending never times out: the deadline ends it.
        const qint64 left = deadline.remainingTime(); // 0: expired, -1: no deadline
        if (left == 0) {
            if (filled > 0 || !out.isEmpty())
                m_unsettled = true;
            return LINK_NO_RESPONSE;
        }
        // The per-byte time-out, but never past the deadline of the whole read.
        int wait = timeoutMs;
        if (left >= 0 && (timeoutMs < 0 || left < timeoutMs))
            wait = int(std::min<qint64>(left, INT_MAX));
        char byte = 0;
        const Wait status = WaitForByte(byte, wait);
        if (status == Wait::Failed)
            return LINK_IO_ERROR;
        if (status == Wait::Aborted) {
            m_unsettled = true;
            return LINK_ABORTED;
        }
        if (status == Wait::Timeout) {
            // Silence for the whole time-out ends the answer as ever; a line
            // still sending when the deadline comes may send on.
            if (deadline.hasExpired() && (filled > 0 || !out.isEmpty()))
                m_unsettled = true;
            return LINK_NO_RESPONSE;
        }
        const bool terminator = std::memchr(terminators, byte, size_t(count)) != nullptr;
        if (terminator && !keep)
            break;
        if (filled == kReadBufferSize) {
            out.append(buffer, filled);
            filled = 0;
        }
        buffer[filled++] = byte;
        if (terminator)
            break;
        if (out.size() + filled > limits.maxBytes) {
            m_unsettled = true;
            return LINK_NO_RESPONSE;
        }
    }
    out.append(buffer, filled);
    TrimBlanks(out);
    return LINK_OK;
}

// Discards what still arrives of an answer that was given up, until the line
// has been quiet for a moment, so the next answer starts clean. A line that
// never falls silent fails as "no response".
int SerialLink::SettleLine()
{
    const QDeadlineTimer deadline(std::max(m_timeout, 0) + kSettleExtraMs);
    for (;;) {
        char byte = 0;
        switch (WaitForByte(byte, kQuietMs)) {
        case Wait::Timeout:
            m_unsettled = false;
            return LINK_OK;
        case Wait::Failed:
            return LINK_IO_ERROR;
        case Wait::Aborted:
            return LINK_ABORTED;
        case Wait::Byte:
            if (deadline.hasExpired())
                return LINK_NO_RESPONSE;
            break;
        }
    }
}

int SerialLink::ReadUntilChecked(QByteArray& out, int timeoutMs, const char* terminators, int count, bool keep)
{
    if (!m_port->IsOpen())
        return LINK_NO_RESPONSE;
    return ReadUntil(out, timeoutMs, terminators, count, keep);
}

int SerialLink::QueryError()
{
    const int written = WriteLine(BuildCommandLine(cmd::ERROR_Q, QString()));
    if (written != LINK_OK)
        return written;
    QByteArray answer;
    const int read = ReadUntil(answer, m_timeout, ";", 1, false, ShortAnswerLimits(m_timeout));
    if (read != LINK_OK)
        return read;
    if (answer == "0")
        return LINK_OK;
    bool ok = false;
    const int code = answer.toInt(&ok);
    // A text that is not a number counts as no answer.
    return (ok && code != 0) ? code : LINK_NO_RESPONSE;
}

int SerialLink::Exchange(RemoteCommand& command)
{
    // Once the link is being stopped, nothing more goes out.
    if (Aborting())
        return LINK_ABORTED;
    // The last guard against a text that would split the command line.
    if (SplitsCommandLine(command.parameters))
        return LINK_PARAMETER_REFUSED;
    if (!m_port->IsOpen() || !m_port->Purge())
        return LINK_NO_RESPONSE;
    const bool query = IsQuery(command.name);
    // The tail of an answer given up would be taken for the next answer; a
    // command that reads nothing goes out regardless (the closing commands).
    if (m_unsettled && (query || command.check)) {
        const int settled = SettleLine();
        if (settled != LINK_OK)
            return settled;
    }
    const int written = WriteLine(BuildCommandLine(command.name, command.parameters));
    if (written != LINK_OK)
        return written;
    if (!query)
        return command.check ? QueryError() : NOT_CONFIRMED;

    QByteArray answer;
    const int read = ReadUntil(answer, m_timeout, ";", 1, false, AnswerLimitsFor(command.name, m_timeout));
    if (read == LINK_OK) {
        command.response = FromWindows1252(answer);
        return LINK_OK;
    }
    if (read == LINK_IO_ERROR && command.check)
        return QueryError();
    return read;
}

int SerialLink::Execute(RemoteCommand& command)
{
    int remaining = m_repeatCount;
    int result = Exchange(command);
    if (remaining <= 0)
        return result;
    const bool isModeSetting = command.name == cmd::MODE;
    for (;;) {
        // A stopped link and a refused text are final: repeating changes nothing.
        if (result == LINK_ABORTED || result == LINK_PARAMETER_REFUSED)
            return result;
        if (isModeSetting) {
            // The instrument may switch its mode and still miss the answer;
            // ask which mode it is in before repeating.
            RemoteCommand verify(nullptr, cmd::MODE_Q, QString(), true, true);
            if (Exchange(verify) == LINK_OK && verify.response == command.parameters)
                return LINK_OK;
        } else if (result != 406 && result != LINK_IO_ERROR && result != LINK_NO_RESPONSE) {
            return result;
        }
        result = Exchange(command);
        if (--remaining <= 0)
            return result;
    }
}

} // namespace zev
