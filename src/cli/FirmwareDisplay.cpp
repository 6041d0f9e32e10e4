/*
 * Turns the update's progress codes into one status line per step, and writes it either redrawn in
 * place on a terminal or as a new line for each change. Post stores the code's value, moves m_step
 * on at InstrumentFound and TransferDone, and rebuilds the current step's line. Show writes that
 * line only when it differs from m_shown. Finish closes a line drawn in place, and Message and
 * Note call it before they print, so their text never lands inside a redrawn line.
 */
#include "FirmwareDisplay.h"

#include "firmware/FirmwareMessages.h"
#include "firmware/FirmwareProgress.h"
#include "firmware/TransferEstimate.h"

#include <unistd.h>

namespace zev::cli {

// In-place redrawing is decided once, here, from whether the stream is a terminal.
FirmwareDisplay::FirmwareDisplay(std::FILE* out) : m_out(out), m_inPlace(::isatty(::fileno(out)) == 1) {}

void FirmwareDisplay::Post(int code, int value)
{
    switch (code) {
    case SwitchOnSecondsLeft:
        m_secondsLeft = value;
        break;
    case InstrumentFound:
        m_step = 2;
        break;
    case TransferEstimate:
        m_estimate = value;
        break;
    case TransferPercent:
        m_transferPercent = value;
        break;
    case TransferDone:
        m_step = 3;
        break;
    case ProgrammingPercent:
        m_programmingPercent = value;
        break;
    // Closes any open line and prints the closing title and text; the return skips the redraw
    // below.
    case UpdateComplete:
        Finish();
        std::fprintf(m_out, "%s\n%s\n", qPrintable(firmware::CompleteTitle()), qPrintable(firmware::CompleteText()));
        std::fflush(m_out);
        return;
    // Codes not handled above change nothing and print nothing.
    default:
        return;
    }

    QString line;
    if (m_step == 1) {
        line = QStringLiteral("1. Please switch on the unit.  Time remaining: %1")
                   .arg(QString::asprintf("00:%02d min", m_secondsLeft));
    } else if (m_step == 2) {
        line = QStringLiteral("2. Transferring... %1 %").arg(m_transferPercent, 3);
        if (m_estimate >= 0) {
            line += QStringLiteral("  Estimated time remaining: %1")
                        .arg(QString::asprintf("%02d:%02d min", PackedMinutes(m_estimate), PackedSeconds(m_estimate)));
        }
    } else {
        line = QStringLiteral("3. Programming... %1 %").arg(m_programmingPercent, 3);
    }
    // A new step starts on a new line, so the last state of the previous one stays.
    if (m_inPlace && m_lineOpen && !m_shown.isEmpty() && m_shown.at(0) != line.at(0))
        Finish();
    Show(line);
}

void FirmwareDisplay::Show(const QString& line)
{
    if (line == m_shown)
        return;
    if (m_inPlace) {
        // Trailing spaces cover what remains of a longer earlier line; e.g. a 40-character line
        // shown before a 35-character one gets 5 spaces after the carriage return.
        const int clear = std::max(0, int(m_shown.size() - line.size()));
        std::fprintf(m_out, "\r%s%s", qPrintable(line), qPrintable(QString(clear, QLatin1Char(' '))));
        m_lineOpen = true;
    } else {
        // Not a terminal: each change is written as a full line, so lineOpen stays false.
        std::fprintf(m_out, "%s\n", qPrintable(line));
    }
    m_shown = line;
    std::fflush(m_out);
}

void FirmwareDisplay::Finish()
{
    if (m_lineOpen) {
        std::fprintf(m_out, "\n");
        std::fflush(m_out);
    }
    m_lineOpen = false;
    // Clearing m_shown lets the next Show write its line even when the text matches the last one.
    m_shown.clear();
}

void FirmwareDisplay::Message(const QString& text)
{
    Finish();
    std::fprintf(stderr, "%s\n", qPrintable(text));
    std::fflush(stderr);
}

void FirmwareDisplay::Note(const QString& text)
{
    Finish();
    std::fprintf(m_out, "%s\n", qPrintable(text));
    std::fflush(m_out);
}

} // namespace zev::cli
