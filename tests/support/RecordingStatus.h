/*
 * Stands in for a status display and records what it is told. Every message and progress value is
 * kept in order, and `current` holds the text that would be visible.
 */
#pragma once

#include "link/ConnectionControl.h"

#include <QStringList>
#include <vector>

namespace zev::test {

// A status display that remembers what it was told.
class RecordingStatus : public StatusDisplay {
public:
    void ShowMessage(const QString& text) override
    {
        // While a message is pinned, new messages are recorded but do not replace it.
        if (pinned.isEmpty())
            current = text;
        messages.append(text);
    }
    void PinMessage(const QString& text) override
    {
        pinned = text;
        current = text;
    }
    void UnpinMessage() override { pinned.clear(); }
    void SetProgress(int percent) override { progress.push_back(percent); }

    QString current;
    QString pinned;
    QStringList messages;
    std::vector<int> progress;
};

} // namespace zev::test
