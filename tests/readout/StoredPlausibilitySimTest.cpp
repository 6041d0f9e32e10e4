// The virtual instrument's stored datasets, read out by the program, are
// physically consistent: values inside the header's frequency range, levels
// plausible for their unit (linear quantities positive) and totals the
// combination of their parts as the instrument computes it.
#include "ReadoutFixture.h"

#include "data/DatasetData.h"
#include "data/DatasetLabels.h"
#include "data/SpecData.h"
#include "data/TabData.h"
#include "data/UtabData.h"
#include "data/ValData.h"
#include "data/ListData.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace zev;
using namespace zev::test;

namespace {

double Number(const CDatasetData& content, int label)
{
    const FieldValue* value = content.Parameter(label);
    // A missing parameter gives NaN. Every comparison with NaN is false, so the plausibility
    // checks on it fail.
    return value ? value->ToText().toDouble() : std::nan("");
}

bool IsLogarithmic(const QString& unit)
{
    // Covers dBm and every other unit whose keyword starts with "dB".
    return unit.startsWith(QLatin1String("dB"));
}

// Field quantities add as the root of their sum of squares, logarithmic
// levels as powers, power densities and percentages as they are.
double Combined(const std::vector<double>& parts, const QString& unit)
{
    // For example, two parts of -60 dBm add to 2e-6 in linear power and give about -56.99 dBm. 3
    // and 4 V/m give 5 V/m, and 3 and 4 of any other unit give 7.
    double sum = 0.0;
    for (double part : parts) {
        if (IsLogarithmic(unit))
            sum += std::pow(10.0, part / 10.0);
        else if (unit == QLatin1String("V/m") || unit == QLatin1String("A/m") || unit == QLatin1String("A"))
            sum += part * part;
        else
            sum += part;
    }
    if (IsLogarithmic(unit))
        return 10.0 * std::log10(sum);
    if (unit == QLatin1String("V/m") || unit == QLatin1String("A/m") || unit == QLatin1String("A"))
        return std::sqrt(sum);
    return sum;
}

// A level that the unit can hold: positive for linear quantities, within
// what a field meter shows for logarithmic ones.
void ExpectPlausible(double level, const QString& unit, const char* what)
{
    // Logarithmic levels may be negative, so they get a symmetric window of ±200. Linear levels
    // must be above zero and below 1e4.
    if (IsLogarithmic(unit)) {
        EXPECT_GT(level, -200.0) << what << " " << level << " " << qPrintable(unit);
        EXPECT_LT(level, 200.0) << what << " " << level << " " << qPrintable(unit);
    } else {
        EXPECT_GT(level, 0.0) << what << " " << level << " " << qPrintable(unit);
        EXPECT_LT(level, 1e4) << what << " " << level << " " << qPrintable(unit);
    }
}

void ExpectConsistent(const CDatasetData& content)
{
    // A dataset has one unit, used for its range, reference and every value.
    const QString unit = content.UnitKeyword();
    ExpectPlausible(Number(content, label::MeasRange), unit, "Meas. Range");
    // Not every type carries a Y-scale reference (TAB has none in the export test), so it is
    // checked only when present.
    if (content.Parameter(label::YScaleRef))
        ExpectPlausible(Number(content, label::YScaleRef), unit, "Y-Scale Ref");
    if (const auto* spec = dynamic_cast<const CSpecData*>(&content)) {
        const double fmin = Number(content, label::Fmin);
        const double fmax = Number(content, label::Fmax);
        ASSERT_GE(spec->Values().size(), 2u);
        // For example, Fmin 1e8, three points and a resolution of 1e6 give a last point of 1.02e8,
        // equal to Fmax. It passes both checks below, the first allowing a relative slack of 1e-9.
        const double last = fmin + double(spec->Values().size() - 1) * spec->Resolution();
        // The points span the header's range: none beyond it, none missing.
        EXPECT_LE(last, fmax * (1 + 1e-9)) << "last point " << last << " beyond Fmax " << fmax;
        EXPECT_GT(last + spec->Resolution(), fmax) << "points end at " << last << " short of Fmax " << fmax;
        for (float value : spec->Values())
            ExpectPlausible(value, unit, "spectrum value");
    } else if (const auto* tab = dynamic_cast<const CTabData*>(&content)) {
        const double fmin = Number(content, label::Fmin);
        const double fmax = Number(content, label::Fmax);
        // The Others value is a part of the total, as in ExpectContent's root of the sum of
        // squares.
        std::vector<double> parts{tab->Others()};
        for (const TabServiceRecord& service : tab->Services()) {
            ExpectPlausible(service.value, unit, "service value");
            EXPECT_GE(service.lowerFrequency, fmin);
            EXPECT_LE(service.upperFrequency, fmax);
            parts.push_back(service.value);
        }
        ExpectPlausible(tab->Others(), unit, "others");
        ExpectPlausible(tab->Total(), unit, "total");
        const double combined = Combined(parts, unit);
        // The tolerance is relative to the combined value, so it scales with the unit's magnitude.
        EXPECT_NEAR(tab->Total(), combined, std::abs(combined) * 1e-4) << "total of the services in " << qPrintable(unit);
    } else if (const auto* list = dynamic_cast<const CListData*>(&content)) {
        for (const ListRecord& record : list->Records())
            ExpectPlausible(record.value, unit, "list value");
    } else if (const auto* val = dynamic_cast<const CValData*>(&content)) {
        ExpectPlausible(val->Value(), unit, "value");
        for (const HistoryRecord& record : val->History())
            ExpectPlausible(record.value, unit, "history value");
    } else if (const auto* utab = dynamic_cast<const CUtabData*>(&content)) {
        std::vector<double> values;
        std::vector<double> maxima;
        for (const UtabCellRecord& cell : utab->Cells()) {
            ExpectPlausible(cell.value, unit, "cell value");
            EXPECT_LE(cell.value, cell.maximum);
            // Only cells with selected 0 enter the totals.
            if (cell.selected == 0) { // "Yes": the total counts the selected codes
                values.push_back(cell.value);
                maxima.push_back(cell.maximum);
            }
        }
        // Without a selected cell the totals would be compared with a sum over nothing.
        ASSERT_FALSE(values.empty());
        // An absolute tolerance of 1e-3, since the UTAB levels here are logarithmic.
        EXPECT_NEAR(utab->Total(), Combined(values, unit), 1e-3) << "total of the selected codes";
        EXPECT_NEAR(utab->TotalMax(), Combined(maxima, unit), 1e-3) << "maximum total of the selected codes";
        // The selected codes' total must not exceed the Analog level.
        EXPECT_LE(utab->Total(), utab->Analog()) << "the codes are part of the channel";
        for (const HistoryRecord& record : utab->History()) {
            ExpectPlausible(record.value, unit, "history value");
            // Each history value is the total at one moment, so it stays at or below Total Max,
            // with a slack of 1e-3.
            EXPECT_LE(record.value, utab->TotalMax() + 1e-3) << "history of the total above its maximum";
        }
    }
}

class StoredPlausibilityTest : public ::testing::TestWithParam<const char*> {};

// Runs the default content at each firmware and checks every stored sub-dataset, including LIST's
// single one.
TEST_P(StoredPlausibilityTest, EveryStoredDatasetIsConsistentWithItsHeader)
{
    ReadoutRun run({"--firmware", QLatin1String(GetParam())});
    ASSERT_TRUE(run.Run(DeviceDatasetTask::Readout));
    const std::vector<DatasetNode*> nodes = run.database.AllDatasets();
    ASSERT_EQ(nodes.size(), 5u);
    for (DatasetNode* node : nodes) {
        for (int s = 0; s < node->header->SubCount(); ++s) {
            SCOPED_TRACE(QStringLiteral("%1 sub %2").arg(node->header->TypeKeyword()).arg(s + 1).toStdString());
            const std::unique_ptr<CDatasetData> content = run.database.ReadSubDataset(*node, s);
            ASSERT_NE(content, nullptr);
            ExpectConsistent(*content);
        }
    }
}

// The same three firmware texts as the read-out version test.
INSTANTIATE_TEST_SUITE_P(Firmware, StoredPlausibilityTest, ::testing::Values("V1.4.2", "V1.5.3", "V1.5.7"));

} // namespace
