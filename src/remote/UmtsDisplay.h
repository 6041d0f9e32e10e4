#pragma once

#include "remote/DisplayRows.h"

#include <vector>

namespace zev {

class CUtabData;
struct UtabCellRecord;

// The extrapolation of UMTS levels: a dataset recorded with extrapolation is
// taken back to its measured level, then the display's factor applies while
// the display's extrapolation is on. Works in linear power of the unit.
struct UmtsExtrapolation {
    QString unit;
    bool datasetOn = false;
    double datasetFactor = 1.0;
    bool displayOn = false;
    double displayFactor = 1.0;

    double Apply(double level) const;
    double Invert(double level) const;
};
UmtsExtrapolation ExtrapolationOf(const CUtabData& utab, bool displayOn, double displayFactor);
// A stored dataset follows its display settings "Extr. Pol" and "Extr. Pol
// Factor"; live data shows the instrument's own choice from the header.
UmtsExtrapolation ExtrapolationOf(const CDisplayModel& model);
// "Extr. Fact. 2.500" while the display extrapolates, else empty.
QString ExtrapolationText(const UmtsExtrapolation& extrapolation);

// The sort column of the code table.
enum class UmtsColumn { Code, Value, MaxValue, CellName };
// "CODE", "VALUE", "MAX_VALUE" or "MAX VALUE", "CELL" or "CELL NAME"; Code otherwise.
UmtsColumn UmtsColumnFromKeyword(const QString& keyword);
UmtsColumn ColumnOf(const CDisplayModel& model);

// Indexes of the code rows in display order: codes ascending, values and
// maxima descending, cell names ascending; rows with equal keys keep their
// order.
std::vector<std::size_t> SortedCodeOrder(const std::vector<UtabCellRecord>& cells, UmtsColumn column);

// Everything the UMTS pages show of one dataset.
struct UmtsView {
    ValueStyle style;
    UmtsExtrapolation extrapolation;
    UmtsColumn column = UmtsColumn::Code;
    bool graphsMax = false;  // "Graph Content" is "MAX_VALUE"
    bool markerMax = false;  // "Marker Position" is "MAX"
};
UmtsView UmtsViewOf(const CDisplayModel& model, const InstrumentState* state);

// The "Table" page: headers and rows (codes in sort order, then "Total" and
// "Analog").
QStringList UmtsTableHeaders();
std::vector<DisplayRow> UmtsTableRows(const CUtabData& utab, const UmtsView& view);
// "Value/Analog": the code's power over the analog channel's in dB, -999 dB
// for a code without power.
QString ValueOverAnalogText(double codeLevel, double analogLevel, const QString& unit);

// The title block above the pages, one text per line; `pageCode` adds the
// graph content on the pages with a history graph.
QStringList UmtsTitleLines(const CUtabData& utab, const UmtsView& view, int pageCode);

// One bar of the bar graph at its position on the axis.
struct UmtsBar {
    int position = 0;
    QString label;
    double level = 0.0; // extrapolated and display-converted
    bool totalOrAnalog = false;
    int code = -1;
};
// Up to 16 codes at positions 2 to 17, "Total" at 19 and "Analog" at 21.
constexpr int kUmtsMaxBars = 16;
std::vector<UmtsBar> UmtsBars(const CUtabData& utab, const UmtsView& view);
// The marker text of bar `index` of UmtsBars (0 to 15 codes, then Total and
// Analog), e.g. "Scr. Code: 17\nActual Value: -48.20 dBm".
QString UmtsMarkerText(const CUtabData& utab, const UmtsView& view, std::size_t index);

// The "Value" page text: Total and Total Max.
QString UmtsValueText(const CUtabData& utab, const UmtsView& view);

} // namespace zev
