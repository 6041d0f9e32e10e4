#pragma once

#include "link/RemoteCommand.h"

#include <QString>

#include <functional>
#include <vector>

namespace zev {

class InstrumentState;
class RemoteOperation;

// One row of the setup list: index 0 is the factory settings, 1 to 20 a
// setup stored in the instrument.
struct SetupRow {
    int index = 0;
    QString name;
    QString dateTime; // "-" for the factory settings
};

// The rows the setup bar lists: "Factory Settings" first, then the stored
// setups sorted by name.
std::vector<SetupRow> SetupRows(const InstrumentState& state);
// Setups stored in the instrument (an unused slot is named "default").
int StoredSetupCount(const InstrumentState& state);

// The setup commands of the setup bar. Each runs as one foreground command
// sequence owned by a short-lived object that deletes itself at its end;
// each returns false (and sends nothing) when it may not run.
class SetupCommands : public CommandTarget {
public:
    static constexpr int kMaxSetups = 20;
    static constexpr int kMaxNameLength = 15;

    // Why `name` cannot be a setup name, or an empty text when it can. As in
    // every other text sent to the instrument: a comma or a line break would
    // split the setup's record in the instrument's list, and a semicolon
    // would end the command line and send the rest as a command of its own.
    static QString NameProblem(const QString& name);
    // "SU_STORE" with the next index and the trimmed name (a single blank when
    // empty); refused when 20 setups exist or the name has a NameProblem.
    static bool Store(RemoteOperation& remote, const QString& name);
    // "SU_DEFAULT" for index 0, else "SU_RECALL" (and from firmware 1.5
    // "MR_SEARCH_SETUP?"; when it answers "ON", `startMrSearch` runs).
    static bool Recall(RemoteOperation& remote, int index, std::function<void()> startMrSearch = {});
    // "SU_CLR_ALL" when all 20 setups are chosen, else one "SU_CLR" each; the
    // factory row is never deleted.
    static bool Delete(RemoteOperation& remote, const std::vector<int>& indexes);

    void OnResponse(RemoteCommand& command, int result) override;
    void OnSequenceEnd() override;

private:
    SetupCommands(RemoteOperation& remote, int outstanding) : m_remote(remote), m_outstanding(outstanding) {}
    static bool Run(RemoteOperation& remote, std::vector<std::pair<const char*, QString>> commands,
                    std::function<void()> startMrSearch = {});

    RemoteOperation& m_remote;
    int m_outstanding;
    std::function<void()> m_startMrSearch;
};

} // namespace zev
