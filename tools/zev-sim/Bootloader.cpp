/*
 * Simulates the instrument's bootloader on a pseudo-terminal line. Run repeats three stages:
 * AwaitModeCharacter answers the mode character and hands over the first block header,
 * ReceiveImage takes the XMODEM blocks and answers ACK, NAK or CAN, and Program sends the text
 * lines of the flash report. Each block is checked through bootcheck::VerifyBody, and the faults
 * injected from BootloaderConfig (NAKs, CAN, a damaged byte, silence) are applied around that
 * check. The same m_cancelRun counter is fed by every read through NoteCancel, so a run of CAN
 * bytes is followed across the stages. The object at the end offers all of this to the simulator
 * as its "bootloader" extension.
 */
#include "Bootloader.h"

#include "BootloaderCheck.h"
#include "SimExtension.h"
#include "SimStop.h"

#include <QFileInfo>

#include <cstdio>

namespace {

// XMODEM control bytes: the block headers SOH (128 data bytes) and STX (1024 data bytes), EOT at
// the end of the transfer, and the answers ACK, NAK and CAN.
constexpr char SOH = 0x01;
constexpr char STX = 0x02;
constexpr char EOT = 0x04;
constexpr char ACK = 0x06;
constexpr char NAK = 0x15;
constexpr char CAN = 0x18;

// A real bootloader answers the mode character now and then, not every
// byte of a stream of them; answers queued behind the first would reach the
// program after it has begun to send.
constexpr int kModeAnswerIntervalMs = 100;
// The header timeout bounds the silence before the next block header in ReadHeader. The byte
// timeout bounds single reads, and also the whole body read of a block.
constexpr int kHeaderTimeoutMs = 10000;
constexpr int kByteTimeoutMs = 1000;
// Two CAN bytes in a row where a block header is due cancel the transfer.
constexpr int kCancelRun = 2;
// Inside a silent drain, data may hold CAN bytes; only a long run is an abort.
constexpr int kDrainCancelRun = 64;

// Both mode characters are handled alike here; which one came only shows in the "MODE" log line.
bool IsModeCharacter(char byte)
{
    return byte == 'd' || byte == 'b';
}

} // namespace

// The log is opened for appending and unbuffered, so each event line is in the file as soon as it
// is written. Without a path nothing is logged. m_sinceStart starts here, so the switch-on delay
// counts from construction.
VirtualBootloader::VirtualBootloader(PtyEndpoint& pty, const BootloaderConfig& config, const QString& logPath)
    : m_line(pty, config.lineRate), m_config(config)
{
    if (!logPath.isEmpty()) {
        m_log.setFileName(logPath);
        m_log.open(QIODevice::Append | QIODevice::Unbuffered);
    }
    m_sinceStart.start();
}

void VirtualBootloader::Log(const QString& event)
{
    // Events are written as Latin-1, one per line.
    if (m_log.isOpen())
        m_log.write(event.toLatin1() + '\n');
}

int VirtualBootloader::Run()
{
    // Only an image that is received and fully programmed leads to RESTART or to Drain. After an
    // aborted transfer or an aborted programming the loop waits for a new mode character. Drain
    // returns only once g_stop is set, so after it the loop ends and Run returns 0.
    while (!g_stop) {
        const char header = AwaitModeCharacter();
        if (header == 0)
            break;
        const Outcome outcome = ReceiveImage(header);
        if (outcome == Outcome::Stopped)
            break;
        if (outcome == Outcome::Received && Program()) {
            // The unit starts its new firmware: the command interpreter takes the line.
            if (m_config.restartAsInstrument) {
                Log(QStringLiteral("RESTART"));
                return -1;
            }
            Drain();
        }
    }
    return 0;
}

// Returns the first block header after the mode character was answered, or
// 0 when told to stop.
char VirtualBootloader::AwaitModeCharacter()
{
    // Read timeouts simply loop again. CAN bytes are counted and skipped. A block header is
    // returned only after at least one mode character was answered; any other byte is dropped.
    bool answered = false;
    QElapsedTimer lastAnswer;
    char byte = 0;
    while (!g_stop) {
        if (!m_line.ReadByte(byte, kByteTimeoutMs))
            continue;
        if (NoteCancel(byte, kCancelRun))
            continue;
        if (IsModeCharacter(byte)) {
            // Switched off, or told to stay silent: the byte is lost.
            if (m_config.silentFromStart || m_sinceStart.elapsed() < m_config.switchOnDelayMs
                || (!m_config.switchOnFile.isEmpty() && !QFileInfo::exists(m_config.switchOnFile)))
                continue;
            if (!answered)
                Log(QStringLiteral("MODE %1").arg(QLatin1Char(byte)));
            answered = true;
            // Answers are spaced at least 100 ms apart. For example, mode characters at 0, 30, 60
            // and 110 ms are answered at 0 and at 110 ms only.
            if (!lastAnswer.isValid() || lastAnswer.elapsed() >= kModeAnswerIntervalMs) {
                m_line.WaitForLine();
                m_line.Send(m_config.crcMode ? 'C' : NAK);
                lastAnswer.start();
            }
            continue;
        }
        if (answered && (byte == SOH || byte == STX || byte == EOT))
            return byte;
    }
    return 0;
}

bool VirtualBootloader::ReadHeader(char& header)
{
    while (!g_stop) {
        if (!m_line.ReadByte(header, kHeaderTimeoutMs))
            return false;
        // A CAN run ends the wait only on the byte that brings it up to two. If the run had
        // already reached two before this byte, further CANs are skipped until another byte
        // arrives.
        const bool wasCancelled = m_cancelRun >= kCancelRun;
        if (NoteCancel(header, kCancelRun)) {
            if (!wasCancelled && m_cancelRun >= kCancelRun)
                return false;
            continue;
        }
        if (header == SOH || header == STX || header == EOT)
            return true;
    }
    return false;
}

VirtualBootloader::Outcome VirtualBootloader::ReceiveImage(char header)
{
    // Each transfer starts from zero bytes and truncates the received file again.
    m_receivedBytes = 0;
    if (!m_config.receivedFile.isEmpty()) {
        m_received.setFileName(m_config.receivedFile);
        m_received.open(QIODevice::WriteOnly | QIODevice::Truncate);
    }
    const int checkBytes = m_config.crcMode ? 2 : 1;
    // expected is the 8-bit block number on the line; it starts at 1 and wraps from 255 to 0.
    // index counts the accepted blocks plus one and never wraps. For example, after 256 accepted
    // blocks index is 257 while expected is quint8(257) = 1.
    quint8 expected = 1;
    int accepted = 0;
    // Counts how often each block index has arrived in full. The corrupt-block and nak-block
    // faults depend on this count.
    QHash<int, int> sends; // per block index
    for (;;) {
        // A header of 0 means the next one must still be read; the first header comes from
        // AwaitModeCharacter.
        if (header == 0 && !ReadHeader(header))
            return g_stop ? Outcome::Stopped : Outcome::Aborted;
        if (header == EOT) {
            m_line.WaitForLine();
            m_line.Send(ACK);
            m_received.close();
            Log(QStringLiteral("EOT"));
            return Outcome::Received;
        }
        // body holds the number, its complement, the data and the check. For example, an STX block
        // in CRC mode is 2 + 1024 + 2 = 1028 bytes.
        const int size = header == SOH ? 128 : 1024;
        const char* kind = header == SOH ? "SOH" : "STX";
        header = 0;
        const int index = accepted + 1;
        QByteArray body;
        // A short body is answered with NAK, and the loop then reads a fresh header.
        if (!m_line.ReadExactly(body, 2 + size + checkBytes, kByteTimeoutMs)) {
            if (g_stop)
                return Outcome::Stopped;
            Log(QStringLiteral("NAK %1 short").arg(index));
            m_line.Send(NAK);
            continue;
        }
        m_line.WaitForLine();
        // A send is counted as soon as its body is complete, before any check, so a block that
        // fails its check still uses up one send.
        const int sendCount = ++sends[index];
        // From this block on nothing is answered again: Drain returns only on stop, and Stopped
        // then ends Run.
        if (m_config.silentFromBlock > 0 && index >= m_config.silentFromBlock) {
            Log(QStringLiteral("SILENT %1").arg(index));
            Drain();
            return Outcome::Stopped;
        }
        // Only the first send is damaged, so the resent copy passes. One data byte in the middle
        // is XORed with 0x55; for an SOH block that is body offset 2 + 64 = 66.
        if (index == m_config.corruptBlock && sendCount == 1)
            body[2 + size / 2] = char(body[2 + size / 2] ^ 0x55);

        const bootcheck::BlockFault fault = bootcheck::VerifyBody(body, size, m_config.crcMode);
        if (fault != bootcheck::BlockFault::None) {
            Log(QStringLiteral("NAK %1 %2").arg(index).arg(fault == bootcheck::BlockFault::Number ? "number" : "check"));
            m_line.Send(NAK);
            continue;
        }
        const quint8 number = quint8(body[0]);
        // quint8(expected - 1) is the number of the last accepted block and wraps from 0 to 255.
        // The resent copy is ACKed but neither written nor counted.
        if (accepted > 0 && number == quint8(expected - 1)) {
            // Our ACK was lost and the block came again: keep the first copy.
            Log(QStringLiteral("DUP %1").arg(accepted));
            m_line.Send(ACK);
            continue;
        }
        // Any other wrong number is answered with two CAN bytes and ends the transfer.
        if (number != expected) {
            Log(QStringLiteral("SEQUENCE %1 %2").arg(index).arg(number));
            m_line.Send(QByteArray(2, CAN));
            return Outcome::Aborted;
        }
        if (index == m_config.canBlock) {
            Log(QStringLiteral("CAN %1").arg(index));
            m_line.Send(CAN);
            return Outcome::Aborted;
        }
        if (m_config.nakBlocks.contains(index)) {
            const int times = m_config.nakBlocks.value(index);
            // A count of 0 NAKs every send of the block. A count of 2 NAKs the first two sends and
            // accepts the third.
            if (times == 0 || sendCount <= times) {
                Log(QStringLiteral("NAK %1 fault").arg(index));
                m_line.Send(NAK);
                continue;
            }
        }
        // Only the data bytes go to the file, without the number, its complement or the check.
        if (m_received.isOpen())
            m_received.write(body.constData() + 2, size);
        m_receivedBytes += size;
        ++accepted;
        expected = quint8(expected + 1);
        m_line.Send(ACK);
        Log(QStringLiteral("BLOCK %1 %2 %3").arg(index).arg(number).arg(QLatin1String(kind)));
    }
}

bool VirtualBootloader::Program()
{
    // In silent mode nothing is sent, but true is still returned, so Run goes on to restart or to
    // Drain.
    if (m_config.silentProgramming) {
        Log(QStringLiteral("SILENT programming"));
        return true;
    }
    const int start = m_config.flashStart;
    // The number of flash blocks is the image size divided by the block size and rounded up, with
    // a minimum of one. For example, 200000 bytes with blocks of 65536 gives (200000 + 65535) /
    // 65536 = 4 blocks, so with start 10 the range is 10 to 13.
    const qint64 blocks = std::max<qint64>(1, (m_receivedBytes + m_config.flashBlockSize - 1) / m_config.flashBlockSize);
    const int end = int(start + blocks - 1);

    QList<QByteArray> lines;
    // The first line is empty, so the report opens with a bare "\r\n".
    lines << QByteArray() << QByteArray("Image received: ") + QByteArray::number(m_receivedBytes) + " bytes"
          << "Verify checksums" << "Checksums verified correct"
          << "dwStartBlock=" + QByteArray::number(start) << "dwEndBlock=" + QByteArray::number(end);
    // Erasing is reported up to three blocks a line.
    QByteArray erased;
    int onLine = 0;
    for (int block = start; block <= end; ++block) {
        erased += (onLine ? " " : "") + QByteArray("BLOCK_ERASED:") + QByteArray::number(block);
        // For blocks 10 to 13 this gives the line "BLOCK_ERASED:10 BLOCK_ERASED:11
        // BLOCK_ERASED:12" and then "BLOCK_ERASED:13".
        if (++onLine == 3 || block == end) {
            lines << erased;
            erased.clear();
            onLine = 0;
        }
    }
    for (int block = start; block <= end; ++block)
        lines << "FlashWrite: Block " + QByteArray::number(block);
    lines << "Verify checksums" << "Checksums verified correct";
    for (const QByteArray& line : lines) {
        // When told to stop this returns true; Run's loop then ends because g_stop is set.
        if (g_stop)
            return true;
        m_line.Send(line + "\r\n");
        // The pause follows every line, the last one included.
        if (!PauseUnlessAborted())
            return false;
    }
    Log(QStringLiteral("PROGRAMMED"));
    return true;
}

// Listens for the programming pause; false when the program aborted meanwhile.
bool VirtualBootloader::PauseUnlessAborted()
{
    QElapsedTimer paused;
    paused.start();
    char byte = 0;
    // With a pause of 0 the loop body never runs and true is returned at once. Any byte other than
    // CAN resets the run, so only two CAN bytes in a row abort.
    for (qint64 left = m_config.programmingPauseMs; left > 0 && !g_stop;
         left = m_config.programmingPauseMs - paused.elapsed()) {
        if (m_line.ReadByte(byte, int(left)) && NoteCancel(byte, kCancelRun) && m_cancelRun >= kCancelRun)
            return false;
    }
    return true;
}

// Reads and forgets everything, noting an abort, until told to stop.
void VirtualBootloader::Drain()
{
    char byte = 0;
    while (!g_stop) {
        // Here the run must be 64 long before ABORT is logged.
        if (m_line.ReadByte(byte, kByteTimeoutMs))
            NoteCancel(byte, kDrainCancelRun);
    }
}

// Counts a run of CAN bytes and logs one abort per run once it is `length`
// long. True when `byte` is a CAN.
bool VirtualBootloader::NoteCancel(char byte, int length)
{
    if (byte != CAN) {
        m_cancelRun = 0;
        return false;
    }
    // The log line is written only when the run equals length, so a longer run is logged once. For
    // example, with length 2 the third CAN logs nothing more.
    if (++m_cancelRun == length)
        Log(QStringLiteral("ABORT"));
    return true;
}

namespace {

// Returns 2 when the options are bad; otherwise returns Run's 0 or -1.
int RunBootloader(PtyEndpoint& pty, const SimOptions& options)
{
    BootloaderConfig config;
    QString error;
    if (!ReadBootloaderConfig(options, config, error)) {
        std::fprintf(stderr, "zev-sim: %s\n", qPrintable(error));
        return 2;
    }
    VirtualBootloader bootloader(pty, config, options.logPath);
    return bootloader.Run();
}

QList<QCommandLineOption> AllOptions()
{
    QList<QCommandLineOption> options{{QStringLiteral("bootloader"),
                                       QStringLiteral("Act as the instrument's bootloader after switch-on (firmware update).")}};
    options += BootloaderOptions();
    return options;
}

// A namespace-scope object built at program start from this extension's description: the
// --bootloader switch together with the options from BootloaderOptions, and RunBootloader as the
// function to run.
const SimExtensionRegistrar registrar({QStringLiteral("bootloader"), AllOptions(), nullptr,
                                       QStringLiteral("bootloader"), RunBootloader});

} // namespace
