#pragma once

#include "firmware/FirmwareTransfer.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <utility>
#include <vector>

namespace zev::test {

// What a transfer reported, in order.
struct TransferReport {
    std::vector<std::pair<int, int>> posts; // (code, value)
    QStringList messages;                   // failed() texts
    bool ended = false;                     // a final code arrived

    int FinalCode() const { return posts.empty() ? -1 : posts.back().first; }
    std::vector<int> Values(int code) const;
    std::vector<int> Codes() const;
};

// Runs `transfer` until its final code (a minute at most), calling
// `onPost` on the test thread for every post.
TransferReport RunTransfer(FirmwareTransfer& transfer,
                           const std::function<void(int code, int value)>& onPost = {});

// Image bytes of a fixed, irregular pattern.
QByteArray TestImage(int size);

// Writes `content` to `path`; false on failure.
bool WriteFile(const QString& path, const QByteArray& content);
QByteArray ReadFile(const QString& path);

// Opens each device as a candidate port that closes without a pause.
SerialLinks OpenLinks(const QStringList& devices);

// Short waits for the unit and the programming lines, and room for a slow
// simulator when it answers blocks.
FirmwareTiming TestTiming();

} // namespace zev::test
