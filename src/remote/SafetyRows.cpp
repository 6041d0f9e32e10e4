/*
 * Builds the text grid of the safety evaluation page from a TAB dataset. Each service record first
 * becomes an intermediate line. Detailed mode makes one line per record; condensed mode makes one
 * line per service name, with its bands summed in linear power. SafetyRows formats those lines and
 * appends Others, an OVERDRIVE or blank row, and a bold Total. The model overload takes the
 * dataset, the value style and the condensed flag from the display model.
 */
#include "remote/SafetyRows.h"

#include "data/DatasetElements.h"
#include "data/DatasetTypes.h"
#include "data/DisplaySettings.h"
#include "data/TabData.h"
#include "remote/DisplayModel.h"

#include <QCoreApplication>

namespace zev {
namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("zev", text);
}

QString Mhz(double hertz)
{
    // Hertz are shown in MHz with three decimals, e.g. 935200000 gives "935.200 MHz".
    return QString::asprintf("%.3f %s", hertz / 1e6, "MHz");
}

// A row of the table before formatting: the level already in the display unit.
struct ServiceLine {
    QString name;
    double level = 0.0;
    int noiseFlag = 0;
    double lower = 0.0;
    double upper = 0.0;
};

// Bands of one service are summed in linear power at the place of the first
// band; its noise flag and frequencies stay.
std::vector<ServiceLine> Condense(const std::vector<TabServiceRecord>& services, const ValueStyle& style)
{
    // Values are converted to linear power in the dataset unit, summed, and converted back in the
    // display unit. For example, two bands at 10 dBm give about 13 dBm when both units are dBm.
    const LinearScale dataset(style.datasetUnit);
    const LinearScale display(style.displayUnit);
    std::vector<ServiceLine> lines;
    std::vector<double> sums;
    for (const TabServiceRecord& service : services) {
        // Lines are matched by exact name, so they stay in the order in which each name first
        // appears.
        auto it = std::find_if(lines.begin(), lines.end(),
                               [&](const ServiceLine& line) { return line.name == service.serviceName; });
        const double linear = dataset.ToLinear(service.value);
        if (it == lines.end()) {
            lines.push_back({service.serviceName, 0.0, service.noiseFlag, service.lowerFrequency,
                             service.upperFrequency});
            sums.push_back(linear);
        } else {
            // sums runs parallel to lines, so the iterator's offset indexes it.
            sums[std::size_t(it - lines.begin())] += linear;
        }
    }
    // Conversion waits until every band has been added. Converting each band separately would add
    // decibels instead of powers.
    for (std::size_t i = 0; i < lines.size(); ++i)
        lines[i].level = display.FromLinear(sums[i]);
    return lines;
}

std::vector<ServiceLine> Detailed(const std::vector<TabServiceRecord>& services, const ValueStyle& style)
{
    std::vector<ServiceLine> lines;
    lines.reserve(services.size());
    // One line per record, with its level converted by the style. A name may appear on several
    // lines.
    for (const TabServiceRecord& service : services)
        lines.push_back({service.serviceName, style.Level(service.value), service.noiseFlag, service.lowerFrequency,
                         service.upperFrequency});
    return lines;
}

} // namespace

QStringList SafetyHeaders()
{
    return {Tr("Service"), Tr("Value"), Tr("Lower Frequency"), Tr("Upper Frequency")};
}

std::vector<DisplayRow> SafetyRows(const CTabData& tab, const ValueStyle& style, bool condensed)
{
    const std::vector<ServiceLine> lines
        = condensed ? Condense(tab.Services(), style) : Detailed(tab.Services(), style);
    std::vector<DisplayRow> rows;
    for (const ServiceLine& line : lines)
        rows.push_back({{line.name, style.TextOfDisplayed(line.level, line.noiseFlag), Mhz(line.lower),
                         Mhz(line.upper)}});
    // With a single line there is no Others row.
    if (lines.size() > 1)
        rows.push_back({{Tr("Others"), style.Text(tab.Others(), tab.OthersNoiseFlag()), QString(), QString()}});
    // Either way, exactly one row separates the services from Total.
    if (tab.OverdriveFlag() == flag::Ov)
        rows.push_back({{Tr("OVERDRIVE"), QString(), QString(), QString()}});
    else
        rows.push_back({{QString(), QString(), QString(), QString()}});
    rows.push_back({{Tr("Total"), style.Text(tab.Total(), tab.TotalNoiseFlag()), QString(), QString()}, true});
    return rows;
}

std::vector<DisplayRow> SafetyRows(const CDisplayModel& model, const InstrumentState* state)
{
    // An empty model, or a dataset that is not a CTabData, gives no rows.
    const auto* tab = model.IsEmpty() ? nullptr : dynamic_cast<const CTabData*>(model.Dataset());
    if (!tab)
        return {};
    return SafetyRows(*tab, ValueStyleOf(model, state), CondensedDisplay(model));
}

bool CondensedDisplay(const CDisplayModel& model)
{
    // The text is compared exactly, so any other value, including an empty one, means the detailed
    // table.
    return DisplaySettingText(model, setting::Display) == QLatin1String("CONDENSED");
}

} // namespace zev
