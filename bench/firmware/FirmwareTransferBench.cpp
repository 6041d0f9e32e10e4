// Transfer time of a firmware image through the transfer worker and the
// virtual bootloader held to 115200 baud, against the time the image's bytes
// alone need on such a line. The ratio shows what block framing, answer
// round trips and the worker's own pacing cost; 1.0 would be a line that
// never rests.
//
// Usage: bench_firmware_transfer [IMAGE_BYTES]   (default 1 MiB, about 95 s)
#include "firmware/FirmwareTransfer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

using namespace zev;

namespace {

// The same rate is given to the simulator and to FirmwareTransfer, and lineSeconds is computed
// from it.
constexpr int kLineRate = 115200;
// At this rate a 1 MiB image needs 1,048,576 × 10 / 115,200 ≈ 91.0 s of pure line time.
constexpr double kBitsPerByte = 10.0; // start bit, 8 data bits, stop bit

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    // toInt gives 0 for text that is not a number, so that case and negative sizes both reach the
    // usage message and exit code 2.
    const int imageBytes = argc > 1 ? QByteArray(argv[1]).toInt() : 1024 * 1024;
    if (imageBytes <= 0) {
        std::fprintf(stderr, "usage: %s [IMAGE_BYTES]\n", argv[0]);
        return 2;
    }

    QTemporaryDir dir;
    const QString imagePath = dir.filePath("bench.bin");
    QByteArray image(imageBytes, Qt::Uninitialized);
    quint32 state = 1;
    // This is a 32-bit linear congruential sequence from seed 1 that wraps in unsigned arithmetic,
    // so each run sends the same bytes. Each byte is the top 8 bits of the state; the first state,
    // 1,015,568,748, gives 60.
    for (char& byte : image) {
        state = state * 1664525u + 1013904223u;
        byte = char(state >> 24);
    }
    QFile file(imagePath);
    if (!file.open(QIODevice::WriteOnly) || file.write(image) != image.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(imagePath));
        return 1;
    }
    file.close();

    QProcess sim;
    sim.start(QStringLiteral(ZEV_SIM_PATH),
              {"--bootloader", "--line-rate", QString::number(kLineRate), "--received-file", dir.filePath("received.dat"),
               "--log", dir.filePath("bootloader.log")});
    // The simulator prints its device name as its first line; that line is read next and opened as
    // the link.
    if (!sim.waitForStarted(5000) || !sim.waitForReadyRead(5000)) {
        std::fprintf(stderr, "zev-sim did not start\n");
        return 1;
    }
    const QString device = QString::fromLocal8Bit(sim.readLine()).trimmed();

    SerialLinks ports;
    ports.push_back(std::make_unique<SerialLink>());
    ports.back()->SetCloseDelay(0);
    // OpenDevice reports success as 0; any other value ends the run before a transfer starts.
    if (ports.back()->OpenDevice(device, CommSettings()) != 0) {
        std::fprintf(stderr, "cannot open %s\n", qPrintable(device));
        return 1;
    }

    // The vector of links is moved into the transfer and is not touched here afterwards.
    FirmwareTransfer transfer(imagePath, std::move(ports), kLineRate);
    QEventLoop loop;
    QElapsedTimer clock;
    qint64 startNs = -1;
    qint64 endNs = -1;
    int finalCode = -1;
    // A failure message is only printed; the loop still ends through the final progress code.
    QObject::connect(&transfer, &FirmwareTransfer::failed, &loop,
                     [](const QString& message) { std::fprintf(stderr, "%s\n", qPrintable(message)); });
    // The clock starts at InstrumentFound, not at start(), so the time spent finding the
    // bootloader is left out of the measured transfer.
    QObject::connect(&transfer, &FirmwareTransfer::progress, &loop, [&](int code, int) {
        if (code == InstrumentFound)
            startNs = clock.nsecsElapsed();
        else if (code == TransferDone)
            endNs = clock.nsecsElapsed();
        if (IsFinalProgress(code)) {
            finalCode = code;
            loop.quit();
        }
    });
    clock.start();
    if (!transfer.start())
        return 1;
    loop.exec();
    // The worker is waited for before the simulator is terminated.
    transfer.wait();
    sim.terminate();
    sim.waitForFinished(3000);

    // Both time marks are needed as well as UpdateComplete. On failure, the last six log lines are
    // shown; a trailing newline makes the last one empty.
    if (finalCode != UpdateComplete || startNs < 0 || endNs < 0) {
        std::fprintf(stderr, "the update did not complete; the bootloader's last events:\n");
        QFile log(dir.filePath("bootloader.log"));
        if (log.open(QIODevice::ReadOnly)) {
            const QList<QByteArray> events = log.readAll().split('\n');
            for (qsizetype i = std::max<qsizetype>(0, events.size() - 6); i < events.size(); ++i)
                std::fprintf(stderr, "  %s\n", events[i].constData());
        }
        return 1;
    }
    const double transferSeconds = double(endNs - startNs) / 1e9;
    // The result is the floor for the ratio: for example, 95 s measured against 91.0 s gives about
    // 1.04.
    const double lineSeconds = imageBytes * kBitsPerByte / kLineRate;
    std::printf("image bytes:             %d\n", imageBytes);
    std::printf("line rate:               %d baud\n", kLineRate);
    std::printf("transfer time:           %.3f s\n", transferSeconds);
    std::printf("image time at line rate: %.3f s\n", lineSeconds);
    std::printf("ratio (transfer / line): %.4f\n", transferSeconds / lineSeconds);
    return 0;
}
