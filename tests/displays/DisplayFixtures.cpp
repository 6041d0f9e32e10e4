/*
 * Builds small in-memory TAB, UTAB, VAL and LIST datasets for the display tests, plus single TAB
 * band and UTAB code records to fill them. Each dataset builder first calls one shared template
 * that sets version 3, creates the default parameters, writes the unit and sets the averaging and
 * overdrive flags to 1. It then adds its own records, values and parameters and hands back the
 * owning pointer. Band and Code only build records, which callers pass to MakeTab or MakeUtab.
 */
#include "DisplayFixtures.h"

#include "data/DatasetLabels.h"

namespace zev::test {
namespace {

// The defaults are created before the unit is written because the unit is set through the
// parameter found under label::Unit among them.
template <class T> std::unique_ptr<T> Make(const QString& unit)
{
    auto data = std::make_unique<T>();
    data->SetVersion(3);
    data->CreateDefaultParameters();
    data->Parameter(label::Unit)->SetFromText(unit);
    data->SetAverageFlag(1);
    data->SetOverdriveFlag(1);
    return data;
}

} // namespace

std::unique_ptr<CTabData> MakeTab(const QString& unit, const std::vector<TabServiceRecord>& services, float total,
                                  float others)
{
    auto tab = Make<CTabData>(unit);
    tab->Services() = services;
    tab->SetTotal(total);
    tab->SetOthers(others);
    // Both noise flags get 2, the same value the Band helper uses by default.
    tab->SetTotalNoiseFlag(2);
    tab->SetOthersNoiseFlag(2);
    return tab;
}

std::unique_ptr<CUtabData> MakeUtab(const QString& unit, const std::vector<UtabCellRecord>& cells, float total,
                                    float analog)
{
    auto utab = Make<CUtabData>(unit);
    utab->Cells() = cells;
    utab->SetTotal(total);
    // Each maximum sits 1 above its value; the defaults of total -40 and analog -35 give maxima of
    // -39 and -34.
    utab->SetTotalMax(total + 1.0f);
    utab->SetAnalog(analog);
    utab->SetAnalogMax(analog + 1.0f);
    utab->SetAnalogNoiseFlag(2);
    utab->SetAnalogMaxNoiseFlag(2);
    utab->Parameter(label::ExtrPol)->SetFromText(QStringLiteral("OFF"));
    utab->Parameter(label::Column)->SetFromText(QStringLiteral("CODE"));
    utab->Parameter(label::GraphContent)->SetFromText(QStringLiteral("VALUE"));
    return utab;
}

std::unique_ptr<CValData> MakeVal(const QString& unit, float value, const QString& detector,
                                  const QString& resultType)
{
    auto val = Make<CValData>(unit);
    val->SetValue(value);
    val->SetValueNoiseFlag(2);
    val->Parameter(label::Detector)->SetFromText(detector);
    val->Parameter(label::ResultType)->SetFromText(resultType);
    return val;
}

std::unique_ptr<CListData> MakeList(const QString& unit, const std::vector<float>& values, double resolution,
                                    const QString& startTime)
{
    auto list = Make<CListData>(unit);
    list->Parameter(label::Time)->SetFromText(startTime);
    list->SetResolution(resolution);
    for (const float value : values)
        list->Records().push_back({value, 1, 1, 2});
    return list;
}

TabServiceRecord Band(const QString& name, float value, double lowerMhz, double upperMhz, int noiseFlag)
{
    // Edges are given in MHz and stored in Hz: the defaults 900 and 960 become 9e8 and 9.6e8.
    return {value, noiseFlag, name, lowerMhz * 1e6, upperMhz * 1e6};
}

UtabCellRecord Code(int code, float value, float maximum, const QString& cellName)
{
    // The code is narrowed to 16 bits, and the record's last field is set to 0.
    return {std::int16_t(code), value, maximum, cellName, 0};
}

} // namespace zev::test
