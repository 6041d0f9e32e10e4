#pragma once

#include "config/FieldDescriptor.h"

#include <memory>
#include <span>

namespace zev {

class FieldValue;

// One measurement parameter of the instrument state: the query that reads it,
// the number and text of its label, its element and how many decimals the
// bars show.
struct ParameterRow {
    const char* query;
    int label;
    FieldDescriptor descriptor;
    int decimals = 0;
};

// A limit query: the answer holds the low and the high element.
struct LimitRow {
    const char* query;
    int label;
    FieldDescriptor descriptor;
};

std::span<const ParameterRow> ParameterRows();
std::span<const LimitRow> LimitRows();

// The parameter row a query fills, or nullptr ("FE_MIN?" fills "Fmin" as "F_MIN?" does).
const ParameterRow* ParameterForQuery(const char* query);
const ParameterRow* ParameterForLabel(int label);
const LimitRow* LimitForQuery(const char* query);

// Label numbers that other parts address directly.
namespace labels {
inline constexpr int NumberFormat = 309;
inline constexpr int MeasRange = 375;
inline constexpr int Threshold = 388;
inline constexpr int Unit = 379;
inline constexpr int YRef = 346;
inline constexpr int YRange = 347;
inline constexpr int Fmin = 344;
inline constexpr int Fmax = 345;
inline constexpr int SelLastService = 447;
inline constexpr int AverageType = 769;
inline constexpr int TimeAverage = 770;
inline constexpr int NoiseCapFactor = 771;
inline constexpr int NoiseCap = 785;
inline constexpr int ObservationTime = 389;
inline constexpr int MeasRangeAuto = 313;
inline constexpr int MRSearchMode = 804;
inline constexpr int MRSearchSetup = 806;
inline constexpr int FrequencyLimits = 380;
inline constexpr int Axis = 398;
} // namespace labels

} // namespace zev
