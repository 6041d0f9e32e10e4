#pragma once

#include "link/RemoteCommand.h"

#include <QString>

#include <vector>

namespace zev {

class RemoteOperation;

// Display name of an instrument mode ("Spectrum Analysis", ...); empty for 0.
QString ModeDisplayName(int mode);

// What the view's mode box shows: the four modes in the order 1, 2, 4, 3,
// refilled only when a sequence ended with the instrument in another mode
// than the box last showed, emptied when the link closes.
class ModeBox {
public:
    struct Entry {
        QString text;
        int mode;
    };
    static const std::vector<Entry>& Entries();

    // Whether the end of a sequence with the instrument in `mode` must refill the box.
    bool NeedsRefill(int mode) const { return !m_filled || mode != m_shownMode; }
    void Fill(int mode)
    {
        m_filled = true;
        m_shownMode = mode;
    }
    void Empty()
    {
        m_filled = false;
        m_shownMode = 0;
    }
    bool IsFilled() const { return m_filled; }
    int ShownMode() const { return m_shownMode; }
    // Index of the entry of `mode`; -1 for an unknown mode.
    static int IndexOf(int mode);

private:
    bool m_filled = false;
    int m_shownMode = 0;
};

// The four mode commands as one command sequence of the view: the switch
// commands, the safety, time and UMTS display corrections, then the finish
// (sequence end, model settings, full state refresh).
class ModeSwitch : public CommandTarget {
public:
    explicit ModeSwitch(RemoteOperation& operation) : m_operation(operation) {}

    // Does nothing unless a command sequence may start.
    void Start(int mode);

    void OnResponse(RemoteCommand& command, int result) override;
    void OnSequenceEnd() override {}

private:
    void Queue(const char* name, const QString& parameters = QString());
    void Finish();

    RemoteOperation& m_operation;
};

} // namespace zev
