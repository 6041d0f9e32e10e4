/*
 * Sends one instrument-wide setting as a single foreground command. Each public function checks
 * its input, then ConfigurationCommand::Run creates a heap object that owns the command, opens a
 * one-command sequence and queues the command. The object's OnResponse applies the answer
 * according to its After value and ends the sequence, and OnSequenceEnd deletes the object. Date
 * and time answers update the state and broadcast hints, table answers are parsed and handed to a
 * viewer, and the other commands start a state refresh.
 */
#include "remote/ConfigurationCommands.h"

#include "config/ConfigItem.h"
#include "core/Hints.h"
#include "core/Notifier.h"
#include "link/CommandNames.h"
#include "link/InstrumentLink.h"
#include "link/InstrumentState.h"
#include "remote/RemoteOperation.h"

namespace zev::configuration {
namespace {

// What OnResponse does with the answer: Refresh ends the sequence and starts a state refresh, Date
// and Time store the value that was sent, and Table parses the response into a table for the
// viewer.
enum class After { Refresh, Date, Time, Table };

// The owner of one configuration command; deleted when its sequence ends.
class ConfigurationCommand : public CommandTarget {
public:
    ConfigurationCommand(RemoteOperation& remote, After after) : m_remote(remote), m_after(after) {}

    static bool Run(RemoteOperation& remote, After after, const char* name, const QString& parameters,
                    std::function<void(ConfigurationCommand&)> prepare = {})
    {
        // Checked before allocating, so a refused start creates no object and sends nothing.
        if (!remote.CanStartSequence())
            return false;
        auto* owner = new ConfigurationCommand(remote, after);
        // The fields are filled before the command is queued, so they are set by the time
        // OnResponse reads them.
        if (prepare)
            prepare(*owner);
        remote.BeginSequence(owner, 1);
        remote.QueueForeground(owner, name, parameters);
        return true;
    }

    void OnResponse(RemoteCommand& command, int) override
    {
        // The code after End uses only these locals and no member, since OnSequenceEnd deletes
        // this object.
        RemoteOperation& remote = m_remote;
        InstrumentState& state = remote.State();
        switch (m_after) {
        case After::Refresh:
            remote.Link().Sequence().End();
            remote.StartStateRefresh(false);
            return;
        case After::Date:
            state.instrumentDate = date;
            break;
        case After::Time:
            state.instrumentTime = time;
            break;
        case After::Table:
            // A response that does not parse gives no table, so the viewer is not called, but the
            // sequence still ends.
            if (std::unique_ptr<ConfigItem> table = ParseObjectText(list, command.response)) {
                if (viewer)
                    viewer(*table);
            }
            remote.Link().Sequence().End();
            return;
        }
        remote.Link().Sequence().End();
        // The dataset views show the instrument's clock.
        remote.Notify().Broadcast(HINT_VIEW_OPTIONS_RESET);
        remote.Notify().Broadcast(HINT_DISPLAY_CHANGED);
    }

    void OnSequenceEnd() override { delete this; }

    QDate date;
    QTime time;
    int list = 0;
    TableViewer viewer;

private:
    RemoteOperation& m_remote;
    After m_after;
};

const char* SelectCommand(Selection selection)
{
    switch (selection) {
    case Selection::Antenna: return cmd::CT_ANT_SEL;
    case Selection::Cable: return cmd::CT_CBL_SEL;
    case Selection::ServiceTable: return cmd::CT_SRV_SEL;
    case Selection::CellNameTable: return cmd::CT_CLN_SEL;
    case Selection::Standard: return cmd::CT_STN_SEL;
    }
    // Reached only for a value outside the enum.
    return nullptr;
}

bool ShowTable(RemoteOperation& remote, int list, int selected, const char* query, TableViewer show)
{
    // The selected index must lie in 1 to ListSize; 0 or a negative selection means no table is
    // chosen, and nothing is sent.
    if (selected < 1 || selected > InstrumentState::ListSize)
        return false;
    return ConfigurationCommand::Run(remote, After::Table, query, QString::number(selected),
                                     [&](ConfigurationCommand& c) {
                                         c.list = list;
                                         c.viewer = std::move(show);
                                     });
}

} // namespace

bool Select(RemoteOperation& remote, Selection selection, int index)
{
    InstrumentState& state = remote.State();
    if (index < 0 || index > InstrumentState::ListSize)
        return false;
    if ((selection == Selection::Antenna && state.antennaSelection == 21)
        || (selection == Selection::Cable && state.cableSelection == 21))
        return false;
    if (!ConfigurationCommand::Run(remote, After::Refresh, SelectCommand(selection), QString::number(index)))
        return false;
    // Only the antenna selection is marked unknown, and this happens as soon as the command is
    // queued rather than on its answer.
    if (selection == Selection::Antenna)
        state.antennaSelection = -1; // unknown until read again
    return true;
}

bool SetDate(RemoteOperation& remote, const QDate& date)
{
    if (!date.isValid() || (remote.State().instrumentDate.isValid() && remote.State().instrumentDate == date))
        return false;
    return ConfigurationCommand::Run(remote, After::Date, cmd::DATE, date.toString(QStringLiteral("dd.MM.yy")),
                                     [&](ConfigurationCommand& c) { c.date = date; });
}

bool SetTime(RemoteOperation& remote, const QTime& time)
{
    if (!time.isValid() || (remote.State().instrumentTime.isValid() && remote.State().instrumentTime == time))
        return false;
    return ConfigurationCommand::Run(remote, After::Time, cmd::TIME, time.toString(QStringLiteral("HH:mm:ss")),
                                     [&](ConfigurationCommand& c) { c.time = time; });
}

bool ShowServiceTable(RemoteOperation& remote, TableViewer show)
{
    return ShowTable(remote, 2, remote.State().serviceTableSelection, cmd::CT_SRV_DS_Q, std::move(show));
}

bool ShowCellNameTable(RemoteOperation& remote, TableViewer show)
{
    return ShowTable(remote, 3, remote.State().cellNameTableSelection, cmd::CT_CLN_DS_Q, std::move(show));
}

bool SetModeValue(RemoteOperation& remote, const char* command, const QString& keyword)
{
    return ConfigurationCommand::Run(remote, After::Refresh, command, keyword);
}

} // namespace zev::configuration
