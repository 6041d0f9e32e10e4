#pragma once

#include "BootloaderConfig.h"
#include "BootloaderLine.h"

#include <QElapsedTimer>
#include <QFile>
#include <QHash>

class PtyEndpoint;

// The instrument's bootloader, as the program meets it after the unit has
// been switched on: it answers the mode character ('d' firmware, 'b'
// bootloader image) with "C" or NAK, receives the image in XMODEM blocks,
// then reports verification, erasing and writing of the flash in text lines.
//
// What happened goes to the log, one event a line: "MODE d", "BLOCK k n STX",
// "NAK k check|number|fault|short", "DUP k", "CAN k", "SEQUENCE k n", "EOT",
// "SILENT ...", "ABORT" (a run of CAN bytes), "PROGRAMMED", "RESTART" (the
// new firmware takes over the line); k counts the
// blocks of the transfer from 1, n is the 8-bit number on the line.
class VirtualBootloader {
public:
    VirtualBootloader(PtyEndpoint& pty, const BootloaderConfig& config, const QString& logPath);
    // 0 when told to stop; -1 when the unit has restarted into its firmware
    // and the command interpreter is to take over the line.
    int Run();

private:
    enum class Outcome { Received, Aborted, Stopped };

    char AwaitModeCharacter();
    Outcome ReceiveImage(char header);
    bool ReadHeader(char& header);
    // False when the program aborted the programming.
    bool Program();
    bool PauseUnlessAborted();
    void Drain();
    bool NoteCancel(char byte, int length);
    void Log(const QString& event);

    BootloaderLine m_line;
    BootloaderConfig m_config;
    QFile m_log;
    QFile m_received;
    QElapsedTimer m_sinceStart;
    qint64 m_receivedBytes = 0;
    int m_cancelRun = 0;
};
