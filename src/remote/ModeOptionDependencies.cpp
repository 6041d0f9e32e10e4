/*
 * Narrows the limits of the mode-option rows to what the instrument accepts, given the current
 * state. ApplyDependentLimits passes each editable value row to NarrowSetting (by parameter label)
 * or to the zoom-row rules. LowFrom and HighFrom tighten one bound and record the parameter that
 * set it, for the range text. Rows whose limits are unknown stay unbounded.
 */
#include "remote/ModeOptionDependencies.h"

#include "config/FieldValue.h"
#include "link/InstrumentState.h"

#include <QCoreApplication>

#include <algorithm>

namespace zev {
namespace {

// State label numbers of the parameters that bound each other.
namespace label {
constexpr int Fmin = 344;
constexpr int Fmax = 345;
constexpr int Fcent = 312;
constexpr int Fspan = 305;
constexpr int FirstService = 446;
constexpr int LastService = 447;
} // namespace label

QString Tr(const char* text)
{
    // Uses the "zev" context, the same one the other mode-option files translate with.
    return QCoreApplication::translate("zev", text);
}

// The number a state parameter holds; false while the state lacks it.
bool NumberOf(const InstrumentState& state, int parameter, double& value)
{
    const FieldValue* field = state.Parameter(parameter);
    if (field == nullptr)
        return false;
    // Any other field kind counts as missing.
    switch (field->Kind()) {
    case FieldKind::Frequency: value = static_cast<const FrequencyValue*>(field)->Value(); return true;
    case FieldKind::Real: value = static_cast<const RealValue*>(field)->Value(); return true;
    case FieldKind::Integer: value = static_cast<const IntegerValue*>(field)->Value(); return true;
    default: return false;
    }
}

// Raises the lower bound to `value` when that is tighter (an open bound at
// the same value is tighter than a closed one). Rows without limits stay
// unchecked: the state refresh always reads the limits these rows have.
void LowFrom(ValueLimits& limits, double value, bool open, const QString& by)
{
    // Example: with a closed low of 9 kHz, LowFrom(1 MHz, open) raises the bound to 1 MHz,
    // excluded. A value equal to the current low only changes it when the new bound is open.
    if (!limits.known || value < limits.low || (value == limits.low && !open))
        return;
    limits.low = value;
    limits.lowOpen = open;
    limits.lowBy = by;
}

void HighFrom(ValueLimits& limits, double value, bool open, const QString& by)
{
    if (!limits.known || value > limits.high || (value == limits.high && !open))
        return;
    limits.high = value;
    limits.highOpen = open;
    limits.highBy = by;
}

// The span of the spectrum range: the instrument's own, else Fmax - Fmin.
bool SpanOf(const InstrumentState& state, double& span)
{
    // The instrument's own span is preferred; Fmax - Fmin is used only without it.
    if (NumberOf(state, label::Fspan, span))
        return true;
    double fmin = 0.0;
    double fmax = 0.0;
    if (!NumberOf(state, label::Fmin, fmin) || !NumberOf(state, label::Fmax, fmax))
        return false;
    span = fmax - fmin;
    return true;
}

void NarrowSetting(ModeOptionRow& row, const InstrumentState& state)
{
    ValueLimits& limits = row.limits;
    // The frequency parameters depend on each other only in spectrum mode; the service rows are
    // narrowed in every mode.
    const bool spectrum = state.mode == InstrumentState::ModeSpectrum;
    double other = 0.0;
    switch (row.parameter) {
    case label::Fmin:
        if (spectrum && NumberOf(state, label::Fmax, other))
            HighFrom(limits, other, true, Tr("Fmax"));
        break;
    case label::Fmax:
        if (spectrum && NumberOf(state, label::Fmin, other))
            LowFrom(limits, other, true, Tr("Fmin"));
        break;
    case label::Fcent:
        if (spectrum && limits.known && SpanOf(state, other)) {
            // Example: with limits of 9 kHz to 3 GHz and a span of 100 MHz, Fcent may range from
            // 50.009 MHz to 2.95 GHz, both ends included.
            LowFrom(limits, limits.low + other / 2.0, false, Tr("Fspan"));
            HighFrom(limits, limits.high - other / 2.0, false, Tr("Fspan"));
        }
        break;
    case label::Fspan:
        if (spectrum && limits.known && NumberOf(state, label::Fcent, other)) {
            // The frequency limits bound the range, not its width.
            const double high = 2.0 * std::min(other - limits.low, limits.high - other);
            // The low bound is overwritten directly rather than through LowFrom, because the
            // frequency limit does not bound a width.
            limits.low = 0.0;
            limits.lowOpen = true;
            limits.high = std::max(high, 0.0);
            limits.highBy = Tr("Fcent");
        }
        break;
    case label::FirstService:
        if (NumberOf(state, label::LastService, other))
            HighFrom(limits, other, false, Tr("Sel. Last Service"));
        break;
    case label::LastService:
        if (NumberOf(state, label::FirstService, other))
            LowFrom(limits, other, false, Tr("Sel. First Service"));
        break;
    default:
        break;
    }
}

const ModeOptionRow* RowWithAction(const std::vector<ModeOptionRow>& rows, ModeOptionAction action)
{
    const auto found = std::find_if(rows.begin(), rows.end(), [action](const ModeOptionRow& row) {
        return row.type == ModeOptionRowType::Value && row.action == action;
    });
    return found == rows.end() ? nullptr : &*found;
}

} // namespace

void ApplyDependentLimits(std::vector<ModeOptionRow>& rows, const InstrumentState& state)
{
    const ModeOptionRow* zoomMin = RowWithAction(rows, ModeOptionAction::ZoomMin);
    const ModeOptionRow* zoomMax = RowWithAction(rows, ModeOptionAction::ZoomMax);
    // The zoom rows bound each other only when both exist and are editable.
    const bool zoomSet = zoomMin && zoomMax && zoomMin->editable && zoomMax->editable;
    const double zoomLow = zoomSet ? zoomMin->value : 0.0;
    const double zoomHigh = zoomSet ? zoomMax->value : 0.0;
    for (ModeOptionRow& row : rows) {
        // Choice, action and read-only rows keep their limits.
        if (row.type != ModeOptionRowType::Value || !row.editable)
            continue;
        switch (row.action) {
        case ModeOptionAction::Setting:
            NarrowSetting(row, state);
            break;
        case ModeOptionAction::ZoomMin:
            // Zoom min must stay strictly below Zoom max, and the reverse applies below.
            if (zoomSet)
                HighFrom(row.limits, zoomHigh, true, Tr("Zoom max"));
            break;
        case ModeOptionAction::ZoomMax:
            if (zoomSet)
                LowFrom(row.limits, zoomLow, true, Tr("Zoom min"));
            break;
        default:
            break;
        }
    }
}

} // namespace zev
