#pragma once

#include "config/ConfigItem.h"
#include "config/SetupCheck.h"
#include "link/RemoteCommand.h"

#include <array>
#include <functional>
#include <vector>

namespace zev {

class CConfigDoc;
class Connection;
class DeviceInfo;
class InstrumentLink;
class Prompt;

// Shows the rows of objects that cannot be sent: lists too short, texts that
// would break the instrument's commands ("Configuration Status Error").
using ConfigStatusReporter = std::function<void(const std::vector<MinSizeRow>& rows)>;

// Moves the whole configuration between the configuration document and the
// instrument as one command sequence: "Transfer From ZEV To PC" reads every
// slot, "Transfer From PC To ZEV" clears and writes everything, then checks
// each setup against its components, reads the setups back after a repair
// and lets the instrument re-enter its mode.
class ConfigTransfer : public CommandTarget {
public:
    ConfigTransfer(CConfigDoc& document, InstrumentLink& link, const DeviceInfo& info, Prompt& prompt,
                   SetupCheckChooser& chooser, ConfigStatusReporter statusReporter);

    // The menu commands: question, then connection with the connect task.
    // `connection` may be null when the caller connects by itself.
    bool TransferFromDevice(Connection* connection);
    bool TransferToDevice(Connection* connection);

    // Run by the connection logic once the set-up has finished.
    void ReadAll();
    void WriteAll();

    void OnResponse(RemoteCommand& command, int result) override;
    void OnSequenceEnd() override;

    bool Running() const { return m_running; }
    // Whether the last transfer ended after all its steps (not stopped).
    bool Completed() const { return m_completed; }

private:
    // Objects that cannot be sent: lists too short, texts with separators.
    std::vector<MinSizeRow> UnsendableObjects() const;
    // Shows those rows; true when there were any.
    bool ReportUnsendableObjects() const;
    void Queue(const char* name, const QString& parameters = QString());
    void StartSequence();
    bool HandleObjectResponse(ConfigTableType type, const QString& response);
    void NextStep();
    void StopWithInternalError();

    CConfigDoc& m_document;
    InstrumentLink& m_link;
    const DeviceInfo& m_info;
    Prompt& m_prompt;
    SetupCheckChooser& m_chooser;
    ConfigStatusReporter m_statusReporter;

    int m_pending = 0;
    int m_setupsLeftToCheck = 0;
    bool m_setupsChanged = false;
    bool m_restoreModePending = false;
    std::array<int, kSetupComponentCount> m_lastChoices{};
    std::vector<const char*> m_queued;
    std::vector<QString> m_queuedParameters;
    bool m_running = false;
    bool m_completed = false;
};

} // namespace zev
