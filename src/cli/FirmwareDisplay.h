#pragma once

#include <QString>

#include <cstdio>

namespace zev::cli {

// The update's progress on a terminal: the countdown to switch the unit on,
// the transfer percentage with its estimate, then the programming percentage.
// On a terminal the current step is redrawn in place; otherwise (a log, a
// pipe) every change is a line of its own.
class FirmwareDisplay {
public:
    explicit FirmwareDisplay(std::FILE* out = stdout);

    void Post(int code, int value);
    void Message(const QString& text); // an error, on its own line
    void Note(const QString& text);    // a remark, on its own line
    void Finish();                     // ends a line drawn in place

private:
    void Show(const QString& line);

    std::FILE* m_out;
    bool m_inPlace;
    QString m_shown;
    bool m_lineOpen = false;
    int m_step = 1;
    int m_secondsLeft = 30;
    int m_transferPercent = 0;
    int m_estimate = -1; // packed minutes and seconds, -1 before the first
    int m_programmingPercent = 0;
};

} // namespace zev::cli
