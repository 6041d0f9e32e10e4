#pragma once

#include "firmware/FirmwareImage.h"
#include "firmware/FirmwarePorts.h"
#include "firmware/FirmwareProgress.h"
#include "firmware/Xmodem.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <functional>
#include <thread>

namespace zev {

// Time limits of the update. The defaults are the bootloader's; tests
// shorten the long waits.
struct FirmwareTiming {
    int switchOnWaitMs = 30000;   // for the bootloader to answer the mode character
    int pollReadMs = 1;           // one read per port and polling cycle
    int blockAnswerMs = 100;      // silence allowed before a block's answer
    int answerReads = 200;        // reads of one answer that may fail outright
    int maxSends = 10;            // sends of one block before giving up
    int programmingLineMs = 20000; // silence allowed between programming lines
    // Milliseconds since the wait for the unit began, read once per polling
    // cycle; empty for the steady clock. Tests drive the countdown with it.
    std::function<qint64()> switchOnElapsedMs;
};

// Sends a firmware image to the instrument's bootloader and follows the
// programming, on a worker thread of its own.
//
// The worker owns the candidate ports it is given. It writes the mode
// character to all of them until one answers ("C": CRC mode, NAK: checksum
// mode), closes the others, sends the image in XMODEM blocks, and reads the
// bootloader's progress lines until the image is programmed and verified.
// On every failure and on cancel it sends 1024 CAN bytes to the ports still
// open. It always closes its ports before it reports a final code.
//
// Everything reaches the owner through queued signals: progress() with the
// codes of FirmwareProgress, and failed() with the text to show, just before
// the final code 1 or 8. The last progress() of a run is always 1, 7 or 8.
class FirmwareTransfer : public QObject {
    Q_OBJECT
public:
    FirmwareTransfer(const QString& imagePath, SerialLinks ports, int baudRate = 115200,
                     const FirmwareTiming& timing = {}, QObject* parent = nullptr);
    // Cancels a running transfer and waits for its worker.
    ~FirmwareTransfer() override;

    // Starts the worker; false when it could not be started (the caller
    // shows the internal-error text). A transfer runs once.
    bool start();

    // Asks the worker to stop at its next port operation; it then sends the
    // abort sequence, closes the ports and reports code 8. Safe from any thread.
    void cancel();
    bool isCancelled() const { return m_cancel.load(); }

    // Waits until the worker has ended.
    void wait();
    // The worker has closed its ports; its final code is on the way.
    bool hasEnded() const { return m_ended.load(); }

signals:
    void progress(int code, int value);
    void failed(const QString& message);

private:
    enum class Outcome { Complete, NoAnswer, Failed, Cancelled };

    void Run();
    Outcome Transfer();
    Outcome WaitForBootloader(char modeCharacter);
    Outcome SendImage();
    Outcome SendUntilAcknowledged(const QByteArray& bytes);
    Outcome ReadAnswer(QByteArray& answer, int timeoutMs);
    Outcome FollowProgramming();
    Outcome Fail(const QString& message);
    void SendAbortSequence();
    void ClosePorts();
    int LineTimeMs(qsizetype bytes) const;

    QString m_imagePath;
    SerialLinks m_ports;
    int m_baudRate;
    FirmwareTiming m_timing;
    FirmwareImage m_image;
    xmodem::CheckMode m_mode = xmodem::CheckMode::Crc;
    std::atomic<bool> m_cancel{false};
    std::atomic<bool> m_ended{false};
    std::thread m_thread;
};

} // namespace zev
