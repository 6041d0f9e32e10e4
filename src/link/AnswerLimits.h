#pragma once

#include <QtGlobal>

namespace zev {

// How much of an answer the link takes and how long it waits for the whole
// of it. The per-byte timeout alone never ends a read on a line that keeps
// sending without the terminator (another device on the port, a receiver
// streaming its sentences), so every read also has a size cap and a total
// deadline; hitting either ends it as "no response".
struct ReadLimits {
    qsizetype maxBytes = 0;
    int deadlineMs = 0;
};

namespace answer_limits {

// Status words, selections and parameter values are a few dozen bytes; the
// cap is far above any of them, and the deadline leaves the per-byte timeout
// room plus ample time for a slow instrument.
inline constexpr qsizetype kShortBytes = 64 * 1024;
inline constexpr int kShortExtraMs = 10000;

// Stored datasets, live spectra and tables, object texts, lists and the
// diagnostics table. A stored dataset of the largest kind is a few megabytes;
// 16 MiB takes about 25 minutes at 115200 baud, so the deadline gives that
// and some more.
inline constexpr qsizetype kBulkBytes = 16 * 1024 * 1024;
inline constexpr int kBulkDeadlineMs = 30 * 60 * 1000;

} // namespace answer_limits

ReadLimits ShortAnswerLimits(int timeoutMs);
ReadLimits BulkAnswerLimits(int timeoutMs);

// The limits for the answer of the query `name` (one of the command-name
// constants): short for the queries known to answer one value or a status,
// bulk for every other query.
ReadLimits AnswerLimitsFor(const char* name, int timeoutMs);

} // namespace zev
