/*
 * Declares the bootloader's command-line options and turns their values into a BootloaderConfig.
 * ReadBootloaderConfig checks the values in a fixed order and stops at the first bad one, writing
 * a message that names the option into error and returning false. Numeric options that are not set
 * leave the values already in config untouched, while the two file paths are always assigned.
 * Fields read before a failing option have already been written by then.
 */
#include "BootloaderConfig.h"

namespace {

// Each name serves both for the option list and for looking up its value.
constexpr QLatin1String kSwitchOnDelay("switch-on-delay-ms");
constexpr QLatin1String kSwitchOnFile("switch-on-file");
constexpr QLatin1String kReceivedFile("received-file");
constexpr QLatin1String kModeAnswer("mode-answer");
constexpr QLatin1String kLineRate("line-rate");
constexpr QLatin1String kFlashStart("flash-start");
constexpr QLatin1String kFlashBlockSize("flash-block-size");
constexpr QLatin1String kNakBlock("nak-block");
constexpr QLatin1String kCanBlock("can-block");
constexpr QLatin1String kCorruptBlock("corrupt-block");
constexpr QLatin1String kFallSilent("fall-silent");
constexpr QLatin1String kProgrammingPause("programming-pause-ms");
constexpr QLatin1String kRestartAsInstrument("restart-as-instrument");

// An unset option counts as success and leaves value unchanged. A value that is not an integer, or
// is below minimum, fails. For example, "--line-rate 0" with minimum 1 gives "--line-rate expects
// a number of at least 1".
bool ReadNumber(const SimOptions& options, const QString& name, int minimum, int& value, QString& error)
{
    if (!options.IsSet(name))
        return true;
    bool ok = false;
    const int number = options.Value(name).toInt(&ok);
    if (!ok || number < minimum) {
        error = QStringLiteral("--%1 expects a number of at least %2").arg(name).arg(minimum);
        return false;
    }
    value = number;
    return true;
}

} // namespace

QList<QCommandLineOption> BootloaderOptions()
{
    // Options given a value name take a value. The restart option takes none and acts as a switch.
    return {
        {kSwitchOnDelay, QStringLiteral("Bootloader: stay silent for MS after start, as if switched off."), QStringLiteral("MS")},
        {kSwitchOnFile, QStringLiteral("Bootloader: stay silent until FILE exists, as if switched on then."), QStringLiteral("FILE")},
        {kReceivedFile, QStringLiteral("Bootloader: write the received data blocks to FILE."), QStringLiteral("FILE")},
        {kModeAnswer, QStringLiteral("Bootloader: answer the mode character for crc (\"C\") or checksum (NAK) blocks."), QStringLiteral("crc|checksum")},
        {kLineRate, QStringLiteral("Bootloader: limit both directions to BAUD (10 bits a byte)."), QStringLiteral("BAUD")},
        {kFlashStart, QStringLiteral("Bootloader: first flash block reported while programming (default 10)."), QStringLiteral("N")},
        {kFlashBlockSize, QStringLiteral("Bootloader: image bytes per flash block (default 65536)."), QStringLiteral("BYTES")},
        {kNakBlock, QStringLiteral("Bootloader: NAK the first TIMES sends of block N (default 1, 0 every send; repeatable)."), QStringLiteral("N[:TIMES]")},
        {kCanBlock, QStringLiteral("Bootloader: answer block N with CAN."), QStringLiteral("N")},
        {kCorruptBlock, QStringLiteral("Bootloader: damage a byte of the first send of block N on its way in."), QStringLiteral("N")},
        {kFallSilent, QStringLiteral("Bootloader: fall silent at the mode character (mode), at block N, or after the transfer (programming)."), QStringLiteral("mode|N|programming")},
        {kProgrammingPause, QStringLiteral("Bootloader: pause MS between programming lines; an abort meanwhile stops the programming."), QStringLiteral("MS")},
        {kRestartAsInstrument, QStringLiteral("Bootloader: once programmed, restart into the firmware and answer the command language.")},
    };
}

bool ReadBootloaderConfig(const SimOptions& options, BootloaderConfig& config, QString& error)
{
    config.receivedFile = options.Value(kReceivedFile);
    config.switchOnFile = options.Value(kSwitchOnFile);
    // When the option is absent the answer is crc, so config.crcMode is true.
    const QString modeAnswer = options.Value(kModeAnswer, QStringLiteral("crc"));
    if (modeAnswer != QLatin1String("crc") && modeAnswer != QLatin1String("checksum")) {
        error = QStringLiteral("--mode-answer expects crc or checksum");
        return false;
    }
    config.crcMode = modeAnswer == QLatin1String("crc");
    if (!ReadNumber(options, kSwitchOnDelay, 0, config.switchOnDelayMs, error)
        || !ReadNumber(options, kLineRate, 1, config.lineRate, error)
        || !ReadNumber(options, kFlashStart, 1, config.flashStart, error)
        || !ReadNumber(options, kFlashBlockSize, 1, config.flashBlockSize, error)
        || !ReadNumber(options, kCanBlock, 1, config.canBlock, error)
        || !ReadNumber(options, kCorruptBlock, 1, config.corruptBlock, error)
        || !ReadNumber(options, kProgrammingPause, 0, config.programmingPauseMs, error))
        return false;
    config.restartAsInstrument = options.IsSet(kRestartAsInstrument);

    // Every occurrence of the repeatable option is read from extras. "7" means block 7 with one
    // NAK, "7:0" NAKs every send, and "7:2:1" or "0" are rejected.
    for (const QString& spec : options.extras.value(kNakBlock)) {
        const QStringList parts = spec.split(QLatin1Char(':'));
        bool ok = false;
        const int block = parts[0].toInt(&ok);
        int times = 1;
        bool timesOk = true;
        if (parts.size() > 1)
            times = parts[1].toInt(&timesOk);
        if (!ok || block < 1 || !timesOk || times < 0 || parts.size() > 2) {
            error = QStringLiteral("--nak-block expects N[:TIMES], got %1").arg(spec);
            return false;
        }
        config.nakBlocks.insert(block, times);
    }

    // Accepts "mode", "programming" or a block number of at least 1. "mode" and "programming" are
    // not integers, so the order of the tests does not matter; "0" is rejected.
    if (options.IsSet(kFallSilent)) {
        const QString when = options.Value(kFallSilent);
        bool ok = false;
        const int block = when.toInt(&ok);
        if (when == QLatin1String("mode")) {
            config.silentFromStart = true;
        } else if (when == QLatin1String("programming")) {
            config.silentProgramming = true;
        } else if (ok && block >= 1) {
            config.silentFromBlock = block;
        } else {
            error = QStringLiteral("--fall-silent expects mode, a block number or programming");
            return false;
        }
    }
    return true;
}
