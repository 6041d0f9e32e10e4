#pragma once

#include "remote/ValueFormat.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace zev {

class CDisplayModel;
class FieldValue;
class InstrumentState;

// One row of a display grid: its cell texts; bold draws the row in bold type.
struct DisplayRow {
    QStringList cells;
    bool bold = false;

    bool operator==(const DisplayRow&) const = default;
};

// How a page writes the values of a dataset: converted from the dataset's
// unit into the display unit (stored datasets only) and formatted in the
// number format.
struct ValueStyle {
    QString datasetUnit;
    QString displayUnit;
    bool convert = false;
    NumberFormat format = NumberFormat::Normal;

    // The level for display: unchanged unless converted into the display unit.
    double Level(double level) const;
    // FormatValue with unit; "< " ahead while the noise flag says "LOW".
    QString Text(double level, int noiseFlag = 0) const;
    // Text of a level already in the display unit.
    QString TextOfDisplayed(double displayed, int noiseFlag = 0) const;
};

// The style of what the model shows; `state` gives live data its number format.
ValueStyle ValueStyleOf(const CDisplayModel& model, const InstrumentState* state);

// Whether a noise flag says the value lies below the noise threshold.
bool IsBelowNoise(int noiseFlag);

// A parameter or setting as a number (real, frequency, integer or the number
// at the start of its text), `fallback` when missing.
double FieldNumber(const FieldValue* value, double fallback = 0.0);
// A parameter or setting as its keyword or text; empty when missing.
QString FieldText(const FieldValue* value);
// The text of one of the model's display settings.
QString DisplaySettingText(const CDisplayModel& model, int label);

// A grid as the clipboard takes it: optional header, one line per row, cells
// separated by tabs, every line ending with a line feed.
QString TabSeparated(const QStringList& header, const std::vector<DisplayRow>& rows);

} // namespace zev
