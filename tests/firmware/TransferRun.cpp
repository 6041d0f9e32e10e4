/*
 * Helpers shared by the transfer tests. RunTransfer drives a FirmwareTransfer inside a local event
 * loop and records, in order, each progress post and each failure text in a TransferReport, whose
 * Values and Codes then filter the posts. The other functions build the inputs: a pseudo-random
 * image, whole-file writing and reading, candidate serial links that close without a pause, and
 * shortened timings.
 */
#include "TransferRun.h"

#include <QEventLoop>
#include <QFile>
#include <QTimer>

#include <gtest/gtest.h>

namespace zev::test {

// Returns the values posted with one code in posting order, and an empty list when that code never
// came.
std::vector<int> TransferReport::Values(int code) const
{
    std::vector<int> values;
    for (const auto& [c, value] : posts) {
        if (c == code)
            values.push_back(value);
    }
    return values;
}

std::vector<int> TransferReport::Codes() const
{
    std::vector<int> codes;
    for (const auto& post : posts)
        codes.push_back(post.first);
    return codes;
}

TransferReport RunTransfer(FirmwareTransfer& transfer, const std::function<void(int, int)>& onPost)
{
    TransferReport report;
    QEventLoop loop;
    // The lambdas use `loop` as their context, so the transfer's signals are delivered through
    // this loop on the test thread.
    QObject::connect(&transfer, &FirmwareTransfer::failed, &loop,
                     [&](const QString& message) { report.messages << message; });
    QObject::connect(&transfer, &FirmwareTransfer::progress, &loop, [&](int code, int value) {
        report.posts.emplace_back(code, value);
        if (onPost)
            onPost(code, value);
        // Only a final code quits the loop, and the posts before it just accumulate.
        if (IsFinalProgress(code)) {
            report.ended = true;
            loop.quit();
        }
    });
    // The one-minute timer is armed before start, so a transfer that never sends a final code
    // cannot hold the test forever. When start fails, the report comes back empty with `ended`
    // false.
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    if (!transfer.start())
        return report;
    loop.exec();
    if (!report.ended) {
        ADD_FAILURE() << "the transfer did not report a final code within a minute";
        // On a time-out the transfer is cancelled before wait, so that wait can end.
        transfer.cancel();
    }
    transfer.wait();
    return report;
}

QByteArray TestImage(int size)
{
    QByteArray data(size, Qt::Uninitialized);
    quint32 state = 12345;
    for (int i = 0; i < size; ++i) {
        // The fixed seed makes the bytes the same on every run, and the char cast keeps bits 16 to
        // 23 of each state.
        state = state * 1103515245u + 12345u;
        data[i] = char(state >> 16);
    }
    return data;
}

bool WriteFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

SerialLinks OpenLinks(const QStringList& devices)
{
    SerialLinks links;
    for (const QString& device : devices) {
        auto link = std::make_unique<SerialLink>();
        link->SetCloseDelay(0);
        // A device whose OpenDevice does not return 0 is left out, so the list can be shorter than
        // `devices` or empty.
        if (link->OpenDevice(device, CommSettings()) == 0)
            links.push_back(std::move(link));
    }
    return links;
}

FirmwareTiming TestTiming()
{
    FirmwareTiming timing;
    timing.switchOnWaitMs = 10000;
    timing.programmingLineMs = 5000;
    // A busy test machine may hold the simulator back longer than a real
    // bootloader would ever take to answer.
    timing.blockAnswerMs = 1000;
    return timing;
}

} // namespace zev::test
