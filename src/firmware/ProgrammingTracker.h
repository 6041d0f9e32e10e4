#pragma once

#include <QByteArray>

#include <optional>

namespace zev {

// Follows the bootloader's text lines after the image has been sent and
// turns them into the programming percentage:
//
//   0 -> 1   "Verify checksums"                      0 %
//   1 -> 2   "Checksums verified correct"           10 %
//   2        "dwStartBlock=", "dwEndBlock=", "BLOCK_ERASED:"
//                                                   10..50 % while erasing
//   2 -> 3   erased block >= end block
//   3        "FlashWrite: Block"                    50..90 % while writing
//   3 -> 4   written block >= end block             90 %
//   4        "Checksums verified correct"          100 %, done
class ProgrammingTracker {
public:
    struct Step {
        std::optional<int> percent; // a new value for the programming bar
        bool done = false;          // the image is programmed and verified
    };

    Step Feed(const QByteArray& line);

    int State() const { return m_state; }
    int StartBlock() const { return m_start; }
    int EndBlock() const { return m_end; }
    int CurrentBlock() const { return m_current; }

    // The decimal number at the start of `text` after blanks, 0 without digits.
    static int LeadingNumber(const QByteArray& text);

private:
    bool BlocksKnown() const { return m_current >= 1 && m_start >= 1 && m_end >= 1; }
    int Fraction(int base) const;

    int m_state = 0;
    int m_start = 0;
    int m_end = 0;
    int m_current = 0;
};

} // namespace zev
