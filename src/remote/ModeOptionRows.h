#pragma once

#include "remote/ModeOptionInput.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace zev {

class InstrumentState;
struct SpectrumState;

enum class ModeOptionRowType { Section, Value, Choice, Button };

// How a value row is edited.
enum class ValueEditKind { Frequency, Value, Integer, Time };

// What a button or a zoom row does beyond a plain setting command.
enum class ModeOptionAction {
    Setting,          // value and choice rows: the row's command with the new value
    Command,          // a button that sends its command without parameter
    SelectAllCodes,   // clears the live history, then "UMTS_SCR_SEL_ALL"
    ExecZoom,         // "F_MIN" and "F_MAX" with the live zoom range
    ZoomToMarker,     // live zoom around the marker, no command
    ZoomMin,          // edits the live zoom minimum, no command
    ZoomMax,          // edits the live zoom maximum, no command
    MrSearch,         // starts the measurement-range search
    SelectMenu,       // opens the scrambling-code selection
};

// One line of the "Mode Options" grid: a section title, a value, a choice
// or a button, with what it takes to edit it.
struct ModeOptionRow {
    ModeOptionRowType type = ModeOptionRowType::Section;
    QString label;
    QString valueText;
    ModeOptionAction action = ModeOptionAction::Setting;
    // The instrument state parameter shown (label number), 0 for none.
    int parameter = 0;
    // The setting command or the button's command.
    const char* command = nullptr;
    bool editable = true;

    // Value rows.
    ValueEditKind editKind = ValueEditKind::Value;
    double value = 0.0;
    QString unit;
    ValueLimits limits;

    // Choice rows: keywords on the link and their display texts.
    QStringList keywords;
    QStringList choices;
    int choiceIndex = -1;
};

// What names a row across rebuilds of the grid: the same label, kind, action
// and state parameter in the same unit.
struct ModeOptionRowKey {
    QString label;
    ModeOptionRowType type = ModeOptionRowType::Section;
    ModeOptionAction action = ModeOptionAction::Setting;
    int parameter = 0;
    QString unit;

    bool Matches(const ModeOptionRow& row) const
    {
        return row.label == label && row.type == type && row.action == action && row.parameter == parameter
            && row.unit == unit;
    }
};

// The rows of the instrument's current mode, from the instrument state; the
// zoom rows of the spectrum mode from the live zoom range (null: none yet).
std::vector<ModeOptionRow> BuildModeOptionRows(const InstrumentState& state, const SpectrumState* spectrum);

// Section titles and row labels other parts look rows up by.
namespace modeoption {
inline constexpr char MainParameters[] = "Main Parameters";
inline constexpr char UnitSection[] = "Unit";
inline constexpr char ZoomSection[] = "Zoom";
} // namespace modeoption

// The index of the first row (not section title) with this label, or -1.
int FindModeOptionRow(const std::vector<ModeOptionRow>& rows, const QString& label);

} // namespace zev

namespace zev {

// The setting command of a value row ("Fmin" "F_MIN", ..., also "Y-Scale Ref"
// "Y_REF" and "Threshold" "THRESH" for the bars that change those) and of a
// choice row ("Unit" "UNIT", ...); nullptr for other labels.
const char* ValueCommandFor(const QString& rowLabel);
const char* ChoiceCommandFor(const QString& rowLabel);

} // namespace zev
