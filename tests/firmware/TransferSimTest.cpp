// Firmware updates through the virtual bootloader (zev-sim --bootloader) on
// pseudo-terminals: what arrives, what the program reports, and how it fails.
#include "ScopedExtraPorts.h"
#include "SimProcess.h"
#include "TransferRun.h"

#include "firmware/FirmwareMessages.h"
#include "firmware/FirmwarePorts.h"
#include "link/SerialPortNames.h"

#include <QFile>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QThread>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

using namespace zev;
using namespace zev::test;

namespace {

// Builds the simulator's bootloader arguments, with `more` appended after the received-file pair;
// for example, Bootloader("r.dat", {"--fall-silent", "mode"}) gives five arguments in that order.
QStringList Bootloader(const QString& receivedFile, QStringList more = {})
{
    return QStringList{"--bootloader", "--received-file", receivedFile} + more;
}

// The received file holds the image and nothing after it but padding.
::testing::AssertionResult ImageWithPadding(const QByteArray& received, const QByteArray& image)
{
    // The prefix check comes first, so an empty image passes it for any received data and only the
    // padding rules below then decide.
    if (!received.startsWith(image))
        return ::testing::AssertionFailure() << "received " << received.size() << " bytes that do not start with the "
                                             << image.size() << "-byte image";
    // Whatever follows the image; this is empty when the image filled its last block exactly, as a
    // 1024-byte image in one 1024-byte block does.
    const QByteArray rest = received.mid(image.size());
    // An empty rest compares equal to an empty array, so an image with no padding passes here.
    if (rest != QByteArray(rest.size(), 0x1A))
        return ::testing::AssertionFailure() << "bytes after the image are not all 0x1A";
    // Padding only fills out the last block, so 128 or more padding bytes means at least one extra
    // whole block was written. For example, a 1025-byte image sent as a 1024-byte block plus a
    // 128-byte block leaves 127 padding bytes, which passes.
    if (rest.size() >= 128)
        return ::testing::AssertionFailure() << rest.size() << " padding bytes are more than the last block needs";
    return ::testing::AssertionSuccess();
}

// The prefix is used as a regular expression anchored only at the start, so a group such as
// "(EOT|NAK)" matches lines starting with either word, and "NAK" also matches "NAK 3 fault".
QStringList Events(const SimProcess& sim, const QString& prefix)
{
    return sim.ReceivedCommands().filter(QRegularExpression("^" + prefix));
}

// The abort sequence is the last thing the program sends; the bootloader
// notes it a moment later.
bool AbortNoted(const SimProcess& sim)
{
    // Waits up to 10 s, since the bootloader may log ABORT after the transfer has already reported
    // its end.
    return sim.WaitForCommand("ABORT", 10000);
}

// One image scenario: the image size in bytes, the file name it is written under, the simulator's
// --mode-answer value, and the BLOCK and MODE events it should produce.
struct ImageCase {
    int size;
    const char* fileName;
    const char* modeAnswer;
    QStringList blocks; // expected "BLOCK" events
    const char* mode;   // expected "MODE" event
};

class firmware_TransferImage : public ::testing::TestWithParam<ImageCase> {};

} // namespace

TEST_P(firmware_TransferImage, BlocksThenEndOfTransmissionThenProgramming)
{
    const ImageCase c = GetParam();
    QTemporaryDir dir;
    const QByteArray image = TestImage(c.size);
    const QString path = dir.filePath(c.fileName);
    ASSERT_TRUE(WriteFile(path, image));
    const QString received = dir.filePath("received.dat");
    // The simulator answers the mode request with the case's check mode, either "crc" or
    // "checksum".
    SimProcess sim(Bootloader(received, {"--mode-answer", c.modeAnswer}));
    ASSERT_TRUE(sim.Start());

    // A single link at 115200 baud, so the search can only find this one simulator.
    FirmwareTransfer transfer(path, OpenLinks({sim.Device()}), 115200, TestTiming());
    const TransferReport report = RunTransfer(transfer);

    // Later checks only make sense once the transfer has reported its end, so a transfer that
    // never ends stops the test here.
    ASSERT_TRUE(report.ended);
    EXPECT_TRUE(report.messages.isEmpty()) << report.messages.join('\n').toStdString();
    EXPECT_EQ(report.FinalCode(), UpdateComplete);
    // Exactly one MODE event; the boot.bld case expects "MODE b", while the fw.bin and empty.bin
    // cases expect "MODE d".
    EXPECT_EQ(Events(sim, "MODE"), QStringList{c.mode});
    EXPECT_EQ(Events(sim, "BLOCK"), c.blocks);
    // The group catches every ending or error event, so the only one allowed is EOT: no refusal,
    // duplicate, cancel or abort.
    EXPECT_EQ(Events(sim, "(EOT|NAK|DUP|CAN|ABORT)"), QStringList{"EOT"});
    const QByteArray data = ReadFile(received);
    EXPECT_TRUE(ImageWithPadding(data, image));
    // Two blocks means a 1024-byte STX block plus a 128-byte SOH tail, so 1025 bytes arrive as
    // 1152. Otherwise each block holds 1024 bytes, and the empty image sends no blocks and leaves
    // 0 bytes.
    EXPECT_EQ(data.size(), c.blocks.size() == 2 ? 1024 + 128 : c.blocks.size() * 1024);

    // The bars: found, 0 %, transfer to 100 %, then programming to 100 %.
    const std::vector<int> codes = report.Codes();
    // Takes the first InstrumentFound code; the code right after it must be the first transfer
    // percentage.
    const auto found = std::find(codes.begin(), codes.end(), int(InstrumentFound));
    ASSERT_NE(found, codes.end());
    EXPECT_EQ(*(found + 1), TransferPercent);
    EXPECT_EQ(report.Values(TransferPercent).front(), 0);
    // With an empty image nothing is sent, so the percentage never moves past its starting 0.
    EXPECT_EQ(report.Values(TransferPercent).back(), c.size > 0 ? 100 : 0);
    // TransferDone is reported exactly once, even when the image spans several blocks.
    EXPECT_EQ(std::count(codes.begin(), codes.end(), int(TransferDone)), 1);
    const std::vector<int> programming = report.Values(ProgrammingPercent);
    ASSERT_FALSE(programming.empty());
    EXPECT_EQ(programming.front(), 0);
    EXPECT_EQ(programming.back(), 100);
    // Programming percentages may repeat but must never go back down.
    EXPECT_TRUE(std::is_sorted(programming.begin(), programming.end()));
}

// The cases cover one exact STX block with CRC, a 1025-byte image needing an SOH tail under the
// checksum answer, the same size under the boot.bld name, and an empty image that sends no blocks.
INSTANTIATE_TEST_SUITE_P(
    firmware_Images, firmware_TransferImage,
    ::testing::Values(ImageCase{1024, "fw.bin", "crc", {"BLOCK 1 1 STX"}, "MODE d"},
                      ImageCase{1025, "fw.bin", "checksum", {"BLOCK 1 1 STX", "BLOCK 2 2 SOH"}, "MODE d"},
                      ImageCase{1025, "boot.bld", "crc", {"BLOCK 1 1 STX", "BLOCK 2 2 SOH"}, "MODE b"},
                      ImageCase{0, "empty.bin", "crc", {}, "MODE d"}));

TEST(firmware_Transfer, RepeatsRefusedAndDamagedBlocksAcrossTheNumberWrap)
{
    QTemporaryDir dir;
    // 257 blocks: number 255 is followed by 0 and 1.
    const QByteArray image = TestImage(256 * 1024 + 100);
    const QString path = dir.filePath("fw.bin");
    ASSERT_TRUE(WriteFile(path, image));
    const QString received = dir.filePath("received.dat");
    // As the expected events show, block 3 is refused once, block 256 is refused twice ("256:2"),
    // and block 5 is damaged so that its check fails.
    SimProcess sim(Bootloader(received, {"--nak-block", "3", "--nak-block", "256:2", "--corrupt-block", "5"}));
    ASSERT_TRUE(sim.Start());

    FirmwareTransfer transfer(path, OpenLinks({sim.Device()}), 115200, TestTiming());
    const TransferReport report = RunTransfer(transfer);

    ASSERT_TRUE(report.ended);
    EXPECT_EQ(report.FinalCode(), UpdateComplete) << report.messages.join('\n').toStdString();
    EXPECT_TRUE(ImageWithPadding(ReadFile(received), image));
    const QStringList naks = Events(sim, "NAK");
    // The order follows the send order, and both refusals of block 256 come after the number
    // wrapped to 0.
    EXPECT_EQ(naks, (QStringList{"NAK 3 fault", "NAK 5 check", "NAK 256 fault", "NAK 256 fault"}));
    const QStringList blocks = Events(sim, "BLOCK");
    // The count stays at 257 despite four refusals, so a repeated block adds no BLOCK event. Each
    // event reads sequence, wire number, header.
    ASSERT_EQ(blocks.size(), 257);
    EXPECT_EQ(blocks[254], "BLOCK 255 255 STX");
    EXPECT_EQ(blocks[255], "BLOCK 256 0 STX");
    EXPECT_EQ(blocks[256], "BLOCK 257 1 SOH");
    // No block was taken as a repeat of one already accepted, even after the wire number went back
    // to 0 and 1.
    EXPECT_TRUE(Events(sim, "DUP").isEmpty());
}

TEST(firmware_Transfer, AnswerOnTheSecondOfThreePortsSelectsIt)
{
    QTemporaryDir dir;
    const QByteArray image = TestImage(3000);
    const QString path = dir.filePath("fw.bin");
    ASSERT_TRUE(WriteFile(path, image));
    const QString received = dir.filePath("received.dat");
    // Instruments in normal operation never answer the mode character. The
    // bootloader keeps quiet after the image, so the worker holds its port
    // (waiting for the programming lines) until the test has looked.
    SimProcess first;
    // The bootloader stays silent after the image, so the transfer cannot finish while the ports
    // are probed.
    SimProcess bootloader(Bootloader(received, {"--fall-silent", "programming"}));
    SimProcess third;
    ASSERT_TRUE(first.Start() && bootloader.Start() && third.Start());

    FirmwareTiming timing = TestTiming();
    // The 60 s line time-out keeps the silent programming phase from failing the transfer before
    // the callback cancels it.
    timing.programmingLineMs = 60000;
    FirmwareTransfer transfer(path, OpenLinks({first.Device(), bootloader.Device(), third.Device()}), 115200,
                              timing);
    bool looked = false;
    bool othersFree = false;
    bool selectedHeld = false;
    // The callback sees every reported code and acts only on TransferDone, when the image has been
    // sent but the worker is still waiting.
    const TransferReport report = RunTransfer(transfer, [&](int code, int) {
        if (code != TransferDone)
            return;
        // The other ports were closed when the instrument answered; the
        // instrument's is still ours.
        looked = true;
        SerialLink probe;
        probe.SetCloseDelay(0);
        // OpenDevice returns 0 on success, so opening the first instrument's device means the
        // transfer has released it.
        othersFree = probe.OpenDevice(first.Device(), CommSettings()) == 0;
        probe.Close();
        othersFree = othersFree && probe.OpenDevice(third.Device(), CommSettings()) == 0;
        probe.Close();
        // A failed open of the bootloader's device shows that the transfer still holds that port.
        selectedHeld = probe.OpenDevice(bootloader.Device(), CommSettings()) != 0;
        probe.Close();
        // Cancels so the transfer ends now instead of waiting out the 60 s programming time-out.
        transfer.cancel();
    });

    ASSERT_TRUE(report.ended);
    ASSERT_TRUE(looked) << "the image was never sent";
    // The reported value 1 is the bootloader's 0-based place in the list passed to OpenLinks.
    EXPECT_EQ(report.Values(InstrumentFound), std::vector<int>{1});
    EXPECT_TRUE(othersFree);
    EXPECT_TRUE(selectedHeld);
    EXPECT_TRUE(ImageWithPadding(ReadFile(received), image));
    // The image arrived whole, but the cancel makes the final code UpdateAborted.
    EXPECT_EQ(report.FinalCode(), UpdateAborted);
}

TEST(firmware_Transfer, SearchTriesThePortsHighestNumberFirst)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("fw.bin");
    ASSERT_TRUE(WriteFile(path, TestImage(200)));
    SimProcess plainA;
    SimProcess plainB;
    SimProcess bootloader(Bootloader(dir.filePath("received.dat")));
    ASSERT_TRUE(plainA.Start() && plainB.Start() && bootloader.Start());
    // The bootloader gets the highest of the three extra port numbers.
    ScopedExtraPorts extraPorts({plainA.Device(), plainB.Device(), bootloader.Device()});

    SerialLinks ports;
    CommSettings settings;
    // With default settings this opens every port the search would try.
    ASSERT_EQ(OpenFirmwarePorts(settings, ports), PortOpenResult::Opened);
    // Only the three virtual instruments: the search never touches a real port.
    ASSERT_EQ(ports.size(), 3u);
    for (auto& port : ports)
        port->SetCloseDelay(0);
    FirmwareTransfer transfer(path, std::move(ports), settings.BaudRate(), TestTiming());
    const TransferReport report = RunTransfer(transfer);

    EXPECT_EQ(report.FinalCode(), UpdateComplete);
    // The value 0 means the bootloader came first in the search order even though it was
    // registered last.
    EXPECT_EQ(report.Values(InstrumentFound), std::vector<int>{0});
}

TEST(firmware_Transfer, ConfiguredPortThatDoesNotOpen)
{
    ScopedExtraPorts extraPorts(QStringLiteral("/dev/zev-no-such-device"));
    CommSettings settings;
    // Turns off the search so that only the configured port is opened.
    settings.automaticSearch = false;
    settings.port = SerialPortNames::FirstExtraPort;
    SerialLinks ports;
    const PortOpenResult result = OpenFirmwarePorts(settings, ports);
    EXPECT_EQ(result, PortOpenResult::CannotOpen);
    EXPECT_EQ(PortOpenText(result), "Unable to open COM port.");
    EXPECT_TRUE(ports.empty());
    // A device list where nothing opens gives NoValidPort, while a single configured port that
    // fails gives CannotOpen.
    EXPECT_EQ(OpenFirmwareDevices({"/dev/zev-none-1", "/dev/zev-none-2"}, settings, ports), PortOpenResult::NoValidPort);
}

TEST(firmware_Transfer, SilentUnitGivesNoResponseAfterTheWait)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("fw.bin");
    ASSERT_TRUE(WriteFile(path, TestImage(100)));
    // The simulator never answers the mode character, so the program can only wait and then give
    // up.
    SimProcess sim(Bootloader(dir.filePath("received.dat"), {"--fall-silent", "mode"}));
    ASSERT_TRUE(sim.Start());

    FirmwareTiming timing = TestTiming();
    timing.switchOnWaitMs = 2500;
    // The test's clock: a quarter of a second passes with every polling cycle.
    auto cycles = std::make_shared<std::atomic<int>>(0);
    // The counter is shared so the test can read it after the transfer. Calls return 0, 250, …
    // 2500 ms; the eleventh call reaches 2500 and the wait ends there.
    timing.switchOnElapsedMs = [cycles] { return qint64(cycles->fetch_add(1)) * 250; };
    FirmwareTransfer transfer(path, OpenLinks({sim.Device()}), 115200, timing);
    const TransferReport report = RunTransfer(transfer);

    ASSERT_TRUE(report.ended);
    EXPECT_EQ(report.messages, QStringList{"No response from the device. Please try again."});
    EXPECT_EQ(report.FinalCode(), NoInstrument);
    // The whole seconds left, each once: 2500 ms round up to 3.
    EXPECT_EQ(report.Values(SwitchOnSecondsLeft), (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(cycles->load(), 11) << "ten cycles wait, the eleventh gives up";
    EXPECT_TRUE(AbortNoted(sim));
    // The unit never answered, so no MODE event appears and ABORT is the only one.
    EXPECT_EQ(Events(sim, "(MODE|ABORT)"), QStringList{"ABORT"});
}

TEST(firmware_Transfer, WaitsForTheUnitToBeSwitchedOn)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("fw.bin");
    ASSERT_TRUE(WriteFile(path, TestImage(100)));
    const QString switchOn = dir.filePath("switched-on");
    // The simulator stays switched off until this file exists.
    SimProcess sim(Bootloader(dir.filePath("received.dat"), {"--switch-on-file", switchOn}));
    ASSERT_TRUE(sim.Start());

    FirmwareTransfer transfer(path, OpenLinks({sim.Device()}), 115200, TestTiming());
    // The unit is switched on once the countdown has gone one step.
    const TransferReport report = RunTransfer(transfer, [&](int code, int value) {
        // Opening the file for writing creates it empty, and the temporary QFile closes it again
        // at once.
        if (code == SwitchOnSecondsLeft && value == 9)
            QFile(switchOn).open(QIODevice::WriteOnly);
    });

    EXPECT_EQ(report.FinalCode(), UpdateComplete);
    const std::vector<int> countdown = report.Values(SwitchOnSecondsLeft);
    ASSERT_GE(countdown.size(), 3u);
    // TestTiming's countdown starts at 10 seconds.
    EXPECT_EQ(countdown[0], 10);
    EXPECT_EQ(countdown[1], 9);
    EXPECT_EQ(countdown.back(), 0); // posted when the unit answered
}

// One failure scenario: the simulator arguments, the single message the program must show, and the
// bootloader's error events in order.
struct FailureCase {
    QStringList simArguments;
    const char* message;
    QStringList events; // NAK/CAN/SILENT/ABORT events of the bootloader
};

class firmware_TransferFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(firmware_TransferFailure, ShowsTheMessageAbortsAndEnds)
{
    const FailureCase c = GetParam();
    QTemporaryDir dir;
    const QString path = dir.filePath("fw.bin");
    // A 5000-byte image takes five blocks (four of 1024 bytes plus one of 904), so blocks 2 and 3
    // both exist.
    ASSERT_TRUE(WriteFile(path, TestImage(5000)));
    SimProcess sim(Bootloader(dir.filePath("received.dat"), c.simArguments));
    ASSERT_TRUE(sim.Start());

    FirmwareTiming timing = TestTiming();
    // A 1 s line time-out lets the silent-programming case fail quickly.
    timing.programmingLineMs = 1000;
    FirmwareTransfer transfer(path, OpenLinks({sim.Device()}), 115200, timing);
    const TransferReport report = RunTransfer(transfer);

    ASSERT_TRUE(report.ended);
    EXPECT_EQ(report.messages, QStringList{c.message});
    EXPECT_EQ(report.FinalCode(), UpdateAborted);
    const std::vector<int> codes = report.Codes();
    // UpdateComplete must never appear, not even before the abort.
    EXPECT_EQ(std::count(codes.begin(), codes.end(), int(UpdateComplete)), 0);
    EXPECT_TRUE(AbortNoted(sim));
    // The order matters: the fault events come first and ABORT comes last.
    EXPECT_EQ(Events(sim, "(NAK|CAN|SILENT|ABORT)"), c.events);
}

INSTANTIATE_TEST_SUITE_P(
    firmware_Faults, firmware_TransferFailure,
    ::testing::Values(
        // Ten refusals of the same block.
        FailureCase{{"--nak-block", "2:0"},
                    "Unable to send binary data.",
                    QStringList(10, "NAK 2 fault") << "ABORT"},
        FailureCase{{"--can-block", "3"}, "Unable to send binary data.", {"CAN 3", "ABORT"}},
        FailureCase{{"--fall-silent", "2"}, "Unable to receive response from device.", {"SILENT 2", "ABORT"}},
        FailureCase{{"--fall-silent", "programming"},
                    "Unable to receive response from device.",
                    {"SILENT programming", "ABORT"}}));

TEST(firmware_Transfer, CancelWhileWaitingSendsTheAbortSequence)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("fw.bin");
    ASSERT_TRUE(WriteFile(path, TestImage(100)));
    SimProcess sim(Bootloader(dir.filePath("received.dat"), {"--fall-silent", "mode"}));
    ASSERT_TRUE(sim.Start());

    FirmwareTransfer transfer(path, OpenLinks({sim.Device()}), 115200, TestTiming());
    // Cancels at the first countdown step, while the program is still waiting for the unit.
    const TransferReport report = RunTransfer(transfer, [&](int code, int) {
        if (code == SwitchOnSecondsLeft)
            transfer.cancel();
    });

    ASSERT_TRUE(report.ended);
    // A user's cancel shows no message, unlike a time-out.
    EXPECT_TRUE(report.messages.isEmpty());
    EXPECT_EQ(report.FinalCode(), UpdateAborted);
    EXPECT_TRUE(AbortNoted(sim));
    // The abort sequence is sent exactly once.
    EXPECT_EQ(Events(sim, "ABORT"), QStringList{"ABORT"});
}

// The programming phase allows 20 s between lines; a cancel while the
// bootloader is silent there ends the transfer long before that.
TEST(firmware_Transfer, CancelDuringASilentProgrammingPhaseEndsPromptly)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("fw.bin");
    ASSERT_TRUE(WriteFile(path, TestImage(2000)));
    SimProcess sim(Bootloader(dir.filePath("received.dat"), {"--fall-silent", "programming"}));
    ASSERT_TRUE(sim.Start());

    FirmwareTiming timing = TestTiming();
    // The 20 s line time-out is long enough that a prompt end can only come from the cancel.
    timing.programmingLineMs = 20000;
    FirmwareTransfer transfer(path, OpenLinks({sim.Device()}), 115200, timing);
    // Cancelled once the bootloader has acknowledged the end of the image and
    // gone quiet, so the worker waits for the first programming line.
    QElapsedTimer sinceCancel;
    // The timer runs on the event loop that RunTransfer drives and checks every 10 ms whether the
    // bootloader has gone silent in programming.
    QTimer watch;
    watch.setInterval(10);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        // The isValid guard makes the cancel happen once and starts the clock at that moment.
        if (!sinceCancel.isValid() && !Events(sim, "SILENT programming").isEmpty()) {
            transfer.cancel();
            sinceCancel.start();
        }
    });
    watch.start();
    const TransferReport report = RunTransfer(transfer);

    ASSERT_TRUE(report.ended);
    ASSERT_TRUE(sinceCancel.isValid()) << "the bootloader never reached the programming phase";
    // The limit is half the line time-out, so a transfer that waited out the time-out fails this
    // check.
    EXPECT_LT(sinceCancel.elapsed(), 10000) << "the cancel waited for the programming line's time-out";
    EXPECT_TRUE(report.messages.isEmpty()) << report.messages.join('|').toStdString();
    EXPECT_EQ(report.FinalCode(), UpdateAborted);
    EXPECT_TRUE(AbortNoted(sim));
}

TEST(firmware_Transfer, UnreadableImage)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("missing.bin");
    // No links are given, so the only possible failure is the unreadable file.
    FirmwareTransfer transfer(path, SerialLinks(), 115200, TestTiming());
    const TransferReport report = RunTransfer(transfer);
    EXPECT_EQ(report.messages, QStringList{firmware::UnreadableImageText(path)});
    // The transfer ends with UpdateAborted as its only code, without searching for an instrument
    // or reporting any progress.
    EXPECT_EQ(report.Codes(), std::vector<int>{UpdateAborted});
}
