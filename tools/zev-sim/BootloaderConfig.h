#pragma once

#include "SimOptions.h"

#include <QCommandLineOption>
#include <QHash>
#include <QList>
#include <QString>

// How the virtual bootloader behaves and misbehaves (options of the
// --bootloader run mode). Block numbers count the accepted blocks of one
// transfer from 1 on, so they keep counting where the 8-bit XMODEM number wraps.
struct BootloaderConfig {
    int switchOnDelayMs = 0;     // the unit is off, and silent, until then
    QString switchOnFile;        // the unit is off, and silent, until this file exists
    QString receivedFile;        // the data blocks received, optional
    bool crcMode = true;         // answer the mode character with "C", else NAK
    int lineRate = 0;            // bits per second both ways, 0 for no limit
    int flashStart = 10;         // first flash block reported while programming
    int flashBlockSize = 65536;  // image bytes per flash block
    int programmingPauseMs = 0;  // between programming lines, listening for an abort
    bool restartAsInstrument = false; // after programming, answer the command language

    // Faults.
    QHash<int, int> nakBlocks;   // block -> sends to refuse (0: every send)
    int canBlock = 0;            // answer this block with CAN
    int corruptBlock = 0;        // a byte of this block's first send is damaged
    bool silentFromStart = false;  // never answer the mode character
    int silentFromBlock = 0;       // stop answering at this block
    bool silentProgramming = false; // no programming lines after the end of transmission
};

QList<QCommandLineOption> BootloaderOptions();

// Reads the options; false with a message for a malformed value.
bool ReadBootloaderConfig(const SimOptions& options, BootloaderConfig& config, QString& error);
