/*
 * Turns the bootloader's programming lines into a percentage through states 0 to 4: waiting for
 * the checksum check (0), its confirmation (10), erasing blocks (10 to 50), writing them (50 to
 * 90), and the final verification (100). Block numbers are parsed after keywords in the lines, and
 * each state ignores lines without its own keyword.
 */
#include "firmware/ProgrammingTracker.h"

#include <limits>

namespace zev {
namespace {

constexpr char kVerifyStart[] = "Verify checksums";
constexpr char kVerified[] = "Checksums verified correct";
constexpr char kStartBlock[] = "dwStartBlock=";
constexpr char kEndBlock[] = "dwEndBlock=";
constexpr char kErased[] = "BLOCK_ERASED:";
constexpr char kWritten[] = "FlashWrite: Block";

// The number after `keyword` in `line`, searching from `from`; -1 when the
// keyword is missing. `next` receives the position after the keyword.
int NumberAfter(const QByteArray& line, const char* keyword, qsizetype from, qsizetype* next = nullptr)
{
    const qsizetype at = line.indexOf(keyword, from);
    if (at < 0)
        return -1;
    const qsizetype end = at + qsizetype(qstrlen(keyword));
    if (next != nullptr)
        *next = end;
    return ProgrammingTracker::LeadingNumber(line.mid(end));
}

} // namespace

// Skips leading spaces and tabs, then reads decimal digits, clamping at int's maximum. Text
// without leading digits gives 0, so a keyword followed by anything else still counts as found.
int ProgrammingTracker::LeadingNumber(const QByteArray& text)
{
    qsizetype i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    qint64 value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > std::numeric_limits<int>::max())
            return std::numeric_limits<int>::max();
    }
    return int(value);
}

int ProgrammingTracker::Fraction(int base) const
{
    // Scales the current block into a 40-point band above base: start 0, end 99 and current 49
    // give 10 + 40*49/100 = 29. An empty or reversed range returns base.
    const qint64 span = qint64(m_end) - m_start + 1;
    if (span <= 0)
        return base;
    return base + int(40 * (qint64(m_current) - m_start) / span);
}

ProgrammingTracker::Step ProgrammingTracker::Feed(const QByteArray& rawLine)
{
    Step step;
    const QByteArray line = rawLine.trimmed();
    if (line.isEmpty())
        return step;

    switch (m_state) {
    case 0:
        if (line.contains(kVerifyStart)) {
            m_state = 1;
            step.percent = 0;
        }
        break;
    case 1:
        if (line.contains(kVerified)) {
            m_state = 2;
            step.percent = 10;
        }
        break;
    case 2: {
        bool seen = false;
        if (const int start = NumberAfter(line, kStartBlock, 0); start >= 0) {
            m_start = start;
            seen = true;
        }
        if (const int end = NumberAfter(line, kEndBlock, 0); end >= 0) {
            m_end = end;
            seen = true;
        }
        // A line may report up to three erased blocks; the last one counts.
        qsizetype from = 0;
        // The search position moves past each keyword found, so the next search finds the
        // following report.
        for (int i = 0; i < 3; ++i) {
            const int erased = NumberAfter(line, kErased, from, &from);
            if (erased < 0)
                break;
            m_current = erased;
            seen = true;
        }
        // A percent is posted only when the line carried a number and BlocksKnown holds; reaching
        // the end block moves on to the writes.
        if (seen && BlocksKnown()) {
            step.percent = Fraction(10);
            if (m_current >= m_end)
                m_state = 3;
        }
        break;
    }
    case 3:
        if (const int written = NumberAfter(line, kWritten, 0); written >= 0) {
            m_current = written;
            if (BlocksKnown()) {
                // Writing the end block or beyond gives 90 and waits for the final confirmation.
                if (m_current < m_end) {
                    step.percent = Fraction(50);
                } else {
                    step.percent = 90;
                    m_state = 4;
                }
            }
        }
        break;
    case 4:
        if (line.contains(kVerified)) {
            step.percent = 100;
            step.done = true;
        }
        break;
    default:
        break;
    }
    return step;
}

} // namespace zev
