/*
 * Drives the whole-configuration exchange with the instrument as one command sequence that this
 * object owns. The two menu commands ask the user and hand a connect task to the connection. The
 * connection logic later calls ReadAll or WriteAll, which gather commands with Queue and send them
 * with StartSequence. Each answer reaches OnResponse, which lowers the pending count. When the
 * count reaches zero, NextStep queues the next phase (setup checks, a read-back after repairs, the
 * mode restore) or ends the sequence, and OnSequenceEnd then resets the phase state.
 */
#include "config/transfer/ConfigTransfer.h"

#include "core/Prompt.h"
#include "config/ConfigDocument.h"
#include "config/ConfigText.h"
#include "config/NameRules.h"
#include "link/CommandNames.h"
#include "link/Connection.h"
#include "link/DeviceInfo.h"
#include "link/InstrumentLink.h"

#include <QCoreApplication>

namespace zev {
namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("zev", text);
}

// Number of instrument slots per table; slot numbers sent to the instrument run from 1 to 20.
constexpr int kSlots = 20;

// Tables that live in instrument slots, in the order they are written.
constexpr ConfigTableType kSlotTables[] = {ConfigTableType::Antennas, ConfigTableType::Cables,
                                           ConfigTableType::Standards, ConfigTableType::ServiceTables,
                                           ConfigTableType::CellNameTables};

// Finds the table whose read query is `name`, so OnResponse knows which table an answer fills; any
// other command (selection, check or mode query) gives false and leaves `type` untouched.
bool ReadQueryTable(const char* name, ConfigTableType& type)
{
    for (ConfigTableType t : kAllConfigTables) {
        if (ReadQueryOf(t) == name) {
            type = t;
            return true;
        }
    }
    return false;
}

} // namespace

ConfigTransfer::ConfigTransfer(CConfigDoc& document, InstrumentLink& link, const DeviceInfo& info, Prompt& prompt,
                               SetupCheckChooser& chooser, ConfigStatusReporter statusReporter)
    : m_document(document), m_link(link), m_info(info), m_prompt(prompt), m_chooser(chooser),
      m_statusReporter(std::move(statusReporter))
{
}

// ---- the two commands --------------------------------------------------------

bool ConfigTransfer::TransferFromDevice(Connection* connection)
{
    // Nothing is cleared unless the user answers Yes; any other answer leaves the document as it
    // was and returns false.
    const PromptAnswer answer = m_prompt.Ask(
        Tr("This will remove all items in the configuration window.\nDo you want to continue?    "),
        PromptIcon::Question, PromptButtons::YesNo);
    if (answer != PromptAnswer::Yes)
        return false;
    // Clearing marks a table modified, so only tables with objects are
    // cleared: an empty document stays unmodified.
    for (ConfigTableType type : kAllConfigTables) {
        if (m_document.ItemCount(type) > 0)
            m_document.ClearTable(type);
    }
    // The reading itself happens later in ReadAll, once the connection logic has finished its
    // set-up.
    if (connection != nullptr)
        connection->StartDeviceOperation(ConnectTask::TransferFromDevice);
    return true;
}

std::vector<MinSizeRow> ConfigTransfer::UnsendableObjects() const
{
    std::vector<MinSizeRow> rows;
    // Only the slot tables are checked for minimum list size; the cast relies on their objects
    // being ListConfigItem, so setups are left out here.
    for (ConfigTableType type : kSlotTables) {
        for (int i = 0; i < m_document.ItemCount(type); ++i)
            static_cast<const ListConfigItem*>(m_document.Item(type, i))->CheckMinSize(rows);
    }
    // The text check covers every table, setups included.
    for (ConfigTableType type : kAllConfigTables) {
        for (int i = 0; i < m_document.ItemCount(type); ++i)
            CheckSendableTexts(*m_document.Item(type, i), rows);
    }
    return rows;
}

bool ConfigTransfer::ReportUnsendableObjects() const
{
    const std::vector<MinSizeRow> rows = UnsendableObjects();
    if (rows.empty())
        return false;
    // The rows count as a stop even when no reporter was given, so the transfer still does not go
    // on.
    if (m_statusReporter)
        m_statusReporter(rows);
    return true;
}

bool ConfigTransfer::TransferToDevice(Connection* connection)
{
    // Unsendable objects stop the command before the warning is shown, so the user is never asked
    // to overwrite the device with a configuration that cannot be written.
    if (ReportUnsendableObjects())
        return false;
    const PromptAnswer answer = m_prompt.Ask(
        Tr("!!! Warning !!!     \n\nIf you continue, you will overwrite all antennas, cables, standards, service "
           "tables,\ncell name tables and setups of the connected device (measurement data will not be "
           "affected).\n\nIf you just want to add data to the existing configuration of the device, press "
           "\"No\".\nThen please first transfer the existing configuration of the connected device to the PC,\nadd "
           "the relevant configuration data and transfer the complete image back to the device.\n\nDo you want to "
           "continue?    "),
        PromptIcon::Warning, PromptButtons::YesNo);
    if (answer != PromptAnswer::Yes)
        return false;
    if (connection != nullptr)
        connection->StartDeviceOperation(ConnectTask::TransferToDevice);
    return true;
}

// ---- queueing ----------------------------------------------------------------

void ConfigTransfer::Queue(const char* name, const QString& parameters)
{
    // Names and parameters are kept in two parallel vectors, where entry i of one belongs to entry
    // i of the other; StartSequence empties both.
    m_queued.push_back(name);
    m_queuedParameters.push_back(parameters);
}

// Begins the sequence with the commands gathered by Queue and sends them.
void ConfigTransfer::StartSequence()
{
    const int count = int(m_queued.size());
    // m_pending counts the answers still expected across all batches of one run. For example, a
    // batch of 25 queued reads adds 25, each answer lowers the count by one, and NextStep runs
    // when it is back at 0.
    m_pending += count;
    // Only the first batch of a run registers this object as the sequence owner; later batches
    // only pass their count to the running sequence.
    if (!m_running) {
        m_running = true;
        m_completed = false;
        m_link.Sequence().Begin(this, count);
    } else {
        m_link.Sequence().SetCount(count);
    }
    // Each command is enqueued with this object as its target, so its answer comes back through
    // OnResponse.
    for (std::size_t i = 0; i < m_queued.size(); ++i)
        m_link.Queue().Enqueue(this, m_queued[i], m_queuedParameters[i], true, false);
    m_queued.clear();
    m_queuedParameters.clear();
}

void ConfigTransfer::ReadAll()
{
    // A read only fills an empty document: if any table still holds an object, nothing is queued
    // and no sequence starts.
    for (ConfigTableType type : kAllConfigTables) {
        if (m_document.ItemCount(type) > 0)
            return;
    }
    // A read has no check, repair or mode-restore phase, so once every answer is in, NextStep ends
    // the sequence.
    m_pending = 0;
    m_setupsLeftToCheck = 0;
    m_setupsChanged = false;
    m_restoreModePending = false;
    // The selection queries go first; their answers match no branch in OnResponse and only lower
    // the pending count.
    for (const char* selection : {cmd::CT_ANT_SEL_Q, cmd::CT_CBL_SEL_Q, cmd::CT_STN_SEL_Q, cmd::CT_SRV_SEL_Q,
                                  cmd::CT_CLN_SEL_Q})
        Queue(selection);
    // Every table is read slot by slot, which gives 20 read queries per table.
    for (ConfigTableType type : kAllConfigTables) {
        for (int slot = 1; slot <= kSlots; ++slot)
            Queue(ReadQueryOf(type), QString::number(slot));
    }
    StartSequence();
}

void ConfigTransfer::WriteAll()
{
    // Checked again here: the instrument's tables are cleared first, so an
    // object that cannot be written must stop the transfer before that.
    m_completed = false;
    if (ReportUnsendableObjects())
        return;
    m_pending = 0;
    // The clear commands are queued ahead of every write, so the instrument's tables are empty
    // before objects arrive. Standards are cleared per slot, setups with one command, and service
    // tables only after the writes.
    for (const char* clearAll : {cmd::CT_ANT_CLR_ALL, cmd::CT_CBL_CLR_ALL, cmd::CT_CLN_CLR_ALL})
        Queue(clearAll);
    for (int slot = 1; slot <= kSlots; ++slot)
        Queue(cmd::CT_STN_CLR, QString::number(slot));
    Queue(cmd::SU_CLR_ALL);

    std::array<bool, kSlots> serviceSlotsWritten{};
    for (ConfigTableType type : kSlotTables) {
        // The first pass marks the slots claimed by valid device positions, so that objects
        // without one cannot take those slots.
        std::array<bool, kSlots> used{};
        for (int i = 0; i < m_document.ItemCount(type); ++i) {
            const int position = static_cast<ListConfigItem*>(m_document.Item(type, i))->DevicePosition();
            if (position >= 1 && position <= kSlots)
                used[position - 1] = true;
        }
        for (int i = 0; i < m_document.ItemCount(type); ++i) {
            const ConfigItem& item = *m_document.Item(type, i);
            int slot = static_cast<const ListConfigItem&>(item).DevicePosition();
            // An object whose position lies outside 1 to 20 gets the lowest free slot. For
            // example, with objects at positions 1 and 3, an object at position 0 is written to
            // slot 2.
            if (slot < 1 || slot > kSlots) {
                slot = 0;
                for (int free = 1; free <= kSlots && slot == 0; ++free) {
                    if (!used[free - 1]) {
                        used[free - 1] = true;
                        slot = free;
                    }
                }
                if (slot == 0)
                    continue; // all 20 slots taken: the object is not written
            }
            if (type == ConfigTableType::ServiceTables)
                serviceSlotsWritten[slot - 1] = true;
            Queue(WriteCommandOf(type), WriteParameter(slot, item));
        }
    }
    // Setups have no device position and are written in table order to slots 1, 2, 3 and so on.
    const int setups = m_document.ItemCount(ConfigTableType::Setups);
    for (int i = 0; i < setups; ++i)
        Queue(WriteCommandOf(ConfigTableType::Setups),
              WriteParameter(i + 1, *m_document.Item(ConfigTableType::Setups, i)));
    // Only the service-table slots that nothing was written to in this
    // transfer are cleared, so slots just written stay intact even when the
    // positions have gaps.
    for (int slot = 1; slot <= kSlots; ++slot) {
        if (!serviceSlotsWritten[slot - 1])
            Queue(cmd::CT_SRV_CLR, QString::number(slot));
    }
    // The setup-check phase runs only when FirmwareAtLeast(1, 5) holds; otherwise NextStep goes
    // straight to the mode restore.
    m_setupsLeftToCheck = m_info.FirmwareAtLeast(1, 5) ? setups : 0;
    m_setupsChanged = false;
    // The earlier answers passed to ResolveSetupCheck are cleared, so one transfer never inherits
    // the choices of another.
    m_lastChoices = {};
    // The mode query runs last, after all checks and repairs.
    m_restoreModePending = true;
    StartSequence();
}

// ---- answers -----------------------------------------------------------------

bool ConfigTransfer::HandleObjectResponse(ConfigTableType type, const QString& response)
{
    const QStringList tokens = TokenizeObjectText(response);
    // An empty slot counts as success and adds nothing.
    if (IsNoObjectResponse(response))
        return true;
    // A new object with defaults enters the table, then takes the text; the
    // unique-name rule applies to the name it received (the instrument may
    // hold two objects of the same long name). Standards keep their names
    // without the "USR " prefix, as the instrument's setups refer to them.
    ConfigItem& item = m_document.AddItem(CreateConfigItem(type));
    // Text that does not parse removes the object just appended (the last row of its table) and
    // returns false, which stops the whole transfer.
    if (!item.ParseText(tokens)) {
        m_document.RemoveItem(type, m_document.ItemCount(type) - 1);
        return false;
    }
    m_document.ApplyUniqueNameRule(item);
    // Slot objects take their row number as device position, not the slot they came from. For
    // example, the third object read gets position 3 even if it was read from slot 5.
    if (type != ConfigTableType::Setups)
        static_cast<ListConfigItem&>(item).SetDevicePosition(m_document.ItemCount(type));
    m_document.SetModified(true);
    return true;
}

void ConfigTransfer::StopWithInternalError()
{
    // Zeroing the count and flushing the queue drop every answer still expected, so NextStep is
    // not reached for this run.
    m_pending = 0;
    m_link.Queue().Flush();
    m_prompt.ShowError(Tr("Unable to continue current task due to an internal error."));
}

void ConfigTransfer::OnResponse(RemoteCommand& command, int)
{
    // Answers that arrive after OnSequenceEnd are ignored.
    if (!m_running)
        return;
    // Every answer, whatever its command, counts against m_pending, including selection answers
    // and repair answers.
    --m_pending;
    ConfigTableType type;
    if (ReadQueryTable(command.name, type)) {
        if (!HandleObjectResponse(type, command.response)) {
            StopWithInternalError();
            return;
        }
    } else if (command.name == cmd::SU_CHECK_Q) {
        // The parameter of the check query is the setup's 1-based row, as NextStep numbers it.
        const int slot = command.parameters.toInt();
        const SetupCheckAction action = ResolveSetupCheck(slot, command.response, m_document.MakeSetupCheckContext(),
                                                          m_chooser, m_lastChoices);
        // A repair decided after the sequence was stopped is dropped.
        if (action.kind != SetupCheckAction::Kind::None && m_running && m_link.Sequence().Target() == this) {
            // The repair is queued at once as its own batch, and m_setupsChanged later makes
            // NextStep read all setups back.
            Queue(action.kind == SetupCheckAction::Kind::Change ? cmd::SU_CHANGE : cmd::SU_CLR, action.parameter);
            m_setupsChanged = true;
            StartSequence();
        }
    } else if (command.name == cmd::MODE_Q) {
        // The instrument re-enters its mode with the new configuration.
        m_restoreModePending = false;
        // The instrument's answer to the mode query is sent back unchanged as the parameter of the
        // mode command.
        Queue(cmd::MODE, command.response);
        StartSequence();
    }
    // Batches queued above have already raised m_pending, so the next phase waits for their
    // answers too.
    if (m_pending == 0)
        NextStep();
}

void ConfigTransfer::NextStep()
{
    // Each call runs one phase, in this order: setup checks one setup at a time, the read-back
    // after repairs, the mode restore, the end. For example, with 3 setups the check queries ask
    // for setups 1, 2 and 3 in turn.
    if (m_setupsLeftToCheck > 0) {
        const int setups = m_document.ItemCount(ConfigTableType::Setups);
        Queue(cmd::SU_CHECK_Q, QString::number(setups - m_setupsLeftToCheck + 1));
        --m_setupsLeftToCheck;
        StartSequence();
    } else if (m_setupsChanged) {
        m_setupsChanged = false;
        // The document's setups are replaced by what the instrument now holds: the 20 setup slots
        // are read again, and their answers add objects through HandleObjectResponse.
        m_document.ClearTable(ConfigTableType::Setups);
        m_document.SetModified(true);
        for (int slot = 1; slot <= kSlots; ++slot)
            Queue(cmd::SU_LOAD_Q, QString::number(slot));
        StartSequence();
    } else if (m_restoreModePending) {
        Queue(cmd::MODE_Q);
        StartSequence();
    } else {
        // m_completed is set only here, so a run that ends any other way reports that it did not
        // complete.
        m_completed = true;
        m_link.Sequence().End();
    }
}

void ConfigTransfer::OnSequenceEnd()
{
    // Resets all phase state so the next transfer starts fresh; m_completed is kept, so
    // Completed() still reports how this run ended.
    m_setupsLeftToCheck = 0;
    m_setupsChanged = false;
    m_restoreModePending = false;
    m_running = false;
    m_pending = 0;
}

} // namespace zev
