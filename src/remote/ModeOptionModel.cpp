/*
 * Keeps the rows of the Mode Options bar in step with the instrument and turns user actions on
 * them into commands. Notifications drive it: a sequence start disables the bar, a sequence end or
 * a new connection rebuilds the rows from the instrument state, a disconnect empties them, and a
 * display or live-zoom change either rebuilds everything (the mode moved) or refreshes only the
 * two zoom rows. Each action checks the row index and type, then hands off to LiveZoom, MrSearch
 * or UmtsCodeSelection, or goes through Change, which sends one command once a sequence may start.
 */
#include "remote/ModeOptionModel.h"

#include "core/Hints.h"
#include "core/Notifier.h"
#include "data/UtabData.h"
#include "link/InstrumentLink.h"
#include "link/InstrumentState.h"
#include "remote/LiveZoom.h"
#include "remote/MrSearch.h"
#include "remote/ParameterChange.h"
#include "remote/SpectrumState.h"

namespace zev {

ModeOptionModel::ModeOptionModel(const ModeOptionContext& context, QObject* parent)
    : QObject(parent), m_context(context)
{
    // The connection is kept so StopListening can cut exactly this link when a view takes over
    // passing the notifications on.
    m_listening = connect(&m_context.notifier, &Notifier::notified, this, &ModeOptionModel::OnNotify);
    // Starts from whether a sequence may start now, so a model made while a sequence runs begins
    // disabled without waiting for a notification.
    m_enabled = m_context.link.Sequence().CanStart();
}

ModeOptionModel::~ModeOptionModel() = default;

void ModeOptionModel::StopListening()
{
    disconnect(m_listening);
}

void ModeOptionModel::OnNotify(int hint, void*)
{
    switch (hint) {
    case HINT_SEQUENCE_BEGIN:
        SetEnabled(false);
        break;
    case HINT_SEQUENCE_END:
    case HINT_CONNECTED:
        Rebuild();
        SetEnabled(m_context.link.Sequence().CanStart());
        break;
    case HINT_DISCONNECTED:
        // The mode is reset to 0 with the rows, so a later display change in any real mode
        // rebuilds instead of refreshing zoom rows of an empty list.
        m_rows.clear();
        m_mode = 0;
        SetEnabled(false);
        emit rowsChanged();
        break;
    case HINT_DISPLAY_CHANGED:
    case HINT_LIVE_ZOOM_RANGE:
        // A mode change needs a whole new row set; otherwise only the zoom values can have moved,
        // and the refresh leaves the other rows as they are until the next sequence end.
        if (m_context.state.mode != m_mode)
            Rebuild();
        else
            RefreshZoomRows();
        break;
    default:
        break;
    }
}

void ModeOptionModel::Rebuild()
{
    // The spectrum callback is optional; without it, or when it returns null, the zoom rows come
    // out not editable and without a value.
    const SpectrumState* spectrum = m_context.spectrum ? m_context.spectrum() : nullptr;
    m_rows = BuildModeOptionRows(m_context.state, spectrum);
    m_mode = m_context.state.mode;
    emit rowsChanged();
}

// The live zoom changes with every first spectrum and every zoom command;
// only its two rows follow, the rest waits for the next sequence end.
void ModeOptionModel::RefreshZoomRows()
{
    // Zoom rows are built only in spectrum mode, so no other mode has anything to refresh.
    if (m_mode != InstrumentState::ModeSpectrum)
        return;
    const SpectrumState* spectrum = m_context.spectrum ? m_context.spectrum() : nullptr;
    const std::vector<ModeOptionRow> fresh = BuildModeOptionRows(m_context.state, spectrum);
    bool changed = false;
    for (ModeOptionRow& row : m_rows) {
        if (row.action != ModeOptionAction::ZoomMin && row.action != ModeOptionAction::ZoomMax)
            continue;
        // Matched by label in the fresh build; a zoom row missing there keeps its old content.
        const int index = FindModeOptionRow(fresh, row.label);
        if (index < 0)
            continue;
        const ModeOptionRow& now = fresh[size_t(index)];
        // Only the shown text and editability decide whether to emit; a change of limits alone is
        // copied in silently.
        changed = changed || now.valueText != row.valueText || now.editable != row.editable;
        row = now; // with the limits the other zoom end sets
    }
    if (changed)
        emit rowsChanged();
}

void ModeOptionModel::SetEnabled(bool enabled)
{
    // Emits only on a real change, so repeated sequence ends don't send the same state again.
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    emit enabledChanged(enabled);
}

bool ModeOptionModel::Change(const char* command, const QString& parameters)
{
    // A row with no command in the label tables carries a null command and sends nothing.
    if (command == nullptr || !m_context.link.Sequence().CanStart())
        return false;
    emit rowsChanged(); // the grid is drawn again before the sequence disables it
    return ParameterChange::Start(m_context, {{command, parameters}});
}

bool ModeOptionModel::SetValue(int index, double value)
{
    if (index < 0 || size_t(index) >= m_rows.size())
        return false;
    // A copy, so the row stays valid even if m_rows is replaced while the calls below emit
    // signals.
    const ModeOptionRow row = m_rows[size_t(index)];
    if (row.type != ModeOptionRowType::Value || !row.editable)
        return false;
    // The instrument refuses a value outside the range the other values
    // leave it, and the refusal would end the session: nothing is sent.
    if (!WithinValueLimits(value, row.limits))
        return false;
    // Zoom rows go to LiveZoom and never take the command path below.
    LiveZoom zoom(m_context);
    switch (row.action) {
    case ModeOptionAction::ZoomMin:
        return zoom.SetMinimum(value);
    case ModeOptionAction::ZoomMax:
        return zoom.SetMaximum(value);
    default:
        break;
    }
    // The parameter's current field decides the text form, so the value goes out the way the
    // instrument writes this parameter; a parameter absent from the state sends nothing.
    const FieldValue* current = m_context.state.Parameter(row.parameter);
    if (current == nullptr)
        return false;
    return Change(row.command, ParameterText(*current, value));
}

ModeOptionRowKey ModeOptionModel::KeyOf(int index) const
{
    if (index < 0 || size_t(index) >= m_rows.size())
        return {};
    const ModeOptionRow& row = m_rows[size_t(index)];
    // An index out of range gives the default key, which the key lookup in SetValue can then match
    // only by its own rules.
    return {row.label, row.type, row.action, row.parameter, row.unit};
}

bool ModeOptionModel::SetValue(const ModeOptionRowKey& key, double value)
{
    for (size_t i = 0; i < m_rows.size(); ++i) {
        const ModeOptionRow& row = m_rows[i];
        // Section rows are never edited, so they are passed over; the first matching value row
        // takes the edit.
        if (row.type == ModeOptionRowType::Section || !key.Matches(row))
            continue;
        return SetValue(int(i), value); // checked against the row's present limits
    }
    return false;
}

bool ModeOptionModel::Choose(int index, int choice)
{
    if (index < 0 || size_t(index) >= m_rows.size())
        return false;
    const ModeOptionRow& row = m_rows[size_t(index)];
    // The choice indexes the keywords, the texts sent to the instrument, not the display names.
    if (row.type != ModeOptionRowType::Choice || choice < 0 || choice >= row.keywords.size())
        return false;
    return Change(row.command, row.keywords[choice]);
}

bool ModeOptionModel::Press(int index)
{
    if (index < 0 || size_t(index) >= m_rows.size())
        return false;
    const ModeOptionRow row = m_rows[size_t(index)];
    if (row.type != ModeOptionRowType::Button)
        return false;
    LiveZoom zoom(m_context);
    switch (row.action) {
    case ModeOptionAction::Command:
        return Change(row.command, QString());
    case ModeOptionAction::SelectAllCodes:
        // Checked before the live history is cleared, so a press that cannot start leaves the
        // history intact.
        if (!m_context.link.Sequence().CanStart())
            return false;
        if (m_context.clearLiveHistory)
            m_context.clearLiveHistory();
        return Change(row.command, QString());
    case ModeOptionAction::ExecZoom:
        return zoom.Execute();
    case ModeOptionAction::ZoomToMarker:
        return zoom.ZoomToMarker();
    case ModeOptionAction::MrSearch: {
        if (!m_context.link.Sequence().CanStart())
            return false;
        // A search still tracked is scheduled for deletion; a search that already deleted itself
        // leaves the QPointer null.
        if (m_mrSearch)
            m_mrSearch->deleteLater();
        auto* search = new MrSearch(m_context, this);
        // A running search deletes itself on finished, after which m_mrSearch reads null.
        connect(search, &MrSearch::finished, search, &QObject::deleteLater);
        if (!search->Start()) {
            // A search that failed to start is deleted here and never becomes the current one.
            delete search;
            return false;
        }
        m_mrSearch = search;
        emit mrSearchStarted(search);
        return true;
    }
    case ModeOptionAction::SelectMenu:
        if (!m_context.link.Sequence().CanStart())
            return false;
        // Only a signal; the chosen codes are later sent through ApplyCodeSelection.
        emit selectMenuRequested();
        return true;
    default:
        return false;
    }
}

std::vector<UmtsCodeSelection::Choice> ModeOptionModel::AvailableCodes() const
{
    std::vector<UmtsCodeSelection::Choice> codes;
    // The live table is optional; without it the list is empty.
    const CUtabData* table = m_context.liveUtab ? m_context.liveUtab() : nullptr;
    if (table == nullptr)
        return codes;
    for (const UtabCellRecord& cell : table->Cells())
        codes.push_back({cell.scramblingCode, cell.selected == 0});
    return codes;
}

bool ModeOptionModel::ApplyCodeSelection(std::vector<UmtsCodeSelection::Choice> choices)
{
    return UmtsCodeSelection::Start(m_context, std::move(choices));
}

} // namespace zev
