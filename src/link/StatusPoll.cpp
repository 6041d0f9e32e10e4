/*
 * Polls the instrument status as a chain of queries, where each answer chooses and queues the
 * next: power source, battery, memory, axis, then antenna, cable, service table and cell-name
 * table. A selection is followed by its data set when one exists. PollStep serves two flavours.
 * The foreground one is tied to the running sequence through the owned Target and SetCounts; the
 * background one is queued without a target. A false return from PollStep means the chain stops
 * there: it is finished, the answer was refused, or a disconnection cut it. Target then ends the
 * sequence if it still owns it.
 */
#include "link/StatusPoll.h"

#include "core/Hints.h"
#include "core/Notifier.h"
#include "core/Prompt.h"
#include "link/CommandNames.h"
#include "link/Connection.h"
#include "link/InstrumentLink.h"
#include "link/InstrumentState.h"
#include "link/Protocol.h"

#include <QCoreApplication>

namespace zev {
namespace {

constexpr int kAnswerCarried = 21;

int Percentage(const QString& answer)
{
    bool ok = false;
    const int value = answer.trimmed().toInt(&ok);
    // An answer of " 85 " gives 85; "120" or unparsable text gives -1.
    return ok && value >= 0 && value <= 100 ? value : -1;
}

int FirstFieldIndex(const QString& answer, bool& ok)
{
    // An empty answer yields an empty first field, so ok is false.
    return SplitFields(answer, QStringLiteral(",")).value(0).toInt(&ok);
}

} // namespace

// The sequence owner of the foreground flavour. The poll owns it for its
// whole life: a step may disconnect, which ends the sequence while the
// target's OnResponse still runs, so the target must outlive the sequence.
class StatusPoll::Target : public CommandTarget {
public:
    explicit Target(StatusPoll& poll) : m_poll(poll) {}
    void OnResponse(RemoteCommand& command, int) override
    {
        CommandSequence& sequence = m_poll.m_link.Sequence();
        // A disconnection inside the step has already ended the sequence.
        if (!m_poll.PollStep(command, true) && sequence.Target() == this)
            sequence.End();
    }
    void OnSequenceEnd() override {}

private:
    StatusPoll& m_poll;
};

StatusPoll::StatusPoll(InstrumentLink& link, InstrumentState& state, Notifier& notifier, Prompt& prompt,
                       Connection& connection)
    : m_link(link), m_state(state), m_notifier(notifier), m_prompt(prompt), m_connection(connection),
      m_target(std::make_unique<Target>(*this))
{
}

StatusPoll::~StatusPoll() = default;

void StatusPoll::StartForegroundPoll()
{
    // Takes over the running sequence without ending it.
    m_link.Sequence().HandOver(m_target.get(), 5);
    Next(cmd::POWER_MODE_Q, true);
}

void StatusPoll::StartBackgroundPoll()
{
    Next(cmd::POWER_MODE_Q, false);
}

void StatusPoll::Next(const char* name, bool foreground, const QString& parameters)
{
    // Only the foreground flavour passes a target; the background poll runs outside any sequence.
    m_link.Queue().Enqueue(foreground ? m_target.get() : nullptr, name, parameters, true, !foreground);
}

void StatusPoll::SetCounts(bool foreground, int count)
{
    // The background poll has no sequence, so it keeps no counts.
    if (foreground)
        m_link.Sequence().SetCount(count);
}

bool StatusPoll::IsChainCommand(const char* name) const
{
    // The twelve chain queries. Names are compared as pointers, so a command only matches when its
    // name is the very cmd constant.
    for (const char* chain : {cmd::POWER_MODE_Q, cmd::BATTERY_Q, cmd::DL_MEMORY_Q, cmd::AXIS_Q, cmd::CT_ANT_SEL_Q,
                              cmd::CT_ANT_DS_Q, cmd::CT_CBL_SEL_Q, cmd::CT_CBL_DS_Q, cmd::CT_SRV_SEL_Q,
                              cmd::CT_SRV_DS_Q, cmd::CT_CLN_SEL_Q, cmd::CT_CLN_DS_Q}) {
        if (chain == name)
            return true;
    }
    return false;
}

bool StatusPoll::PollStep(RemoteCommand& command, bool foreground)
{
    const char* name = command.name;
    const QString& answer = command.response;
    if (name == cmd::POWER_MODE_Q) {
        // 1 for battery, 2 for line power; any other answer stops the chain.
        m_state.powerSource = answer == QLatin1String("BATTERY") ? 1 : answer == QLatin1String("PWR_LINE") ? 2 : 0;
        if (m_state.powerSource == 0)
            return false;
        Next(cmd::BATTERY_Q, foreground);
    } else if (name == cmd::BATTERY_Q) {
        m_state.batteryLevel = Percentage(answer);
        m_notifier.Broadcast(HINT_BATTERY);
        Next(cmd::DL_MEMORY_Q, foreground);
    } else if (name == cmd::DL_MEMORY_Q) {
        m_state.memoryLevel = Percentage(answer);
        m_notifier.Broadcast(HINT_MEMORY);
        Next(cmd::AXIS_Q, foreground);
    } else if (name == cmd::AXIS_Q) {
        static const QStringList axes = {"X", "Y", "Z", "RSS", "SINGLE"};
        // An unknown axis stops the chain and leaves the previous axis in place.
        if (!axes.contains(answer))
            return false;
        m_state.axis = answer;
        Next(cmd::CT_ANT_SEL_Q, foreground);
    } else if (name == cmd::CT_ANT_SEL_Q || name == cmd::CT_CBL_SEL_Q) {
        return SelectionStep(command, foreground, name == cmd::CT_ANT_SEL_Q);
    } else if (name == cmd::CT_ANT_DS_Q) {
        ObjectStep(command, 0);
        Next(cmd::CT_CBL_SEL_Q, foreground);
    } else if (name == cmd::CT_CBL_DS_Q) {
        ObjectStep(command, 1);
        Next(cmd::CT_SRV_SEL_Q, foreground);
    } else if (name == cmd::CT_SRV_SEL_Q) {
        bool ok = false;
        const int index = FirstFieldIndex(answer, ok);
        m_state.serviceTableSelection = ok && index >= 0 && index <= 20 ? index : -1;
        // An unparsable or out-of-range index becomes -1, yet it still leads to the data-set
        // query, which is sent with the raw first field.
        if (m_state.serviceTableSelection == 0) {
            m_state.currentServiceTable.reset();
            m_notifier.Broadcast(HINT_SERVICE_TABLE_CHANGED);
            SetCounts(foreground, 1);
            Next(cmd::CT_CLN_SEL_Q, foreground);
        } else {
            SetCounts(foreground, 2);
            Next(cmd::CT_SRV_DS_Q, foreground, SplitFields(answer, QStringLiteral(",")).value(0));
        }
    } else if (name == cmd::CT_SRV_DS_Q) {
        ObjectStep(command, 2);
        Next(cmd::CT_CLN_SEL_Q, foreground);
    } else if (name == cmd::CT_CLN_SEL_Q) {
        bool ok = false;
        const int index = FirstFieldIndex(answer, ok);
        m_state.cellNameTableSelection = ok && index >= 0 && index <= 20 ? index : -1;
        if (m_state.cellNameTableSelection == 0) {
            m_state.currentCellNameTable.reset();
            m_notifier.Broadcast(HINT_CELL_NAME_TABLE_CHANGED);
            // statusPolled is set only by the foreground poll, at either end of the chain: no
            // cell-name table, or after its data set.
            if (foreground)
                m_state.statusPolled = true;
            return false;
        }
        SetCounts(foreground, 1);
        Next(cmd::CT_CLN_DS_Q, foreground, SplitFields(answer, QStringLiteral(",")).value(0));
    } else if (name == cmd::CT_CLN_DS_Q) {
        ObjectStep(command, 3);
        if (foreground)
            m_state.statusPolled = true;
        return false;
    } else {
        return false; // not an answer of the chain
    }
    return true;
}

// Antenna or cable selection: switching between a stored object and the
// object carried by the answer itself (index 21) ends the connection.
bool StatusPoll::SelectionStep(RemoteCommand& command, bool foreground, bool antenna)
{
    // A reference to the antenna or the cable field, so one body serves both.
    int& selection = antenna ? m_state.antennaSelection : m_state.cableSelection;
    const QStringList fields = SplitFields(command.response, QStringLiteral(","));
    bool ok = false;
    const int index = fields.value(0).toInt(&ok);
    const int previous = selection;
    selection = ok ? index : -1;
    // Previous 3 and new 21 is a switch, and so is 21 followed by 0. A previous -1 (never read)
    // followed by 21 is not.
    const bool toCarried = previous >= 0 && previous <= 20 && index == kAnswerCarried;
    const bool fromCarried = previous == kAnswerCarried && index != kAnswerCarried;
    if (toCarried || fromCarried) {
        // The new index is stored first, so the same switch is not seen again.
        m_connection.Disconnect();
        m_prompt.Ask(antenna ? QCoreApplication::translate(
                                   "zev", "The antenna was switched manually on the device.\nThe connection will be terminated.")
                             : QCoreApplication::translate(
                                   "zev", "The cable was switched manually on the device.\nThe connection will be terminated."),
                     PromptIcon::Information, PromptButtons::Ok);
        return false;
    }
    if (index == kAnswerCarried) {
        // The answer is the list record of the carried object.
        std::unique_ptr<ConfigItem> carried = ParseListObject(antenna ? 0 : 1, fields.mid(1));
        QString& name = antenna ? m_state.antennaName : m_state.cableName;
        name = carried ? carried->ShortName().Text() : fields.value(1);
    }
    // The instrument keeps no data set for the carried object (its "_DS? 21"
    // is refused), so it is known by name only, like "none" by nothing.
    if (index == 0 || index == kAnswerCarried) {
        (antenna ? m_state.currentAntenna : m_state.currentCable).reset();
        m_notifier.Broadcast(antenna ? HINT_ANTENNA_CHANGED : HINT_CABLE_CHANGED);
        SetCounts(foreground, 1);
        Next(antenna ? cmd::CT_CBL_SEL_Q : cmd::CT_SRV_SEL_Q, foreground);
        return true;
    }
    SetCounts(foreground, 2);
    // The data set is asked for with the selection's raw first field as the parameter, for
    // instance "5".
    Next(antenna ? cmd::CT_ANT_DS_Q : cmd::CT_CBL_DS_Q, foreground, fields.value(0));
    return true;
}

void StatusPoll::ObjectStep(RemoteCommand& command, int list)
{
    // The stored object is replaced by whatever ParseObjectText returns.
    std::unique_ptr<ConfigItem> item = ParseObjectText(list, command.response);
    static const int hints[] = {HINT_ANTENNA_CHANGED, HINT_CABLE_CHANGED, HINT_SERVICE_TABLE_CHANGED,
                                HINT_CELL_NAME_TABLE_CHANGED};
    // The list index 0..3 selects antenna, cable, service table and cell-name table, in the same
    // order as the hints.
    std::unique_ptr<ConfigItem>* targets[] = {&m_state.currentAntenna, &m_state.currentCable,
                                              &m_state.currentServiceTable, &m_state.currentCellNameTable};
    *targets[list] = std::move(item);
    m_notifier.Broadcast(hints[list]);
}

} // namespace zev
