/*
 * Defines the fixed table of the parameters a dataset may carry and queries over it. Each row
 * gives a label, the mask of types that carry it, the first dataset version that has it, the
 * version from which it is gone (0: never) and the text given to older datasets. A label may have
 * two rows with disjoint type masks (Rbw, ObservationTime, ServiceTableName), so for any one type
 * each label is met at most once.
 */
#include "data/DatasetParameterTable.h"

#include "data/DatasetElements.h"
#include "data/DatasetLabels.h"
#include "data/DatasetTypes.h"

#include <array>

namespace zev {
namespace {

// Short aliases so the rows below fit on one line; the masks are ORed bits of DatasetType.
constexpr int S = TypeSpec;
constexpr int T = TypeTab;
constexpr int L = TypeList;
constexpr int V = TypeVal;
constexpr int U = TypeUtab;
constexpr int All = kAllDatasetTypes;

// Columns: label, typeMask, firstVersion, endVersion, defaultText. Rows with firstVersion 2 supply
// defaultText for version-1 data. AverageFlag and OverdriveFlag have endVersion 2, so InVersion
// holds for them only at version 1. The array size, the header's count and the listed rows must
// agree.
constexpr std::array<DatasetParameterRow, 49> kRows{{
    {label::DatasetType, All, 1, 0, nullptr},
    {label::StoreMode, All, 1, 0, nullptr},
    {label::Date, All, 1, 0, nullptr},
    {label::Time, All, 1, 0, nullptr},
    {label::Fmin, S | T, 1, 0, nullptr},
    {label::Fmax, S | T, 1, 0, nullptr},
    {label::Fcent, L | V | U, 1, 0, nullptr},
    {label::Rbw, S | L | V, 1, 0, nullptr},
    {label::Rbw, T, 2, 0, "0.0"},
    {label::MeasRange, All, 1, 0, nullptr},
    {label::Unit, All, 1, 0, nullptr},
    {label::ResultType, All, 1, 0, nullptr},
    {label::Detector, L | V, 1, 0, nullptr},
    {label::AverageType, S | T | U, 2, 0, "NUMBER"},
    {label::AverageTime, S | T | U, 2, 0, "60"},
    {label::NumberOfAverages, S | T | U, 1, 0, nullptr},
    {label::ListAverageTime, L | V, 1, 0, nullptr},
    {label::AverageFlag, S | T | V | U, 1, 2, nullptr},
    {label::OverdriveFlag, S | T | V | U, 1, 2, nullptr},
    {label::NoiseThresholdFactor, T | L | V | U, 2, 0, "0"},
    {label::NoiseThreshold, T | L | V | U, 2, 0, "OFF"},
    {label::Threshold, S | T | V | U, 1, 0, nullptr},
    {label::YScaleRef, S | L | V | U, 1, 0, nullptr},
    {label::YScaleRange, S | L | V | U, 1, 0, nullptr},
    {label::ObservationTime, L | V, 1, 0, nullptr},
    {label::ObservationTime, U, 2, 0, "60"},
    {label::Display, T, 1, 0, nullptr},
    {label::DisplayType, V, 1, 0, nullptr},
    {label::UmtsDisplay, U, 1, 0, nullptr},
    {label::DemodAlgorithm, U, 1, 0, nullptr},
    {label::Column, U, 1, 0, nullptr},
    {label::ExtrPolFactor, U, 1, 0, nullptr},
    {label::ExtrPol, U, 1, 0, nullptr},
    {label::GraphContent, U, 1, 0, nullptr},
    {label::Axis, All, 1, 0, nullptr},
    {label::StandardName, All, 1, 0, nullptr},
    {label::ServiceTableName, T, 1, 0, nullptr},
    {label::ServiceTableName, S | L | V | U, 2, 0, ""},
    {label::CellNameTable, U, 1, 0, nullptr},
    {label::Comment, All, 1, 0, nullptr},
    {label::DeviceSerial, All, 1, 0, nullptr},
    {label::DeviceCalibrationDate, All, 1, 0, nullptr},
    {label::DeviceFirmware, All, 1, 0, nullptr},
    {label::CableName, All, 1, 0, nullptr},
    {label::CableSerial, All, 1, 0, nullptr},
    {label::CableCalibrationDate, All, 1, 0, nullptr},
    {label::AntennaName, All, 1, 0, nullptr},
    {label::AntennaSerial, All, 1, 0, nullptr},
    {label::AntennaCalibrationDate, All, 1, 0, nullptr},
}};

} // namespace

const FieldDescriptor& DatasetParameterRow::Element() const
{
    // Dereferences without a check, so every label in the table must have a dataset element.
    return *DatasetElement(label);
}

std::span<const DatasetParameterRow> DatasetParameterTable()
{
    return kRows;
}

int ParameterCountOfType(int type)
{
    int count = 0;
    for (const DatasetParameterRow& row : kRows) {
        // Legacy rows (endVersion not 0) are left out, and the disjoint masks keep a label from
        // being counted twice for one type.
        if (row.Carries(type) && row.endVersion == 0)
            ++count;
    }
    return count;
}

} // namespace zev
