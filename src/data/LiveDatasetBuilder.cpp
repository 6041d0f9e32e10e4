/*
 * Fills a dataset from the live instrument state. BuildLiveDataset first creates the default
 * parameters, then sets the store mode, date and time. It next copies the type's parameter list
 * from the state element by element, and finishes with texts for axis, selections, identity and
 * accessories. SetText writes through the element's own text parsing and falls back to storing a
 * text element as given. SetAccessory writes placeholders when no accessory is selected.
 */
#include "data/LiveDatasetBuilder.h"

#include "config/FieldValue.h"
#include "data/DatasetData.h"
#include "data/DatasetElements.h"
#include "data/DatasetLabels.h"
#include "data/DatasetTypes.h"

#include <vector>

namespace zev {
namespace {

using namespace label;

// The parameters copied from the instrument settings, by type, in this order.
const std::vector<int>& CopiedParameters(int type)
{
    // Each list is built once, on the first call, and returned by reference; the copy loop visits
    // the labels in list order.
    static const std::vector<int> spec{Fmin, Fmax, Rbw, MeasRange, Unit, ResultType, AverageType, AverageTime,
                                       NumberOfAverages, Threshold, YScaleRef, YScaleRange};
    static const std::vector<int> tab{Fmin, Fmax, Rbw, MeasRange, Unit, ResultType, AverageType,
                                      AverageTime, NumberOfAverages, NoiseThresholdFactor, NoiseThreshold,
                                      Threshold, Display};
    static const std::vector<int> val{Fcent, Rbw, MeasRange, Unit, ResultType, Detector,
                                      ListAverageTime, NoiseThresholdFactor, NoiseThreshold, Threshold,
                                      YScaleRef, YScaleRange, ObservationTime, DisplayType};
    static const std::vector<int> list{Fcent, Rbw, MeasRange, Unit, ResultType, Detector, ListAverageTime,
                                       NoiseThresholdFactor, NoiseThreshold, YScaleRef, YScaleRange,
                                       ObservationTime};
    static const std::vector<int> utab{Fcent, MeasRange, Unit, ResultType, AverageType, AverageTime,
                                       NumberOfAverages, NoiseThresholdFactor, NoiseThreshold, Threshold,
                                       YScaleRef, YScaleRange, ObservationTime, UmtsDisplay, DemodAlgorithm,
                                       Column, ExtrPolFactor, ExtrPol, GraphContent};
    static const std::vector<int> none;
    switch (type) {
    case TypeSpec:
        return spec;
    case TypeTab:
        return tab;
    case TypeVal:
        return val;
    case TypeList:
        return list;
    case TypeUtab:
        return utab;
    default:
        // Any other type copies no parameters from the state.
        return none;
    }
}

void SetText(CDatasetData& content, int label, const QString& text)
{
    // A missing label is skipped silently. A rejected text leaves a non-text element at its
    // previous value.
    if (FieldValue* value = content.Parameter(label)) {
        // Identity and selection texts are kept even when longer than the
        // element allows; they come from the instrument as they are.
        if (!value->SetFromText(text) && value->Kind() == FieldKind::Text)
            static_cast<TextValue*>(value)->SetText(text);
    }
}

void SetAccessory(CDatasetData& content, const LiveStateSource::Accessory& accessory, int nameLabel,
                  int serialLabel, int dateLabel)
{
    // Without a selection, the name reads noData, the serial is emptied and the date gets a fixed
    // placeholder.
    if (!accessory.selected) {
        SetText(content, nameLabel, QStringLiteral("noData"));
        SetText(content, serialLabel, QString());
        SetText(content, dateLabel, QStringLiteral("01.01.01"));
        return;
    }
    SetText(content, nameLabel, accessory.name);
    SetText(content, serialLabel, accessory.serialNumber);
    SetText(content, dateLabel, accessory.calibrationDate);
}

} // namespace

bool BuildLiveDataset(CDatasetData& content, const LiveStateSource& state, const QString& storeMode,
                      const QDateTime& now)
{
    // This must come first, because the StoreMode, Date and Time elements are dereferenced below
    // without a null check.
    content.CreateDefaultParameters();
    if (!content.Parameter(StoreMode)->SetFromText(storeMode))
        return false;
    auto& date = static_cast<DateValue&>(*content.Parameter(Date));
    // The year is kept as its last two digits, matching the DD.MM.YY form of the other date texts.
    date.Set(now.date().day(), now.date().month(), now.date().year() % 100);
    auto& time = static_cast<TimeValue&>(*content.Parameter(Time));
    time.Set(now.time().hour(), now.time().minute(), now.time().second());

    // TypeMask selects the list. A label is copied only when both the state and the content have
    // its element; otherwise the default stays.
    for (int label : CopiedParameters(content.TypeMask())) {
        const FieldValue* source = state.ParameterByLabel(label);
        FieldValue* target = content.Parameter(label);
        if (source != nullptr && target != nullptr)
            CopyFieldValue(*source, *target);
    }

    SetText(content, Axis, state.AxisKeyword());
    SetText(content, StandardName, state.StandardName());
    SetText(content, ServiceTableName, state.ServiceTableName());
    // Only TypeUtab content carries the cell name table.
    if (content.TypeMask() == TypeUtab)
        SetText(content, CellNameTable, state.CellNameTable());
    // The comment always starts empty.
    SetText(content, Comment, QString());
    SetText(content, DeviceSerial, state.DeviceSerialNumber());
    SetText(content, DeviceCalibrationDate, state.DeviceCalibrationDate());
    SetText(content, DeviceFirmware, state.DeviceFirmwareVersion());
    SetAccessory(content, state.SelectedCable(), CableName, CableSerial, CableCalibrationDate);
    SetAccessory(content, state.SelectedAntenna(), AntennaName, AntennaSerial, AntennaCalibrationDate);
    // Failures of individual texts are not reported; only the store mode can make the build fail.
    return true;
}

} // namespace zev
