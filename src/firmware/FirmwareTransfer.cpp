#include "firmware/FirmwareTransfer.h"

#include "firmware/FirmwareMessages.h"
#include "firmware/ProgrammingTracker.h"
#include "firmware/TransferEstimate.h"

#include <QElapsedTimer>

#include <system_error>

namespace zev {
namespace {

constexpr int kAbortBytes = 1024;
constexpr char kModeAnswers[] = {xmodem::NAK, xmodem::CRC_MODE};
constexpr char kBlockAnswers[] = {xmodem::ACK, xmodem::NAK, xmodem::CAN};

} // namespace

FirmwareTransfer::FirmwareTransfer(const QString& imagePath, SerialLinks ports, int baudRate,
                                   const FirmwareTiming& timing, QObject* parent)
    : QObject(parent), m_imagePath(imagePath), m_ports(std::move(ports)), m_baudRate(baudRate), m_timing(timing)
{
    // The long waits (20 s for a programming line) end at once on cancel.
    for (auto& port : m_ports)
        port->SetAbortFlag(&m_cancel);
}

FirmwareTransfer::~FirmwareTransfer()
{
    cancel();
    wait();
}

bool FirmwareTransfer::start()
{
    if (m_thread.joinable())
        return false;
    try {
        m_thread = std::thread([this] { Run(); });
    } catch (const std::system_error&) {
        return false;
    }
    return true;
}

void FirmwareTransfer::cancel()
{
    m_cancel.store(true);
}

void FirmwareTransfer::wait()
{
    if (m_thread.joinable() && m_thread.get_id() != std::this_thread::get_id())
        m_thread.join();
}

void FirmwareTransfer::Run()
{
    const Outcome outcome = Transfer();
    if (outcome != Outcome::Complete)
        SendAbortSequence();
    ClosePorts();
    m_ended = true;
    switch (outcome) {
    case Outcome::Complete: emit progress(UpdateComplete, 0); break;
    case Outcome::NoAnswer: emit progress(NoInstrument, 0); break;
    case Outcome::Failed:
    case Outcome::Cancelled: emit progress(UpdateAborted, 0); break;
    }
}

FirmwareTransfer::Outcome FirmwareTransfer::Fail(const QString& message)
{
    emit failed(message);
    return Outcome::Failed;
}

FirmwareTransfer::Outcome FirmwareTransfer::Transfer()
{
    if (!m_image.Load(m_imagePath))
        return Fail(firmware::UnreadableImageText(m_imagePath));
    const char modeCharacter = FirmwareImage::ModeCharacter(m_imagePath);
    if (modeCharacter == 0)
        return Fail(firmware::OnlyImageFilesText());

    Outcome outcome = WaitForBootloader(modeCharacter);
    if (outcome == Outcome::Complete)
        outcome = SendImage();
    if (outcome == Outcome::Complete)
        outcome = FollowProgramming();
    return outcome;
}

// The unit is switched on while we wait, so its bootloader may appear on any
// of the candidate ports at any moment. Each cycle writes the mode character
// to every port and then looks once, briefly, at each port for the answer.
// The writes purge the input, so an answer counts only when it arrives while
// its port is being read; the bootloader repeats it as long as we ask.
FirmwareTransfer::Outcome FirmwareTransfer::WaitForBootloader(char modeCharacter)
{
    QElapsedTimer clock;
    clock.start();
    qint64 postedSeconds = -1;
    for (;;) {
        if (m_cancel.load())
            return Outcome::Cancelled;
        const qint64 elapsed = m_timing.switchOnElapsedMs ? m_timing.switchOnElapsedMs() : clock.elapsed();
        if (elapsed >= m_timing.switchOnWaitMs) {
            emit failed(firmware::NoResponseText());
            return Outcome::NoAnswer;
        }
        const qint64 secondsLeft = (m_timing.switchOnWaitMs - elapsed + 999) / 1000;
        if (secondsLeft != postedSeconds) {
            postedSeconds = secondsLeft;
            emit progress(SwitchOnSecondsLeft, int(secondsLeft));
        }
        for (auto& port : m_ports) {
            if (m_cancel.load())
                return Outcome::Cancelled;
            // A port that refuses the byte may still answer later; keep asking.
            port->PurgeAndWrite(&modeCharacter, 1);
        }
        for (std::size_t i = 0; i < m_ports.size(); ++i) {
            if (m_cancel.load())
                return Outcome::Cancelled;
            QByteArray answer;
            const int read = m_ports[i]->ReadUntilChecked(answer, m_timing.pollReadMs, kModeAnswers,
                                                          int(sizeof kModeAnswers), true);
            if (read != LINK_OK || answer.size() != 1)
                continue;
            m_mode = answer[0] == xmodem::CRC_MODE ? xmodem::CheckMode::Crc : xmodem::CheckMode::Checksum;
            emit progress(SwitchOnSecondsLeft, 0);
            // The other candidates are not the instrument: nothing waits for
            // their last bytes, so they close without the usual pause.
            for (std::size_t j = 0; j < m_ports.size(); ++j) {
                if (j != i) {
                    m_ports[j]->SetCloseDelay(0);
                    m_ports[j]->Close();
                }
            }
            std::unique_ptr<SerialLink> instrument = std::move(m_ports[i]);
            m_ports.clear();
            m_ports.push_back(std::move(instrument));
            emit progress(InstrumentFound, int(i));
            emit progress(TransferPercent, 0);
            return Outcome::Complete;
        }
    }
}

FirmwareTransfer::Outcome FirmwareTransfer::SendImage()
{
    const QByteArray& data = m_image.Data();
    const qint64 size = data.size();
    qint64 sent = 0;
    quint8 blockNumber = 1;
    EstimateGate gate;
    QElapsedTimer clock;
    clock.start();
    while (sent < size) {
        const QByteArray chunk = data.mid(sent, xmodem::LargeBlockSize);
        QElapsedTimer blockClock;
        blockClock.start();
        const Outcome outcome = SendUntilAcknowledged(xmodem::BuildBlock(chunk, blockNumber, m_mode));
        if (outcome != Outcome::Complete)
            return outcome;
        sent += chunk.size();
        emit progress(TransferPercent, TransferPercentOf(sent, size));
        const qint64 secondsLeft = EstimateSecondsLeft(size, sent, blockClock.elapsed(), xmodem::BlockSizeFor(chunk.size()));
        if (gate.Accept(secondsLeft, clock.elapsed()))
            emit progress(TransferEstimate, PackMinutesSeconds(secondsLeft));
        blockNumber = xmodem::NextBlockNumber(blockNumber);
    }
    const Outcome outcome = SendUntilAcknowledged(QByteArray(1, xmodem::EOT));
    if (outcome == Outcome::Complete)
        emit progress(TransferDone, 0);
    return outcome;
}

FirmwareTransfer::Outcome FirmwareTransfer::SendUntilAcknowledged(const QByteArray& bytes)
{
    SerialLink& port = *m_ports.front();
    // Our write returns as soon as the bytes are buffered, while the
    // bootloader can only answer after the last one has crossed the line:
    // the silence allowed before the answer starts after that line time.
    const int timeoutMs = m_timing.blockAnswerMs + LineTimeMs(bytes.size());
    for (int send = 1; send <= m_timing.maxSends; ++send) {
        if (m_cancel.load())
            return Outcome::Cancelled;
        if (port.PurgeAndWrite(bytes.constData(), bytes.size()) != LINK_OK)
            return Fail(firmware::SendFailedText());
        QByteArray answer;
        const Outcome read = ReadAnswer(answer, timeoutMs);
        if (read != Outcome::Complete)
            return read;
        const char first = answer.isEmpty() ? 0 : answer[0];
        if (first == xmodem::CAN)
            return Fail(firmware::SendFailedText());
        if (first != xmodem::NAK)
            return Outcome::Complete;
    }
    // Refused as often as we may send it.
    return Fail(firmware::SendFailedText());
}

FirmwareTransfer::Outcome FirmwareTransfer::ReadAnswer(QByteArray& answer, int timeoutMs)
{
    SerialLink& port = *m_ports.front();
    for (int attempt = 1; attempt <= m_timing.answerReads; ++attempt) {
        if (m_cancel.load())
            return Outcome::Cancelled;
        const int read = port.ReadUntilChecked(answer, timeoutMs, kBlockAnswers, int(sizeof kBlockAnswers), true);
        if (read == LINK_OK)
            return Outcome::Complete;
        if (read != LINK_IO_ERROR)
            break; // silence: the bootloader is gone
    }
    return Fail(firmware::ReceiveFailedText());
}

FirmwareTransfer::Outcome FirmwareTransfer::FollowProgramming()
{
    SerialLink& port = *m_ports.front();
    ProgrammingTracker tracker;
    for (;;) {
        if (m_cancel.load())
            return Outcome::Cancelled;
        // Lines end in CR LF: read up to the LF; the CR goes with the trimming.
        QByteArray line;
        if (port.ReadUntilChecked(line, m_timing.programmingLineMs, "\n", 1, false) != LINK_OK)
            return m_cancel.load() ? Outcome::Cancelled : Fail(firmware::ReceiveFailedText());
        const ProgrammingTracker::Step step = tracker.Feed(line);
        if (step.percent)
            emit progress(ProgrammingPercent, *step.percent);
        if (step.done)
            return Outcome::Complete;
    }
}

void FirmwareTransfer::SendAbortSequence()
{
    const QByteArray cancelBytes(kAbortBytes, xmodem::CAN);
    for (auto& port : m_ports)
        port->PurgeAndWrite(cancelBytes.constData(), cancelBytes.size());
}

void FirmwareTransfer::ClosePorts()
{
    for (auto& port : m_ports)
        port->Close();
    m_ports.clear();
}

int FirmwareTransfer::LineTimeMs(qsizetype bytes) const
{
    // 10 bit times per byte: start bit, 8 data bits, stop bit.
    if (m_baudRate <= 0)
        return 0;
    return int((qint64(bytes) * 10 * 1000 + m_baudRate - 1) / m_baudRate);
}

} // namespace zev
