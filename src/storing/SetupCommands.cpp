/*
 * Lists and changes the setups stored in the instrument. SetupRows and StoredSetupCount read the
 * slots of InstrumentState, where a slot counts as used when its name is neither empty nor
 * "default". Store, Recall and Delete check their arguments, build a list of commands and hand it
 * to Run. Run creates a SetupCommands object on the heap as the target of one foreground sequence
 * and queues every command. OnResponse counts m_outstanding down so that only the last relevant
 * reply acts, and OnSequenceEnd deletes the object.
 */
#include "storing/SetupCommands.h"

#include "config/DisplayDate.h"
#include "config/NameRules.h"
#include "link/CommandNames.h"
#include "link/InstrumentLink.h"
#include "link/InstrumentState.h"
#include "remote/RemoteOperation.h"

#include <QCoreApplication>

#include <algorithm>
#include <set>

namespace zev {
namespace {

bool SlotUsed(const SetupSlot& slot)
{
    return !slot.name.isEmpty() && slot.name != QLatin1String("default");
}

} // namespace

std::vector<SetupRow> SetupRows(const InstrumentState& state)
{
    std::vector<SetupRow> rows;
    for (int i = 0; i < int(state.setups.size()); ++i) {
        const SetupSlot& slot = state.setups[std::size_t(i)];
        if (SlotUsed(slot))
            rows.push_back({i + 1, slot.name, InstrumentDateTextToDisplay(slot.date) + QLatin1Char(' ') + slot.time});
    }
    // A stable sort keeps slot order among names that compare equal ignoring case.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const SetupRow& a, const SetupRow& b) { return a.name.compare(b.name, Qt::CaseInsensitive) < 0; });
    // Inserted after sorting, so "Factory Settings" with index 0 always stays first.
    rows.insert(rows.begin(), {0, QCoreApplication::translate("zev", "Factory Settings"), QStringLiteral("-")});
    return rows;
}

int StoredSetupCount(const InstrumentState& state)
{
    return int(std::count_if(state.setups.begin(), state.setups.end(), SlotUsed));
}

bool SetupCommands::Run(RemoteOperation& remote, std::vector<std::pair<const char*, QString>> commands,
                        std::function<void()> startMrSearch)
{
    if (commands.empty() || !remote.CanStartSequence())
        return false;
    // The object is not kept here; it deletes itself in OnSequenceEnd.
    auto* owner = new SetupCommands(remote, int(commands.size()));
    owner->m_startMrSearch = std::move(startMrSearch);
    remote.BeginSequence(owner, int(commands.size()));
    for (const auto& [name, parameters] : commands)
        remote.QueueForeground(owner, name, parameters);
    return true;
}

QString SetupCommands::NameProblem(const QString& name)
{
    if (IsAllowedNameText(name))
        return QString();
    return QCoreApplication::translate("zev", "A setup name may not contain a comma, a semicolon or a line break.");
}

bool SetupCommands::Store(RemoteOperation& remote, const QString& name)
{
    if (!NameProblem(name).isEmpty())
        return false;
    const InstrumentState& state = remote.State();
    if (StoredSetupCount(state) >= kMaxSetups)
        return false;
    // The next index follows the highest one in use.
    int highest = 0;
    // Example: slots 1 and 4 used, 2 and 3 free: highest is 4 and the setup goes to index 5, so
    // free gaps below the highest are not reused.
    for (int i = 0; i < int(state.setups.size()); ++i) {
        if (SlotUsed(state.setups[std::size_t(i)]))
            highest = i + 1;
    }
    // Even with fewer than 20 stored setups, a used 20th slot leaves no index above it.
    if (highest >= kMaxSetups)
        return false;
    // The name is trimmed, cut to 15 characters and trimmed again, so a cut cannot leave a
    // trailing blank; a name of blanks only is sent as a single blank, so the command still
    // carries a name part.
    QString text = name.trimmed().left(kMaxNameLength).trimmed();
    if (text.isEmpty())
        text = QStringLiteral(" ");
    return Run(remote, {{cmd::SU_STORE, QStringLiteral("%1,%2").arg(highest + 1).arg(text)}});
}

bool SetupCommands::Recall(RemoteOperation& remote, int index, std::function<void()> startMrSearch)
{
    if (index == 0)
        return Run(remote, {{cmd::SU_DEFAULT, QString()}});
    if (index < 1 || index > kMaxSetups)
        return false;
    std::vector<std::pair<const char*, QString>> commands = {{cmd::SU_RECALL, QString::number(index)}};
    // From firmware 1.5 a second query follows the recall; its answer decides in OnResponse
    // whether startMrSearch runs.
    if (remote.State().Info().FirmwareAtLeast(1, 5))
        commands.emplace_back(cmd::MR_SEARCH_SETUP_Q, QString());
    return Run(remote, std::move(commands), std::move(startMrSearch));
}

bool SetupCommands::Delete(RemoteOperation& remote, const std::vector<int>& indexes)
{
    // The set drops duplicates and indexes outside 1 to 20 (the factory row 0 among them) and
    // yields ascending order.
    std::set<int> chosen;
    for (int index : indexes) {
        if (index >= 1 && index <= kMaxSetups)
            chosen.insert(index);
    }
    // Only 20 distinct valid indexes give "SU_CLR_ALL"; with no valid index the list is empty and
    // Run returns false.
    if (chosen.size() == std::size_t(kMaxSetups))
        return Run(remote, {{cmd::SU_CLR_ALL, QString()}});
    std::vector<std::pair<const char*, QString>> commands;
    for (int index : chosen)
        commands.emplace_back(cmd::SU_CLR, QString::number(index));
    return Run(remote, std::move(commands));
}

void SetupCommands::OnResponse(RemoteCommand& command, int)
{
    // A local reference is taken because ending the sequence deletes this object, after which no
    // member may be touched.
    RemoteOperation& remote = m_remote;
    const char* name = command.name;
    // Each "SU_CLR" reply counts down; only the reply to the last one goes on to end the sequence.
    if (name == cmd::SU_CLR && --m_outstanding > 0)
        return;
    if (name == cmd::SU_RECALL && m_outstanding > 1) {
        --m_outstanding; // "MR_SEARCH_SETUP?" decides what follows
        return;
    }
    // Ending the sequence deletes this object.
    if (name == cmd::MR_SEARCH_SETUP_Q) {
        const bool search = command.response.trimmed() == QLatin1String("ON");
        // The callback is copied out before End, because End deletes this object together with
        // m_startMrSearch.
        std::function<void()> startMrSearch = m_startMrSearch;
        remote.Link().Sequence().End();
        remote.Model().ReapplySettings();
        if (search && startMrSearch)
            startMrSearch();
        else
            remote.StartStateRefresh(true);
        return;
    }
    // A recall without the follow-up query, or a factory reset, ends through
    // FinishSequenceAndRefresh; store and clear replies fall through to the plain end below.
    if (name == cmd::SU_DEFAULT || name == cmd::SU_RECALL) {
        remote.FinishSequenceAndRefresh(true);
        return;
    }
    remote.Link().Sequence().End();
    remote.StartStateRefresh(false);
}

void SetupCommands::OnSequenceEnd()
{
    delete this;
}

} // namespace zev
