/*
 * Loads a stored sub-dataset from its database into the display model, records which node and
 * sub-dataset are shown, and writes display settings back to the node's header and the database
 * index. The node is reported only while the model shows a stored dataset. Show's failures and
 * ClearSelection empty the display through ClearDisplay, which resets the node and broadcasts the
 * change.
 */
#include "database/StoredDatasetDisplay.h"

#include "core/Hints.h"
#include "core/Notifier.h"
#include "core/Prompt.h"
#include "data/Database.h"
#include "data/DatasetArchiveException.h"
#include "data/DatasetData.h"
#include "data/DatasetHeader.h"
#include "data/DisplaySettings.h"
#include "link/Protocol.h"
#include "remote/DisplayModel.h"

#include <QCoreApplication>

namespace zev {

StoredDatasetDisplay::StoredDatasetDisplay(CDisplayModel& model, Notifier& notifier, Prompt& prompt,
                                           LiveSignalSwitch live)
    : m_model(model), m_notifier(notifier), m_prompt(prompt), m_live(std::move(live))
{
}

DatasetNode* StoredDatasetDisplay::ShownNode() const
{
    // The model may have moved on to the live signal since, so m_node alone does not tell what is
    // shown.
    return m_model.ShowsStored() ? m_node : nullptr;
}

bool StoredDatasetDisplay::Show(Database& database, DatasetNode& node, int sub)
{
    // The type shown before, live or stored, decides whether the options
    // bar may keep its page.
    const int typeBefore = m_model.IsEmpty() ? 0 : m_model.DatasetType();
    // A stored dataset never shares the display with the live one.
    if (m_live.isOn && m_live.switchOff && m_live.isOn())
        m_live.switchOff();
    std::unique_ptr<CDatasetData> content;
    // Archive errors bring their own text; any other exception or a null result shows the internal
    // error text.
    try {
        content = database.ReadSubDataset(node, sub);
    } catch (const CDatasetArchiveException& e) {
        ClearDisplay();
        m_prompt.ShowError(e.Text());
        return false;
    } catch (const std::exception&) {
        ClearDisplay();
        m_prompt.ShowError(InternalErrorText());
        return false;
    }
    if (!content) {
        ClearDisplay();
        m_prompt.ShowError(InternalErrorText());
        return false;
    }
    // Node and sub are recorded only after the model has the content, so a failed read never
    // leaves them naming a dataset not shown.
    m_model.SetStoredDataset(std::move(content), node.header->Settings());
    m_node = &node;
    m_sub = sub;
    // The options reset hint goes out only when the new dataset has the same type as the one
    // before; a first dataset, with typeBefore 0, never sends it.
    if (typeBefore != 0 && typeBefore == m_model.DatasetType())
        m_notifier.Broadcast(HINT_VIEW_OPTIONS_RESET);
    m_notifier.Broadcast(HINT_DISPLAY_CHANGED);
    return true;
}

QString StoredDatasetDisplay::SaveSettings(Database& database, const CDisplaySettings& settings)
{
    DatasetNode* node = ShownNode();
    // Equal settings return before any change, so choosing the same settings never saves the
    // index.
    if (node == nullptr || node->header->Settings().IsEqual(settings))
        return QString();
    const CDisplaySettings previous = node->header->Settings();
    // The header takes the new settings before the read-only test, so on a read-only database they
    // stay in memory only.
    node->header->Settings() = settings;
    if (m_readOnly) {
        if (m_readOnlyTold)
            return QString();
        m_readOnlyTold = true;
        return ReadOnlyText();
    }
    try {
        // A database that is not persistent keeps the settings in the header without saving
        // anything.
        if (database.IsPersistent())
            database.SaveIndex();
    } catch (const CDatasetArchiveException& e) {
        // A failed save puts the previous settings back into the header.
        node->header->Settings() = previous;
        return e.Text();
    } catch (const std::exception&) {
        node->header->Settings() = previous;
        return InternalErrorText();
    }
    return QString();
}

void StoredDatasetDisplay::SetReadOnly(bool readOnly)
{
    // Each database opened read-only is told about once.
    m_readOnly = readOnly;
    m_readOnlyTold = false;
}

QString StoredDatasetDisplay::ReadOnlyText()
{
    return QCoreApplication::translate(
        "zev", "The database is read only: display settings are kept only while it is open.");
}

QString StoredDatasetDisplay::SaveShownSettings(Database& database)
{
    if (ShownNode() == nullptr)
        return QString();
    // KeepStoredChoices runs before Settings is read, so the saved settings include the display's
    // current choices.
    m_model.KeepStoredChoices();
    return SaveSettings(database, m_model.Settings());
}

void StoredDatasetDisplay::ClearSelection()
{
    if (m_model.ShowsStored())
        ClearDisplay();
}

void StoredDatasetDisplay::Forget()
{
    // m_node and m_sub are reset even when the display already shows something else.
    if (m_model.ShowsStored())
        ClearDisplay();
    m_node = nullptr;
    m_sub = 0;
}

void StoredDatasetDisplay::ClearDisplay()
{
    m_model.Clear();
    m_node = nullptr;
    m_sub = 0;
    m_notifier.Broadcast(HINT_DISPLAY_CHANGED);
}

} // namespace zev
