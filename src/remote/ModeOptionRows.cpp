/*
 * Builds the Mode Options rows of each instrument mode from the instrument state and maps row
 * titles to the commands that set them. BuildModeOptionRows picks the row list by mode and fills
 * it through RowBuilder, which reads each parameter's current value, its limits and the shared
 * unit and number format, and skips a value or choice row whose parameter the state lacks; the
 * finished list then goes through ApplyDependentLimits. A row's label is the translated title,
 * while its command is looked up by the untranslated title, so the two lookup tables must list the
 * titles exactly as the builders pass them.
 */
#include "remote/ModeOptionRows.h"

#include "link/CommandNames.h"
#include "link/InstrumentState.h"
#include "remote/ModeOptionDependencies.h"
#include "remote/SpectrumState.h"

#include <QCoreApplication>

namespace zev {
namespace {

// State label numbers of the parameters the bar shows.
namespace label {
constexpr int MeasRange = 375;
constexpr int MeasRangeAuto = 313;
constexpr int Rbw = 377;
constexpr int RbwAuto = 316;
constexpr int FrequencyMode = 383;
constexpr int Fmin = 344;
constexpr int Fmax = 345;
constexpr int Fcent = 312;
constexpr int Fspan = 305;
constexpr int ResultType = 378;
constexpr int Unit = 379;
constexpr int FirstService = 446;
constexpr int LastService = 447;
constexpr int Detector = 384;
constexpr int NumberFormatLabel = 309;
// Limits.
constexpr int FrequencyLimits = 380;
constexpr int MeasRangeLimits = 381;
constexpr int RbwLimits = 382;
constexpr int ServiceLimits = 443;
} // namespace label

// Uses the same "zev" context as the QT_TRANSLATE_NOOP marks, so each marked title finds its
// translation.
QString Tr(const char* text)
{
    return QCoreApplication::translate("zev", text);
}

// Reads a real, frequency or integer field as a number; any other kind reads as 0, so a limit of
// another kind becomes a zero bound.
double NumberOf(const FieldValue& value)
{
    switch (value.Kind()) {
    case FieldKind::Real: return static_cast<const RealValue&>(value).Value();
    case FieldKind::Frequency: return static_cast<const FrequencyValue&>(value).Value();
    case FieldKind::Integer: return static_cast<const IntegerValue&>(value).Value();
    default: return 0.0;
    }
}

// Builds the rows of one mode against the instrument state.
class RowBuilder {
public:
    // Unit and number format are read once, as every level row of the mode shares them; when the
    // state lacks them, levels get an empty unit and the Normal format.
    explicit RowBuilder(const InstrumentState& state) : m_state(state)
    {
        if (const FieldValue* unit = state.Parameter(label::Unit))
            m_unit = unit->ToText();
        if (const FieldValue* format = state.Parameter(label::NumberFormatLabel))
            m_format = NumberFormatFromKeyword(format->ToText());
    }

    void Section(const char* title)
    {
        ModeOptionRow row;
        row.type = ModeOptionRowType::Section;
        // A section row is only a heading: not editable and skipped by the row lookups.
        row.label = Tr(title);
        row.editable = false;
        m_rows.push_back(row);
    }

    // A value row of a state parameter; skipped while the state lacks it.
    void Value(const char* title, int parameter, ValueEditKind kind, int limitLabel,
               bool editable = true)
    {
        const FieldValue* value = m_state.Parameter(parameter);
        if (value == nullptr)
            return;
        ModeOptionRow row;
        row.type = ModeOptionRowType::Value;
        row.label = Tr(title);
        row.parameter = parameter;
        // The command is found by the untranslated title; a title missing from the table leaves it
        // null, and Change then sends nothing.
        row.command = ValueCommandFor(QLatin1String(title));
        row.editKind = kind;
        row.editable = editable;
        row.value = NumberOf(*value);
        // A limit label of 0 means no limits; limits count as known only when both bounds are
        // present, else any number is accepted.
        if (const LimitSlot* limit = limitLabel != 0 ? m_state.Limit(limitLabel) : nullptr) {
            if (limit->low && limit->high) {
                row.limits.known = true;
                row.limits.low = NumberOf(*limit->low);
                row.limits.high = NumberOf(*limit->high);
            }
        }
        // Integer rows keep the field's own text and get no unit; the other kinds format the
        // number with the unit shown.
        switch (kind) {
        case ValueEditKind::Frequency:
            row.unit = QStringLiteral("Hz");
            row.valueText = FrequencyText(row.value);
            break;
        case ValueEditKind::Value:
            row.unit = m_unit;
            row.valueText = LevelText(row.value, m_unit, m_format);
            break;
        case ValueEditKind::Integer:
            row.valueText = value->ToText();
            break;
        case ValueEditKind::Time:
            row.unit = QStringLiteral("s");
            row.valueText = TimeText(row.value);
            break;
        }
        m_rows.push_back(row);
    }

    // A choice row of a keyword parameter; `names` replaces the keywords as
    // display texts where the bar has its own.
    void Choice(const char* title, int parameter, const QStringList& names = {})
    {
        const FieldValue* value = m_state.Parameter(parameter);
        if (value == nullptr || value->Kind() != FieldKind::Enum)
            return;
        const auto& choice = static_cast<const EnumValue&>(*value);
        ModeOptionRow row;
        row.type = ModeOptionRowType::Choice;
        row.label = Tr(title);
        row.parameter = parameter;
        row.command = ChoiceCommandFor(QLatin1String(title));
        row.keywords = choice.Descriptor().keywords;
        // The bar's own names are taken only when their count matches the keywords, so a choice
        // index addresses the same entry in both lists; otherwise the descriptor's display names
        // are shown.
        row.choices = names.size() == row.keywords.size() ? names : choice.Descriptor().displayNames;
        row.choiceIndex = choice.Index();
        // An index outside the list gives an empty value text instead of failing.
        row.valueText = row.choices.value(row.choiceIndex);
        m_rows.push_back(row);
    }

    void Button(const char* title, ModeOptionAction action, const char* command = nullptr)
    {
        ModeOptionRow row;
        row.type = ModeOptionRowType::Button;
        row.label = Tr(title);
        row.action = action;
        // Buttons whose action is handled in the model (zoom, search, menu) pass no command and
        // keep it null.
        row.command = command;
        m_rows.push_back(row);
    }

    void Zoom(const char* title, ModeOptionAction action, const SpectrumState* spectrum)
    {
        ModeOptionRow row;
        row.type = ModeOptionRowType::Value;
        row.label = Tr(title);
        row.action = action;
        row.editKind = ValueEditKind::Frequency;
        row.unit = QStringLiteral("Hz");
        // The zoom ends are editable only once a spectrum has set the live zoom; until then they
        // carry no value text.
        row.editable = spectrum != nullptr && spectrum->liveZoomSet;
        if (row.editable) {
            row.value = action == ModeOptionAction::ZoomMin ? spectrum->liveZoomMin : spectrum->liveZoomMax;
            row.valueText = FrequencyText(row.value);
        }
        // Both zoom ends take the instrument's frequency limits when both bounds are present.
        if (const LimitSlot* limit = m_state.Limit(label::FrequencyLimits); limit && limit->low && limit->high) {
            row.limits.known = true;
            row.limits.low = NumberOf(*limit->low);
            row.limits.high = NumberOf(*limit->high);
        }
        m_rows.push_back(row);
    }

    void MeasurementRange()
    {
        Value(QT_TRANSLATE_NOOP("zev", "Meas. Range"), label::MeasRange, ValueEditKind::Value, label::MeasRangeLimits);
        Choice(QT_TRANSLATE_NOOP("zev", "Automatic Measurement Range"), label::MeasRangeAuto);
        Button(QT_TRANSLATE_NOOP("zev", "MR Search"), ModeOptionAction::MrSearch);
    }

    void Rbw()
    {
        Value(QT_TRANSLATE_NOOP("zev", "RBW"), label::Rbw, ValueEditKind::Frequency, label::RbwLimits);
        Choice(QT_TRANSLATE_NOOP("zev", "RBW Automatic"), label::RbwAuto);
    }

    void ResultType() { Choice(QT_TRANSLATE_NOOP("zev", "Result Type"), label::ResultType); }

    // Units are listed as the displays write them ("dBµV", "W/m²").
    void UnitSection()
    {
        Section(modeoption::UnitSection);
        QStringList names;
        if (const FieldValue* unit = m_state.Parameter(label::Unit); unit && unit->Kind() == FieldKind::Enum) {
            // The display names are built from the same keywords one for one, so their count
            // always matches and Choice takes them.
            for (const QString& keyword : static_cast<const EnumValue&>(*unit).Descriptor().keywords)
                names << UnitDisplayText(keyword);
        }
        Choice(QT_TRANSLATE_NOOP("zev", "Unit"), label::Unit, names);
    }

    // Moves the rows out; the builder is left empty, so it serves one build.
    std::vector<ModeOptionRow> Take() { return std::move(m_rows); }

private:
    const InstrumentState& m_state;
    QString m_unit;
    NumberFormat m_format = NumberFormat::Normal;
    std::vector<ModeOptionRow> m_rows;
};

// Fcent/Fspan rows replace Fmin/Fmax only when the frequency mode reads CENT_SPAN; a missing
// parameter falls back to Fmin/Fmax.
bool CentreAndSpan(const InstrumentState& state)
{
    const FieldValue* mode = state.Parameter(label::FrequencyMode);
    return mode != nullptr && mode->ToText() == QLatin1String("CENT_SPAN");
}

} // namespace

std::vector<ModeOptionRow> BuildModeOptionRows(const InstrumentState& state, const SpectrumState* spectrum)
{
    RowBuilder b(state);
    // A mode not listed here gives no rows and leaves the bar empty.
    switch (state.mode) {
    case InstrumentState::ModeSpectrum:
        b.Section(modeoption::MainParameters);
        b.MeasurementRange();
        b.Rbw();
        // The two names follow the keyword order and are used only if the parameter has exactly
        // two keywords.
        b.Choice(QT_TRANSLATE_NOOP("zev", "Frequency Selected By"), label::FrequencyMode,
                 {Tr("Fmin/Fmax"), Tr("Fcent/Fspan")});
        if (CentreAndSpan(state)) {
            b.Value(QT_TRANSLATE_NOOP("zev", "Fcent"), label::Fcent, ValueEditKind::Frequency, label::FrequencyLimits);
            b.Value(QT_TRANSLATE_NOOP("zev", "Fspan"), label::Fspan, ValueEditKind::Frequency, label::FrequencyLimits);
        } else {
            b.Value(QT_TRANSLATE_NOOP("zev", "Fmin"), label::Fmin, ValueEditKind::Frequency, label::FrequencyLimits);
            b.Value(QT_TRANSLATE_NOOP("zev", "Fmax"), label::Fmax, ValueEditKind::Frequency, label::FrequencyLimits);
        }
        b.Button(QT_TRANSLATE_NOOP("zev", "Full Span"), ModeOptionAction::Command, cmd::F_FULL);
        b.ResultType();
        b.UnitSection();
        b.Section(modeoption::ZoomSection);
        b.Zoom(QT_TRANSLATE_NOOP("zev", "Zoom min"), ModeOptionAction::ZoomMin, spectrum);
        b.Zoom(QT_TRANSLATE_NOOP("zev", "Zoom max"), ModeOptionAction::ZoomMax, spectrum);
        b.Button(QT_TRANSLATE_NOOP("zev", "Exec Zoom"), ModeOptionAction::ExecZoom);
        b.Button(QT_TRANSLATE_NOOP("zev", "Zoom to Mrk"), ModeOptionAction::ZoomToMarker);
        break;
    case InstrumentState::ModeSafety:
        b.Section(modeoption::MainParameters);
        // The evaluated range follows the selected services; it is shown only.
        b.Value(QT_TRANSLATE_NOOP("zev", "Fmin"), label::Fmin, ValueEditKind::Frequency, 0, false);
        b.Value(QT_TRANSLATE_NOOP("zev", "Fmax"), label::Fmax, ValueEditKind::Frequency, 0, false);
        b.Rbw();
        // Service indexes are whole numbers, checked against the service limits.
        b.Value(QT_TRANSLATE_NOOP("zev", "Sel. First Service"), label::FirstService, ValueEditKind::Integer, label::ServiceLimits);
        b.Value(QT_TRANSLATE_NOOP("zev", "Sel. Last Service"), label::LastService, ValueEditKind::Integer, label::ServiceLimits);
        b.Button(QT_TRANSLATE_NOOP("zev", "Sel. All Services"), ModeOptionAction::Command, cmd::IE_FULL);
        b.MeasurementRange();
        b.ResultType();
        b.UnitSection();
        break;
    case InstrumentState::ModeUmts:
        b.Section(modeoption::MainParameters);
        b.Value(QT_TRANSLATE_NOOP("zev", "Fcent"), label::Fcent, ValueEditKind::Frequency, label::FrequencyLimits);
        b.Button(QT_TRANSLATE_NOOP("zev", "Table Reset"), ModeOptionAction::Command, cmd::UMTS_RESET_TABLE);
        b.Button(QT_TRANSLATE_NOOP("zev", "Max Reset"), ModeOptionAction::Command, cmd::UMTS_RESET_MAX);
        b.MeasurementRange();
        b.ResultType();
        b.Button(QT_TRANSLATE_NOOP("zev", "Select Menu"), ModeOptionAction::SelectMenu);
        // SelectAllCodes clears the live history before its command is sent.
        b.Button(QT_TRANSLATE_NOOP("zev", "Select All"), ModeOptionAction::SelectAllCodes, cmd::UMTS_SCR_SEL_ALL);
        b.UnitSection();
        break;
    case InstrumentState::ModeTime:
        b.Section(modeoption::MainParameters);
        b.Value(QT_TRANSLATE_NOOP("zev", "Fcent"), label::Fcent, ValueEditKind::Frequency, label::FrequencyLimits);
        b.Choice(QT_TRANSLATE_NOOP("zev", "Detector"), label::Detector);
        // Time mode shows RBW without its automatic choice.
        b.Value(QT_TRANSLATE_NOOP("zev", "RBW"), label::Rbw, ValueEditKind::Frequency, label::RbwLimits);
        b.MeasurementRange();
        b.ResultType();
        b.UnitSection();
        break;
    default:
        break;
    }
    std::vector<ModeOptionRow> rows = b.Take();
    // Run once the whole list is built, with the rows and the state together.
    ApplyDependentLimits(rows, state);
    return rows;
}

// Section rows are skipped, so a heading with the same text never matches; the first match is
// returned, or -1 when there is none.
int FindModeOptionRow(const std::vector<ModeOptionRow>& rows, const QString& label)
{
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].type != ModeOptionRowType::Section && rows[i].label == label)
            return int(i);
    }
    return -1;
}

} // namespace zev

namespace zev {

// Compares the label with each untranslated title in turn; a label not in the table returns null,
// which leaves its row without a command.
const char* ValueCommandFor(const QString& rowLabel)
{
    static const std::pair<const char*, const char*> table[] = {
        {"Fmin", cmd::F_MIN}, {"Fmax", cmd::F_MAX}, {"Fcent", cmd::F_CENT}, {"Fspan", cmd::F_SPAN},
        {"RBW", cmd::RBW}, {"Meas. Range", cmd::MR}, {"Y-Scale Ref", cmd::Y_REF}, {"Threshold", cmd::THRESH},
        {"Sel. First Service", cmd::IE_MIN}, {"Sel. Last Service", cmd::IE_MAX},
    };
    for (const auto& [label, command] : table) {
        if (rowLabel == QLatin1String(label))
            return command;
    }
    return nullptr;
}

// Same lookup for choice rows; an unknown label returns null and the choice sends nothing.
const char* ChoiceCommandFor(const QString& rowLabel)
{
    static const std::pair<const char*, const char*> table[] = {
        {"Automatic Measurement Range", cmd::MR_AUTO}, {"RBW Automatic", cmd::RBW_AUTO},
        {"Result Type", cmd::TRACE}, {"Unit", cmd::UNIT}, {"Frequency Selected By", cmd::F_MODE},
        {"Detector", cmd::DETECT},
    };
    for (const auto& [label, command] : table) {
        if (rowLabel == QLatin1String(label))
            return command;
    }
    return nullptr;
}

} // namespace zev
