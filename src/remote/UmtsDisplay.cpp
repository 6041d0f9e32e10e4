/*
 * Builds what the UMTS pages show of one scrambling-code dataset: the table rows, the title lines,
 * the bar graph, the marker text and the value text. UmtsViewOf reads the value style, the
 * extrapolation, the sort column and the max/actual choices from the model once, and every page
 * function then takes that UmtsView together with the CUtabData. Each level goes through Shown,
 * which extrapolates it in linear power of the dataset unit and then converts it for display.
 * Table, bars and marker all order their code rows through SortedCodeOrder, so for the same view a
 * bar index and a table row point at the same cell.
 */
#include "remote/UmtsDisplay.h"

#include "data/DatasetElements.h"
#include "data/DatasetLabels.h"
#include "data/DisplaySettings.h"
#include "data/UtabData.h"
#include "remote/DisplayModel.h"
#include "remote/PageCodes.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace zev {
namespace {

QString Tr(const char* text)
{
    // Every page text is looked up under the one translation context "zev".
    return QCoreApplication::translate("zev", text);
}

// The ratio written when either power is zero or negative, since the logarithm would not be finite
// there; it prints as "-999.00 dB".
constexpr double kNoPowerRatio = -999.0;

bool IsOn(const QString& keyword)
{
    return keyword == QLatin1String("ON");
}

} // namespace

double UmtsExtrapolation::Apply(double level) const
{
    // With both switches off the level comes back untouched, without a round trip through the
    // unit.
    if (!datasetOn && !displayOn)
        return level;
    const LinearScale scale(unit);
    double linear = scale.ToLinear(level);
    // The dataset factor is divided out and the display factor multiplied in. For example, -50 dBm
    // with dataset factor 2 and display factor 5 gives 1e-8 W, then 5e-9 W, then 2.5e-8 W, which
    // is -46.02 dBm. A zero dataset factor is skipped rather than divided by.
    if (datasetOn && datasetFactor != 0.0)
        linear /= datasetFactor;
    if (displayOn)
        linear *= displayFactor;
    return scale.FromLinear(linear);
}

double UmtsExtrapolation::Invert(double level) const
{
    if (!datasetOn && !displayOn)
        return level;
    const LinearScale scale(unit);
    double linear = scale.ToLinear(level);
    // The reverse order of Apply: the display factor comes out first and the dataset factor goes
    // back in. With nonzero factors, Invert(Apply(x)) returns x.
    if (displayOn && displayFactor != 0.0)
        linear /= displayFactor;
    if (datasetOn)
        linear *= datasetFactor;
    return scale.FromLinear(linear);
}

UmtsExtrapolation ExtrapolationOf(const CUtabData& utab, bool displayOn, double displayFactor)
{
    UmtsExtrapolation result;
    result.unit = utab.UnitKeyword();
    result.datasetOn = IsOn(FieldText(utab.Parameter(label::ExtrPol)));
    // The dataset side comes from the header's ExtrPol and ExtrPolFactor, with 1.0 passed to
    // FieldNumber as its fallback.
    result.datasetFactor = FieldNumber(utab.Parameter(label::ExtrPolFactor), 1.0);
    result.displayOn = displayOn;
    result.displayFactor = displayFactor;
    return result;
}

UmtsExtrapolation ExtrapolationOf(const CDisplayModel& model)
{
    // An empty model or a dataset that is not a CUtabData yields the default, with both switches
    // off, so Apply leaves every level unchanged.
    const auto* utab = model.IsEmpty() ? nullptr : dynamic_cast<const CUtabData*>(model.Dataset());
    if (!utab)
        return {};
    if (!model.ShowsStored()) {
        // Live data mirrors the dataset's own setting on the display side: the same factor is
        // divided out and multiplied back in, so levels show as recorded.
        const UmtsExtrapolation own = ExtrapolationOf(*utab, false, 1.0);
        return ExtrapolationOf(*utab, own.datasetOn, own.datasetFactor);
    }
    const bool on = IsOn(DisplaySettingText(model, setting::ExtrPol));
    // The fallback of 0.0 lets a missing or non-positive display factor fall through to the
    // header's factor.
    const double factor = FieldNumber(model.Settings().Setting(setting::ExtrPolFactor), 0.0);
    return ExtrapolationOf(*utab, on,
                           factor > 0.0 ? factor : FieldNumber(utab->Parameter(label::ExtrPolFactor), 1.0));
}

QString ExtrapolationText(const UmtsExtrapolation& extrapolation)
{
    if (!extrapolation.displayOn)
        return QString();
    // The factor is written with three decimals, so 2.5 reads "Extr. Fact. 2.500".
    return Tr("Extr. Fact. %1").arg(QString::asprintf("%.3f", extrapolation.displayFactor));
}

UmtsColumn UmtsColumnFromKeyword(const QString& keyword)
{
    if (keyword == QLatin1String("VALUE"))
        return UmtsColumn::Value;
    if (keyword == QLatin1String("MAX_VALUE") || keyword == QLatin1String("MAX VALUE"))
        return UmtsColumn::MaxValue;
    if (keyword == QLatin1String("CELL") || keyword == QLatin1String("CELL NAME"))
        return UmtsColumn::CellName;
    // Every other keyword, including "CODE" and an empty one, sorts by code.
    return UmtsColumn::Code;
}

UmtsColumn ColumnOf(const CDisplayModel& model)
{
    if (model.IsEmpty())
        return UmtsColumn::Code;
    // A stored dataset follows its display setting, while live data follows the dataset header's
    // Column parameter.
    if (model.ShowsStored())
        return UmtsColumnFromKeyword(DisplaySettingText(model, setting::Column));
    return UmtsColumnFromKeyword(FieldText(model.Dataset()->Parameter(label::Column)));
}

std::vector<std::size_t> SortedCodeOrder(const std::vector<UtabCellRecord>& cells, UmtsColumn column)
{
    // This starts as the identity permutation. The cells themselves are never reordered, and
    // callers reach them through these indexes.
    std::vector<std::size_t> order(cells.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // A stable sort gives what picking the first best of the remaining rows
    // one by one gives, in n log n.
    const auto before = [&](std::size_t a, std::size_t b) {
        const UtabCellRecord& x = cells[a];
        const UtabCellRecord& y = cells[b];
        switch (column) {
        case UmtsColumn::Value:
            return x.value > y.value;
        case UmtsColumn::MaxValue:
            return x.maximum > y.maximum;
        case UmtsColumn::CellName:
            // QString::compare defaults to case-sensitive comparison of the UTF-16 code units.
            return QString::compare(x.cellName, y.cellName) < 0;
        case UmtsColumn::Code:
            break;
        }
        // The Code column reaches this line by breaking out of the switch.
        return x.scramblingCode < y.scramblingCode;
    };
    std::stable_sort(order.begin(), order.end(), before);
    return order;
}

UmtsView UmtsViewOf(const CDisplayModel& model, const InstrumentState* state)
{
    UmtsView view;
    view.style = ValueStyleOf(model, state);
    view.extrapolation = ExtrapolationOf(model);
    view.column = ColumnOf(model);
    if (!model.IsEmpty())
        view.graphsMax = FieldText(model.Dataset()->Parameter(label::GraphContent)) == QLatin1String("MAX_VALUE");
    view.markerMax = DisplaySettingText(model, setting::MarkerPosition) == QLatin1String("MAX");
    return view;
}

QStringList UmtsTableHeaders()
{
    // Six headers, one for each of the six cells that UmtsTableRows puts in every row.
    return {Tr("Index"), Tr("Scrambling Code"), Tr("Value"), Tr("Max. Value"), Tr("Cell Name"), Tr("Value/Analog")};
}

QString ValueOverAnalogText(double codeLevel, double analogLevel, const QString& unit)
{
    const LinearScale scale(unit);
    const double code = scale.ToLinear(codeLevel);
    const double analog = scale.ToLinear(analogLevel);
    // Example: a code at -50 dBm and an analog channel at -40 dBm give 1e-8 W / 1e-7 W, which
    // prints as -10.00 dB. Extrapolation scales both powers alike, so the raw levels give the same
    // ratio.
    const double ratio = code > 0.0 && analog > 0.0 ? 10.0 * std::log10(code / analog) : kNoPowerRatio;
    return QString::asprintf("%.2f %s", ratio, "dB");
}

namespace {

// Level of the dataset as the UMTS pages show it: extrapolated, then in the
// display unit.
double Shown(const UmtsView& view, double level)
{
    return view.style.Level(view.extrapolation.Apply(level));
}

QString ShownText(const UmtsView& view, double level, int noiseFlag = 0)
{
    return view.style.TextOfDisplayed(Shown(view, level), noiseFlag);
}

} // namespace

std::vector<DisplayRow> UmtsTableRows(const CUtabData& utab, const UmtsView& view)
{
    const std::vector<UtabCellRecord>& cells = utab.Cells();
    const std::vector<std::size_t> order = SortedCodeOrder(cells, view.column);
    std::vector<DisplayRow> rows;
    // The two extra places are for the Total and Analog rows appended after the codes.
    rows.reserve(order.size() + 2);
    int index = 0;
    for (const std::size_t i : order) {
        const UtabCellRecord& cell = cells[i];
        // The index counts from 1 in display order, not from the cell's position in the dataset.
        rows.push_back({{QString::number(++index), QString::number(cell.scramblingCode), ShownText(view, cell.value),
                         ShownText(view, cell.maximum), cell.cellName,
                         ValueOverAnalogText(cell.value, utab.Analog(), utab.UnitKeyword())}});
    }
    rows.push_back({{QString(), Tr("Total"), ShownText(view, utab.Total()), ShownText(view, utab.TotalMax()),
                     QString(), QString()}});
    // Only the Analog values pass their noise flags on to the style's text.
    rows.push_back({{QString(), Tr("Analog"), ShownText(view, utab.Analog(), utab.AnalogNoiseFlag()),
                     ShownText(view, utab.AnalogMax(), utab.AnalogMaxNoiseFlag()), QString(), QString()}});
    return rows;
}

QStringList UmtsTitleLines(const CUtabData& utab, const UmtsView& view, int pageCode)
{
    QStringList lines;
    // Each line is appended even when it is empty, which keeps the positions fixed; an empty
    // string here means codes were found.
    lines << (utab.Cells().empty() ? Tr("No Scr. Code found!!") : QString());
    lines << FieldText(utab.Parameter(label::DemodAlgorithm));
    // all_of is true for an empty range, so a table without codes reads "Full Table".
    const bool full = std::all_of(utab.Cells().begin(), utab.Cells().end(),
                                  [](const UtabCellRecord& cell) { return cell.selected == 0; });
    lines << (full ? Tr("Full Table") : Tr("Partial Table"));
    lines << ExtrapolationText(view.extrapolation);
    lines << Tr("Fcent:") + QLatin1Char('\t')
            + QString::asprintf("%.3f %s", FieldNumber(utab.Parameter(label::Fcent)) / 1e6, "MHz");
    // Only the mixed and graph pages get this line, and it moves every later line down by one.
    if (pageCode == PAGE_UMTS_MIXED || pageCode == PAGE_UMTS_GRAPH)
        lines << (view.graphsMax ? Tr("Total (Max)") : Tr("Total (Act)"));
    lines << Tr("Total:") + QLatin1Char('\t') + ShownText(view, utab.Total()) + QLatin1Char('\t')
            + ShownText(view, utab.TotalMax());
    lines << Tr("Analog:") + QLatin1Char('\t') + ShownText(view, utab.Analog(), utab.AnalogNoiseFlag())
            + QLatin1Char('\t') + ShownText(view, utab.AnalogMax(), utab.AnalogMaxNoiseFlag());
    return lines;
}

std::vector<UmtsBar> UmtsBars(const CUtabData& utab, const UmtsView& view)
{
    const std::vector<UtabCellRecord>& cells = utab.Cells();
    const std::vector<std::size_t> order = SortedCodeOrder(cells, view.column);
    std::vector<UmtsBar> bars;
    // Example: 3 codes give bars at positions 2, 3 and 4, then Total at 19 and Analog at 21.
    // Twenty codes are cut to the first 16 in sort order.
    const std::size_t codes = std::min<std::size_t>(order.size(), kUmtsMaxBars);
    for (std::size_t k = 0; k < codes; ++k) {
        const UtabCellRecord& cell = cells[order[k]];
        bars.push_back({int(k) + 2, QString::number(cell.scramblingCode),
                        Shown(view, view.graphsMax ? cell.maximum : cell.value), false, cell.scramblingCode});
    }
    bars.push_back({19, Tr("Total"), Shown(view, view.graphsMax ? utab.TotalMax() : utab.Total()), true, -1});
    bars.push_back({21, Tr("Analog"), Shown(view, view.graphsMax ? utab.AnalogMax() : utab.Analog()), true, -1});
    return bars;
}

QString UmtsMarkerText(const CUtabData& utab, const UmtsView& view, std::size_t index)
{
    // The bars are built only to learn how many code bars there are. With 20 cells there are 18
    // bars, so codes is 16, index 16 is Total and index 17 is Analog.
    const std::vector<UmtsBar> bars = UmtsBars(utab, view);
    if (index >= bars.size())
        return QString();
    const std::size_t codes = bars.size() - 2;
    // The marker's actual/max choice follows markerMax, independent of graphsMax, which chose the
    // bar heights.
    const QString valueLabel = view.markerMax ? Tr("Max. Value:") : Tr("Actual Value:");
    QString head;
    QString value;
    if (index < codes) {
        const auto& cells = utab.Cells();
        // The same order as UmtsBars, so marker index k names the cell of bar k.
        const auto order = SortedCodeOrder(cells, view.column);
        const UtabCellRecord& cell = cells[order[index]];
        head = Tr("Scr. Code:") + QLatin1Char(' ') + QString::number(cell.scramblingCode);
        value = ShownText(view, view.markerMax ? cell.maximum : cell.value);
    } else if (index == codes) {
        head = Tr("Total");
        value = ShownText(view, view.markerMax ? utab.TotalMax() : utab.Total());
    } else {
        head = Tr("Analog");
        value = view.markerMax ? ShownText(view, utab.AnalogMax(), utab.AnalogMaxNoiseFlag())
                               : ShownText(view, utab.Analog(), utab.AnalogNoiseFlag());
    }
    return head + QLatin1Char('\n') + valueLabel + QLatin1Char(' ') + value;
}

QString UmtsValueText(const CUtabData& utab, const UmtsView& view)
{
    // The Value page always shows the dataset's Total and Total Max, one per line.
    return Tr("Value:\t\t%1\nMax. Value:\t%2").arg(ShownText(view, utab.Total()), ShownText(view, utab.TotalMax()));
}

} // namespace zev
