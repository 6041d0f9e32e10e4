/*
 * Holds fixed tables that tie each instrument query to a label number and a FieldDescriptor
 * describing how its answer is shown, plus the limit queries whose answers give low and high
 * bounds. Small builder functions fill descriptors with enum keywords, units and unit modes. Rows
 * and Limits each build their vector once, on first call, and keep it for the rest of the program.
 * The public functions expose the tables as spans and find a row by query pointer or by label
 * number with a linear scan.
 */
#include "link/ParameterTable.h"

#include "link/CommandNames.h"

#include <array>
#include <cstring>
#include <vector>

namespace zev {
namespace {

// Instrument keywords double as display names where the program has no
// translation of its own for them.
FieldDescriptor Choice(const char* label, const char* keywords, const char* unit = nullptr)
{
    // The keyword list is passed twice, as the accepted values and as their display texts, so
    // "ON,OFF" is shown exactly as the instrument sends it. A fixed unit is set only when one is
    // given.
    FieldDescriptor d = FieldDescriptor::MakeEnum(QString::fromLatin1(label), QString::fromLatin1(keywords),
                                                  QString::fromLatin1(keywords));
    if (unit != nullptr) {
        d.unitMode = UnitMode::Fixed;
        d.unit = QString::fromLatin1(unit);
    }
    return d;
}

// A number in the unit of the measured quantity, supplied at display time.
FieldDescriptor DatasetNumber(const char* label)
{
    FieldDescriptor d = FieldDescriptor::MakeReal(QString::fromLatin1(label));
    // Caller mode leaves the unit open, so one row serves any measured quantity. These rows carry
    // 2 in the decimals column.
    d.unitMode = UnitMode::Caller;
    return d;
}

FieldDescriptor FixedNumber(const char* label, const char* unit)
{
    FieldDescriptor d = FieldDescriptor::MakeReal(QString::fromLatin1(label), QString::fromLatin1(unit));
    d.unitMode = UnitMode::Fixed;
    return d;
}

FieldDescriptor Frequency(const char* label)
{
    FieldDescriptor d = FieldDescriptor::MakeFrequency(QString::fromLatin1(label));
    d.unitMode = UnitMode::Fixed;
    return d;
}

QString MinuteSteps()
{
    QStringList steps;
    // Gives 30 steps, 60, 120, … 1800 seconds, joined as "60,120,...,1800".
    for (int seconds = 60; seconds <= 1800; seconds += 60)
        steps << QString::number(seconds);
    return steps.join(QLatin1Char(','));
}

const std::vector<ParameterRow>& Rows()
{
    // Declared before rows, so it is built first and its bytes exist when the TIME_AVG_Q row reads
    // constData().
    static const QByteArray minuteSteps = MinuteSteps().toLatin1();
    // Two query constants may share one label: FE_MIN_Q and F_MIN_Q both fill 344, and FE_MAX_Q
    // and F_MAX_Q both fill 345. The trailing number is the decimals column, and rows without one
    // take 0.
    static const std::vector<ParameterRow> rows = {
        {cmd::NUM_FORMAT_Q, 309, Choice("Number Format", "NORMAL,EXPONENTIAL")},
        {cmd::MR_SEARCH_MODE_Q, 804, Choice("MRSearch Mode", "CONSERVATIVE,NORMAL")},
        {cmd::MR_SEARCH_SETUP_Q, 806, Choice("MRSearch on Setup Recall", "ON,OFF")},
        {cmd::N_AVG_Q, 376, Choice("Number of Averages", "4,8,16,32,64")},
        {cmd::MR_AUTO_Q, 313, Choice("Automatic Measurement Range", "ON,OFF")},
        {cmd::MR_Q, 375, DatasetNumber("Meas. Range [%s]"), 2},
        {cmd::RBW_AUTO_Q, 316, Choice("RBW Automatic", "ON,FAST,HIGH_RES,OFF")},
        {cmd::RBW_Q, 377, FixedNumber("RBW [%s]", "Hz"), 1},
        {cmd::F_MIN_Q, 344, Frequency("Fmin [%s]"), 1},
        {cmd::FE_MIN_Q, 344, Frequency("Fmin [%s]"), 1},
        {cmd::F_MAX_Q, 345, Frequency("Fmax [%s]"), 1},
        {cmd::FE_MAX_Q, 345, Frequency("Fmax [%s]"), 1},
        {cmd::F_CENT_Q, 312, Frequency("Fcent [%s]"), 1},
        {cmd::F_SPAN_Q, 305, Frequency("Fspan [%s]"), 1},
        {cmd::F_MODE_Q, 383, Choice("Frequency Selected By", "MIN_MAX,CENT_SPAN")},
        {cmd::TRACE_Q, 378, Choice("Result Type", "ACT,AVG,MAX,MAX_AVG,SAVG")},
        {cmd::UNIT_Q, 379, Choice("Unit", "dBm,dBV,dBmV,dBuV,dBV/m,dBmV/m,dBuV/m,dBA/m,V/m,A/m,W/m^2,W/cm^2,%,A")},
        {cmd::Y_RANGE_Q, 347, Choice("Y-Scale Range [%s]", "20,40,60,80,100", "dB")},
        {cmd::Y_REF_AUTO_Q, 336, Choice("Automatic Y-Scale Ref", "ON,OFF")},
        {cmd::Y_REF_Q, 346, DatasetNumber("Y-Scale Ref [%s]"), 2},
        {cmd::THRESH_Q, 388, DatasetNumber("Threshold [%s]"), 2},
        {cmd::IE_MIN_Q, 446, FieldDescriptor::MakeInteger(QStringLiteral("Sel. First Service"), 1, 50)},
        {cmd::IE_MAX_Q, 447, FieldDescriptor::MakeInteger(QStringLiteral("Sel. Last Service"), 1, 50)},
        {cmd::DISPLAY_COND_Q, 448, Choice("Display", "DETAIL,CONDENSED")},
        {cmd::ISO_MODE_Q, 458, Choice("Measurement Mode:", "3CH_ISO,3CH_X,3CH_Y,3CH_Z,UNI_ISO,UNI_SINGLE")},
        {cmd::GRAPH_CONTENT_Q, 397, Choice("Graph Content", "VALUE,MAX_VALUE")},
        {cmd::POWER_CORR_FACT_Q, 395, FieldDescriptor::MakeReal(QStringLiteral("Extr. Pol Factor")), 0},
        {cmd::POWER_CORR_MODE_Q, 396, Choice("Extr. Pol", "ON,OFF")},
        {cmd::DISPLAY_UMTS_Q, 392, Choice("UMTS Display", "TABLE_NORMAL,TABLE_RATIO,BARS,NUM,GRAPH,BOTH")},
        {cmd::UMTS_SORT_Q, 394, Choice("Column", "CODE,VALUE,MAX_VALUE,CELL")},
        {cmd::UMTS_PARAM_Q, 393, Choice("Selection of Demod. Algorithm", "FAST,SENSITIVE")},
        {cmd::T_OBS_Q, 389, Choice("Observation Time [%s]", "60,120,180,300,360,600,1200,1800,3000,3600", "s")},
        {cmd::DETECT_Q, 384, Choice("Detector", "RMS,PEAK")},
        {cmd::T_AVG_Q, 385,
         Choice("Average Time [%s]", "0.96,1.2,2.4,3.6,6,12,18,30,60,120,180,300,360,600,900,1200,1800", "s")},
        {cmd::DISPLAY_Q, 391, Choice("Display Type", "NUM,GRAPH,BOTH")},
        {cmd::AVG_METHOD_Q, 769, Choice("Average Type", "NUMBER,TIME")},
        {cmd::TIME_AVG_Q, 770, Choice("Average Time [%s]", minuteSteps.constData(), "s")},
        {cmd::NOISE_CAP_FACT_Q, 771, Choice("Noise Threshold Factor [%s]", "0,3,6,10,15,20", "dB")},
        {cmd::NOISE_CAP_Q, 785, Choice("Noise Threshold", "ON,OFF")},
    };
    return rows;
}

const std::vector<LimitRow>& Limits()
{
    // Built once, as in Rows. The integer row for the services range is given no bounds of its
    // own.
    static const std::vector<LimitRow> rows = {
        {cmd::F_LIMITS_Q, 380, Frequency("Frequency Limits [%s]")},
        {cmd::IE_LIMITS_Q, 443, FieldDescriptor::MakeInteger(QStringLiteral("Selectable Services Range"))},
        {cmd::MR_LIMITS_Q, 381, DatasetNumber("Meas. Range Limits [%s]")},
        {cmd::THRESH_LIMITS_Q, 597, DatasetNumber("Threshold Limits [%s]")},
        {cmd::RBW_LIMITS_Q, 382, FixedNumber("RBW Limits [%s]", "Hz")},
        {cmd::Y_LIMITS_Q, 705, DatasetNumber("Y Limits [%s]")},
    };
    return rows;
}

} // namespace

// The span points into the static vector, so it stays valid for the rest of the program.
std::span<const ParameterRow> ParameterRows()
{
    return Rows();
}

std::span<const LimitRow> LimitRows()
{
    return Limits();
}

const ParameterRow* ParameterForQuery(const char* query)
{
    // Compares pointers, not text. Only the very constant from CommandNames.h matches, and a copy
    // of the same characters gives nullptr.
    for (const ParameterRow& row : Rows()) {
        if (row.query == query)
            return &row;
    }
    return nullptr;
}

const ParameterRow* ParameterForLabel(int label)
{
    // Returns the first row with the label, so 344 gives the F_MIN_Q row and never the FE_MIN_Q
    // row after it.
    for (const ParameterRow& row : Rows()) {
        if (row.label == label)
            return &row;
    }
    return nullptr;
}

const LimitRow* LimitForQuery(const char* query)
{
    for (const LimitRow& row : Limits()) {
        if (row.query == query)
            return &row;
    }
    return nullptr;
}

} // namespace zev
