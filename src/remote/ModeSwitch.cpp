/*
 * Switches the instrument between its four modes as one foreground command sequence. Start resets
 * the state and queues the mode command; for safety it first asks for the selected service table.
 * OnResponse then reacts to each answer by queuing follow-up commands and raising the sequence
 * count, until the last expected answer calls Finish. Safety mode is refused when the table query
 * answers "20,noData,"; otherwise a condensed safety display is switched to detail. With firmware
 * 1.5 or later, time and UMTS modes also read their display setting and set it to "BOTH" when it
 * differs.
 */
#include "remote/ModeSwitch.h"

#include "core/Prompt.h"
#include "link/CommandNames.h"
#include "link/InstrumentLink.h"
#include "link/InstrumentState.h"
#include "remote/RemoteOperation.h"

#include <QCoreApplication>

namespace zev {

// Gives empty text for any value other than the four known modes, such as 0 before a mode is
// known.
QString ModeDisplayName(int mode)
{
    switch (mode) {
    case InstrumentState::ModeSpectrum:
        return QCoreApplication::translate("zev", "Spectrum Analysis");
    case InstrumentState::ModeSafety:
        return QCoreApplication::translate("zev", "Safety Evaluation");
    case InstrumentState::ModeTime:
        return QCoreApplication::translate("zev", "Time Analysis");
    case InstrumentState::ModeUmts:
        return QCoreApplication::translate("zev", "UMTS P-CPICH Demodulation");
    default:
        return QString();
    }
}

const std::vector<ModeBox::Entry>& ModeBox::Entries()
{
    // Built once, on the first call. IndexOf counts against this order (spectrum, safety, UMTS,
    // time), so ModeUmts sits at index 2 and ModeTime at index 3.
    static const std::vector<Entry> entries = [] {
        std::vector<Entry> list;
        for (int mode : {InstrumentState::ModeSpectrum, InstrumentState::ModeSafety, InstrumentState::ModeUmts,
                         InstrumentState::ModeTime})
            list.push_back({ModeDisplayName(mode), mode});
        return list;
    }();
    return entries;
}

int ModeBox::IndexOf(int mode)
{
    const auto& entries = Entries();
    // This is a linear search over the fixed entries; a mode that is not listed gives -1.
    for (size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].mode == mode)
            return int(i);
    }
    return -1;
}

void ModeSwitch::Queue(const char* name, const QString& parameters)
{
    m_operation.QueueForeground(this, name, parameters);
}

void ModeSwitch::Start(int mode)
{
    // When no sequence may start, the state keeps its old mode and nothing is queued.
    if (!m_operation.CanStartSequence())
        return;
    InstrumentState& state = m_operation.State();
    const bool fw15 = state.Info().FirmwareAtLeast(1, 5);
    CommandSequence& sequence = m_operation.Link().Sequence();
    switch (mode) {
    case InstrumentState::ModeSpectrum:
        // Spectrum, time and UMTS set the state's mode before any answer arrives, while safety
        // waits for the service-table answer.
        state.ResetStatus();
        state.mode = InstrumentState::ModeSpectrum;
        sequence.Begin(this, 1);
        Queue(cmd::MODE, QStringLiteral("SPECTRUM"));
        break;
    case InstrumentState::ModeSafety:
        // The safety evaluation needs a service table; the answer decides.
        sequence.Begin(this, 1);
        // The status is not reset yet, because the table answer may still refuse the switch and
        // leave the old mode in place.
        Queue(cmd::CT_SRV_SEL_Q);
        break;
    case InstrumentState::ModeUmts:
    case InstrumentState::ModeTime: {
        const bool umts = mode == InstrumentState::ModeUmts;
        state.ResetStatus();
        state.mode = mode;
        // With firmware 1.5 the display query is a second command in the same sequence, so the
        // count is 2.
        sequence.Begin(this, fw15 ? 2 : 1);
        Queue(cmd::MODE, umts ? QStringLiteral("UMTS") : QStringLiteral("TIME"));
        if (fw15)
            Queue(umts ? cmd::DISPLAY_UMTS_Q : cmd::DISPLAY_Q);
        break;
    }
    default:
        break;
    }
}

void ModeSwitch::OnResponse(RemoteCommand& command, int result)
{
    if (result != 0)
        return; // the completion handling ends the sequence
    InstrumentState& state = m_operation.State();
    CommandSequence& sequence = m_operation.Link().Sequence();
    const char* name = command.name;
    const QString& answer = command.response;
    if (name == cmd::CT_SRV_SEL_Q) {
        // Only this exact answer refuses the switch; any other answer goes on to the safety mode.
        if (answer == QLatin1String("20,noData,")) {
            sequence.End();
            emit m_operation.modeSwitchRefused();
            m_operation.Ask().Ask(QCoreApplication::translate(
                                      "zev", "No service table is available on ZEV.\nUnable to use Safety Evaluation Mode."),
                                  PromptIcon::Information, PromptButtons::Ok);
            return;
        }
        state.ResetStatus();
        state.mode = InstrumentState::ModeSafety;
        // The new count covers the two commands queued next: "MODE SAFETY" and the
        // condensed-display query.
        sequence.SetCount(2);
        Queue(cmd::MODE, QStringLiteral("SAFETY"));
        Queue(cmd::DISPLAY_COND_Q);
        return;
    }
    if (name == cmd::MODE) {
        // The safety MODE answer does not end the sequence, because the display query queued after
        // it does.
        if (command.parameters == QLatin1String("SAFETY"))
            return;
        const bool displayFollows = command.parameters == QLatin1String("TIME")
            || command.parameters == QLatin1String("UMTS");
        // With firmware 1.5 a display query follows the time or UMTS switch, so the sequence
        // finishes on that answer instead. Spectrum, and time or UMTS on older firmware, finish
        // here.
        if (displayFollows && state.Info().FirmwareAtLeast(1, 5))
            return;
        Finish();
        return;
    }
    if (name == cmd::DISPLAY_COND_Q && answer == QLatin1String("CONDENSED")) {
        // The pages need the detailed table; switching the display resets the
        // upper evaluation limit, so it is read first and written back after.
        sequence.SetCount(3);
        // The count of 3 covers this query, the DETAIL switch and the limit write that is queued
        // once this query answers.
        Queue(cmd::IE_MAX_Q);
        Queue(cmd::DISPLAY_COND, QStringLiteral("DETAIL"));
        return;
    }
    if (name == cmd::IE_MAX_Q) {
        // The limit is written back with the very answer text it was read as. That write's answer
        // then falls through to Finish.
        Queue(cmd::IE_MAX, answer);
        return;
    }
    // The display switch's answer only waits for the limit write that comes after it.
    if (name == cmd::DISPLAY_COND)
        return;
    // A display answer of "BOTH" falls through to Finish. Any other answer sends the matching set
    // command, and that command's answer reaches Finish too.
    if ((name == cmd::DISPLAY_Q || name == cmd::DISPLAY_UMTS_Q) && answer != QLatin1String("BOTH")) {
        sequence.SetCount(1);
        Queue(name == cmd::DISPLAY_Q ? cmd::DISPLAY : cmd::DISPLAY_UMTS, QStringLiteral("BOTH"));
        return;
    }
    // Reached by a condensed-display answer other than "CONDENSED", by the limit write, and by the
    // last display answer.
    Finish();
}

void ModeSwitch::Finish()
{
    m_operation.FinishSequenceAndRefresh(true);
}

} // namespace zev
